/*
 * Keeps one settings record for the device in a single binary file: loading falls back to freshly
 * saved defaults, and saving writes the whole record.
 */
#include "game/data/local/global_data.h"

#include "game/data/local/core_data.h"
#include "game/data/local/player_files.h"

namespace game::data {
namespace {
constexpr char kFileName[] = "GlobalData";
}

GlobalData GlobalData::Load() {
    std::optional<GlobalData> settings = FileHelper::LoadDataByBinary<GlobalData>(kFileName);
    if (!settings) settings.emplace().Save();
    // Reset in memory only; the file keeps its old count until the next Save.
    settings->roundCount = 0;
    return *settings;
}

void GlobalData::Save() const {
    FileHelper::SaveDataToBinary(kFileName, *this);
}

void GlobalData::DeleteSaveDataFile() {
    DeleteRecordFile(kFileName);
}

void GlobalData::ChangeEnableLogViewer() {
    isEnableLogViewer = !isEnableLogViewer;
    ShowLogViewer(isEnableLogViewer);
}

void GlobalData::ShowLogViewer(bool show) {
    CoreData::Instance().ShowLogConsole(show);
}

}  // namespace game::data

// What the files of the player record and of the unlock record have in common.
#pragma once

#include "game/data/local/file_helper.h"
#include "platform/engine/json_mapping.h"

namespace game::data {

// Notes in the preferences whose files are in use.
void RememberCurrentUser();

void DeleteRecordFile(const std::string& fileName);

template <Record T>
std::shared_ptr<T> LoadPlayerFile(const std::string& fileName) {
    std::optional<T> record = FileHelper::LoadDataByBinary<T>(fileName);
    return record ? std::make_shared<T>(std::move(*record)) : nullptr;
}

// Saves under `name` and the current user's suffix.
template <Record T>
void SavePlayerFile(const std::string& name, const T& record) {
    FileHelper::SaveDataToBinary(FileHelper::GenerateDataFileName(name), record);
    RememberCurrentUser();
}

}  // namespace game::data

#include "game/room/content/asset_pack_list.h"

#include "platform/ui/button.h"
#include "platform/ui/graphics.h"
#include "platform/ui/text.h"

namespace game::room {

using enum AssetPackInfoStatus;

void AssetPackInfoController::OnStart() {
    Self().Find<Text>("Name").text = pack.AssetPackName();
    Self().Find<Button>("Download").onClick.Subscribe(this, [this] { StartRoutine(IEDownload()); });
    if (pack.IsDownloaded()) return ShowStatus(PACKSTATUS_READY, "Ready");
    StartRoutine(IEOffer());
}

Routine AssetPackInfoController::IEOffer() {
    ShowStatus(PACKSTATUS_PENDING, "Pending");
    const auto bytes = co_await pack.StartAssetPackSizeQuery();
    if (!bytes) co_return ShowError(bytes.GetError());

    const double megabytes = std::round(static_cast<double>(*bytes) / (1 << 20) * 10) / 10;
    Self().Find<Text>("Download/Label").text = fmt::format("Download {:g} MB", megabytes);
    ShowStatus(PACKSTATUS_NEEDS_DOWNLOAD, "Needs Download");
}

Routine AssetPackInfoController::IEDownload() {
    ShowStatus(PACKSTATUS_DOWNLOADING, "Downloading");
    const RoutineHandle progress =
        InvokeRepeating(0, 0, [this] { Self().Find<Box>("Progress/Fill").fill = pack.GetDownloadProgress(); });
    const auto error = co_await pack.StartDownload();
    progress.Stop();
    error ? ShowError(*error) : ShowStatus(PACKSTATUS_READY, "Ready");
}

void AssetPackInfoController::ShowStatus(AssetPackInfoStatus status, std::string text) {
    Self().Find<Text>("Status").text = std::move(text);
    Self().Find("Download").SetActive(status == PACKSTATUS_NEEDS_DOWNLOAD);
    Self().Find("Progress").SetActive(status == PACKSTATUS_DOWNLOADING);
}

void AssetPackInfoController::ShowError(const cloud::Error& error) {
    ShowStatus(PACKSTATUS_ERROR, fmt::format("Error : {0}", EnumName(error.code)));
}

Template AssetPackListController::Recipe(std::vector<std::string> packNames) {
    return {"content/pack_list", [packNames = std::move(packNames)](Object& screen) {
                screen.Find<Button>("Window/Close").onClick.Subscribe(&screen, &Object::Destroy);
                for (const std::string& name : packNames) {
                    Instantiate({"content/pack_row", [&](Object& row) { row.Add<AssetPackInfoController>(name); }},
                                {.parent = screen.Find("Window/List/Content")});
                }
            }};
}

}  // namespace game::room

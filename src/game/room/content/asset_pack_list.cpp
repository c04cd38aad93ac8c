/*
 * Lists the asset packs as rows, each of which fetches its own pack. A row asks for the size,
 * offers a download, fetches the pack, loads its pictures if it is a single bundle, and ends as
 * ready or failed. The routines carry it through these steps, while the update of each frame
 * paints the progress and deals with the question about mobile data. They meet in infoStatus,
 * which also decides what the button does.
 */
#include "game/room/content/asset_pack_list.h"

#include "platform/engine/assets.h"
#include "platform/ui/button.h"
#include "platform/ui/graphics.h"
#include "platform/ui/text.h"

namespace game::room {
namespace {

// Without a registry the list stays empty, while a row still downloads its pack but registers
// nothing.
Ref<GameAssetManager> FindRegistry() {
    Ref<GameAssetManager> registry = FindComponent<GameAssetManager>();
    if (!registry) Log::Error("Failed to find GameAssetManager");
    return registry;
}

// At most, as "5.2" or "1".
float OneDecimal(float value) {
    return std::round(value * 10) / 10;
}

}  // namespace

// Must come before OnStart, which throws without a pack.
void AssetPackInfoController::SetAssetPack(std::string name, bool isSingleAssetBundle) {
    pack = std::make_unique<GameAssetPack>(std::move(name), isSingleAssetBundle);
}

void AssetPackInfoController::OnStart() {
    if (!pack) throw std::logic_error("A pack row was given no pack");
    registry = FindRegistry();
    Self().Find<Text>("Name").text = pack->AssetPackName();
    Self().Find<Button>("Download").onClick.Subscribe(this, &AssetPackInfoController::OnDownloadButton);
    SetStatusText("Pending");
    // Neither button nor bar until the size is known.
    ShowParts(false, false);
    // One that is here already only has to be laid over the assets, which takes no time.
    StartRoutine(pack->IsDownloaded() ? IEDownload() : IEOffer());
}

void AssetPackInfoController::OnUpdate() {
    if (infoStatus == PACKSTATUS_NEEDS_PERMISSION) {
        // Nothing happens while the question is open. The flag then makes sure that its answer is
        // read just once.
        if (!waitingOnPermissionResult || pack->IsCellularConfirmationActive()) return;
        waitingOnPermissionResult = false;
        if (pack->DidApproveCellularData()) {
            infoStatus = PACKSTATUS_DOWNLOADING;
            ShowDownloadLayout();
        } else {
            PendingUpdate();
            // PendingUpdate brings the button back but sets NEEDS_DOWNLOAD. Put back like this,
            // the next press asks about mobile data again instead of starting a second download.
            infoStatus = PACKSTATUS_NEEDS_PERMISSION;
        }
        return;
    }
    if (!pack->IsDownloadActive()) return;
    if (pack->GetStatus() == cloud::PackStatus::WaitingForWifi) {
        Log::Info("Download status WaitingForWifi");
        // From the next frame on, the branch at the top takes over, so the question is put once
        // and not every frame.
        infoStatus = PACKSTATUS_NEEDS_PERMISSION;
        waitingOnPermissionResult = true;
        pack->RequestCellularDataDownload();
        return;
    }
    ShowProgress(pack->GetDownloadProgress());
}

// Half of a pack of 5.24 MB reads "50% of 5.2 MB"; without a known size, only "50%".
void AssetPackInfoController::ShowProgress(float progress) {
    Self().Find<Box>("Progress/Fill").fill = progress;
    Self().Find<Text>("Progress/Label").text =
        totalMegabytes > 0 ? fmt::format("{:.0f}% of {:g} MB", progress * 100, OneDecimal(totalMegabytes))
                           : fmt::format("{:.0f}%", progress * 100);
}

Routine AssetPackInfoController::IEOffer() {
    const auto bytes = co_await pack->StartAssetPackSizeQuery();
    if (!bytes) co_return ShowError(bytes.GetError());
    PendingUpdate();
}

void AssetPackInfoController::PendingUpdate() {
    if (!pack->IsAssetPackSizeValid()) return;
    SetStatusText("Needs Download");
    infoStatus = PACKSTATUS_NEEDS_DOWNLOAD;
    // In units of 1,048,576 bytes: 3,145,728 bytes read "Download 3 MB", without a decimal.
    totalMegabytes = static_cast<float>(static_cast<double>(pack->AssetPackSize()) / (1 << 20));
    Self().Find<Text>("Download/Label").text = fmt::format("Download {:g} MB", OneDecimal(totalMegabytes));
    ShowParts(true, false);
}

// The button has two meanings: to start the download, or to repeat the question about mobile data
// after a no. In other states a press does nothing, so neither can run twice at once.
void AssetPackInfoController::OnDownloadButton() {
    if (infoStatus == PACKSTATUS_NEEDS_DOWNLOAD) {
        StartRoutine(IEDownload());
    } else if (infoStatus == PACKSTATUS_NEEDS_PERMISSION && !waitingOnPermissionResult) {
        Log::Info("Cellular data request retry");
        waitingOnPermissionResult = true;
        pack->RequestCellularDataDownload();
    }
}

Routine AssetPackInfoController::IEDownload() {
    infoStatus = PACKSTATUS_DOWNLOADING;
    ShowDownloadLayout();
    // The routine stays suspended here while OnUpdate handles mobile data, which is why a yes
    // there only changes the status and the layout.
    const std::optional<cloud::Error> error = co_await pack->StartDownload();
    if (error) co_return ShowError(*error);
    // Other packs are done once downloaded; only a single bundle has to be opened and its pictures
    // read.
    if (!pack->IsSingleAssetBundlePack()) co_return SetReady();

    SetStatusText("Loading");
    ShowProgress(1);
    ShowParts(false, true);
    co_await IELoadBundle();
}

Routine AssetPackInfoController::IELoadBundle() {
    const std::string& name = pack->AssetPackName();
    // The bundle is registered ahead of its pictures, which follow over the next frames.
    if (registry) registry->AddAssetBundle(name, AssetBundle{name});
    // A picture a frame, so that a large pack does not stall the screen.
    for (const std::string& path : AssetBundle{name}.GetAllAssetNames()) {
        co_await NextFrame();
        std::optional<Sprite> sprite = GameAssetManager::GenerateSpriteFromRawImage(Assets::Instance().Read(path));
        // A file that is no picture is skipped, and the pack still ends as ready.
        if (!sprite) {
            Log::Warning("{} of the pack {} is no picture", path, name);
            continue;
        }
        Log::Info("Finished load of {}", path);
        if (registry) registry->AddSpriteAsset(path, std::move(*sprite));
    }
    SetReady();
}

void AssetPackInfoController::ShowDownloadLayout() {
    SetStatusText("Downloading");
    ShowProgress(0);
    ShowParts(false, true);
}

void AssetPackInfoController::SetReady() {
    infoStatus = PACKSTATUS_READY;
    SetStatusText("Ready");
    ShowParts(false, false);
}

// Final for this row: the button is hidden, and OnDownloadButton does not act on this status.
void AssetPackInfoController::ShowError(const cloud::Error& error) {
    infoStatus = PACKSTATUS_ERROR;
    SetStatusText(fmt::format("Error : {0}", EnumName(error.code)));
    ShowParts(false, false);
}

// No caller asks for both: the button belongs to the offer, the bar to downloading and loading.
void AssetPackInfoController::ShowParts(bool button, bool bar) {
    Self().Find("Download").SetActive(button);
    Self().Find("Progress").SetActive(bar);
}

void AssetPackInfoController::SetStatusText(std::string text) {
    Self().Find<Text>("Status").text = std::move(text);
}

Template AssetPackListController::Recipe(bool isUsingPAD) {
    return {"content/pack_list", [isUsingPAD](Object& screen) {
                screen.Find<Button>("Window/Close").onClick.Subscribe(&screen, &Object::Destroy);
                // Set while the screen is being built, because OnStart reads it to decide whether
                // to list anything.
                screen.Add<AssetPackListController>().isUsingPAD = isUsingPAD;
            }};
}

void AssetPackListController::OnStart() {
    if (!isUsingPAD) return;
    const Ref<GameAssetManager> registry = FindRegistry();
    if (!registry) return;
    for (const std::string& name : registry->GetAssetPackNameList()) {
        const bool single = registry->IsSingleAssetBundleAssetPack(name);
        Instantiate({"content/pack_row",
                     [&](Object& row) {
                         row.name = name;
                         // Given during the setup of the row, so that the pack is there when the
                         // row's OnStart looks for it.
                         row.Add<AssetPackInfoController>().SetAssetPack(name, single);
                     }},
                    {.parent = Self().Find("Window/List/Content")});
    }
}

}  // namespace game::room

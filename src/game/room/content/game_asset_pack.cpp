#include "game/room/content/game_asset_pack.h"

namespace game::room {

Task<cloud::Result<std::int64_t>> GameAssetPack::StartAssetPackSizeQuery() const {
    const auto size = co_await cloud::Packs::Instance().GetDownloadSize(assetPackName);
    if (size) {
        Log::Info("Pack name: {}, PAck size: {}", assetPackName, *size);
    } else {
        Log::Error("Error getting download size for {0}: {1}", assetPackName, EnumName(size.GetError().code));
    }
    co_return size;
}

Task<std::optional<cloud::Error>> GameAssetPack::StartDownload() {
    request = cloud::Packs::Instance().Download(assetPackName);
    const auto file = co_await request->result;
    if (!file) co_return file.GetError();
    try {
        Assets::Instance().Mount(*file);
        co_return std::nullopt;
    } catch (const std::exception& error) {
        // It is no zip, so it must not count as present at the next start.
        std::error_code ignored;
        std::filesystem::remove(*file, ignored);
        co_return cloud::Error{cloud::ErrorCode::Invalid, error.what()};
    }
}

}  // namespace game::room

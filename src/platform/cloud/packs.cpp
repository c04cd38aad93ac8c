/*
 * Downloads packs into the data folder and shares one PackDownload among those who ask for the
 * same name. Download starts a routine around Fetch, which looks up the pack's info, waits if
 * mobile data isn't allowed yet, checks the checksum and writes the file. Fetch reports trouble by
 * throwing, and the routine turns that into the result and the status.
 */
#include "platform/cloud/packs.h"

#include <system_error>

#include "platform/cloud/protocol/messages.h"
#include "platform/cloud/web.h"
#include "platform/engine/files.h"

namespace platform::cloud {
namespace {

constexpr char kBadName[] = "That is not the name of a pack.";

Task<Result<PackInfo>> FetchInfo(std::string name) {
    // The name becomes part of the request's target, so it is checked before anything is sent.
    if (!IsValidPackName(name)) co_return Error{ErrorCode::Invalid, kBadName};
    co_return co_await Web::Instance().DownloadJson<PackInfo>(kPacksTarget + name);
}

}  // namespace

Packs& Packs::Instance() {
    return Service<Packs>();
}

bool Packs::IsDownloaded(const std::string& name) const {
    std::error_code ignored;
    // The first two checks keep PathOf from throwing, and the error code does so for exists: a
    // path that can't be examined counts as not downloaded.
    return IsValidPackName(name) && !folder.empty() && std::filesystem::exists(PathOf(name), ignored);
}

std::filesystem::path Packs::PathOf(const std::string& name) const {
    if (!IsValidPackName(name)) throw Failure(ErrorCode::Invalid, kBadName);
    if (folder.empty()) throw Failure(ErrorCode::Storage, "This device has no folder to keep packs in.");
    return folder / "packs" / (name + ".zip");
}

Answer<std::int64_t> Packs::GetDownloadSize(const std::string& name) {
    Answer<std::int64_t> answer;
    StartRoutine([answer, name]() -> Routine {
        const Result<PackInfo> info = co_await FetchInfo(name);
        answer.Resolve(info ? Result(info->size) : info.GetError());
    });
    return answer;
}

std::shared_ptr<const PackDownload> Packs::Download(const std::string& name) {
    std::shared_ptr<PackDownload>& download = downloads[name];
    // A finished download is replaced, so asking again after a failure is a retry, while after a
    // success Fetch finds the file and ends early.
    if (download && !download->result.IsReady()) return download;

    download = std::make_shared<PackDownload>();
    // The routine captures its own pointer, not the reference into the map, so it stays with this
    // download even if the map's entry is replaced.
    StartRoutine([this, name, download]() -> Routine {
        try {
            download->result.Resolve(co_await Fetch(name, download));
            download->status = PackStatus::Available;
        } catch (const Failure& failure) {
            download->result.Resolve(failure.AsError());
            download->status = PackStatus::Failed;
        } catch (const std::system_error& error) {
            download->result.Resolve(Error{ErrorCode::Storage, error.what()});
            download->status = PackStatus::Failed;
        }
    });
    return download;
}

Task<std::filesystem::path> Packs::Fetch(std::string name, std::shared_ptr<PackDownload> download) {
    // Comes first so that a bad name or a missing folder fails before any traffic.
    const std::filesystem::path path = PathOf(name);
    if (!IsDownloaded(name)) {
        const PackInfo info = *co_await FetchInfo(name);
        if (info.wifiOnly && !mobileDataAllowed) {
            download->status = PackStatus::WaitingForWifi;
            // Once past this point the flag isn't read again, so taking the permission back
            // doesn't stop a transfer under way.
            co_await Until([this] { return mobileDataAllowed; });
        }
        download->status = PackStatus::Retrieving;
        // The size is at least 1 to avoid dividing by zero, and a float so that 1000 of 4000 bytes
        // gives 0.25. More bytes than announced still give 1.
        const auto onProgress = [download, size = std::max<float>(info.size, 1)](std::size_t bytes) {
            download->progress = std::min(bytes / size, 1.f);
        };
        const Result<std::string> zip =
            co_await Web::Instance().Download(kPacksTarget + name + ".zip", {kMaxPackSize, onProgress});
        // Must come before the write, because IsDownloaded takes any existing file as a good one.
        if (Sha256(*zip) != info.sha256) throw Failure(ErrorCode::Invalid, "The pack was damaged on its way.");
        WriteFileAtomically(path, *zip);
    }
    download->progress = 1;
    co_return path;
}

}  // namespace platform::cloud

/*
 * Turns a request target into a page: the health text, the configuration, or a content pack as its
 * details or its bytes. Get chooses the handler and turns a standard exception from it into a 500
 * page, with the cause only in the log. Packs stay in memory with their hash and are read again
 * when the file's time or size changes.
 */
#include "backend/site.h"

#include "platform/engine/files.h"
#include "platform/engine/log.h"

namespace backend {
namespace {

constexpr std::string_view kZip = ".zip";

Page TextPage(int status, std::string text) {
    return {status, "text/plain", std::make_shared<std::string>(std::move(text) + "\n")};
}
Page JsonPage(const Json& json) {
    return {200, "application/json", std::make_shared<std::string>(json.Dump())};
}

}  // namespace

Page Site::Get(std::string_view target) {
    // Without a '?' find returns npos, and substr keeps the whole target.
    target = target.substr(0, target.find('?'));
    try {
        if (target == kHealthTarget) return TextPage(200, "ok");
        if (target == kConfigTarget) return GetConfig();
        if (target.starts_with(kPacksTarget)) return GetPack(target.substr(std::string_view(kPacksTarget).size()));
        return TextPage(404, "not found");
    } catch (const std::exception& error) {
        Log::Error("{}", error.what());
        return TextPage(500, "the file cannot be served; see the server's log");
    }
}

Page Site::GetConfig() const {
    // With no file configured, or no text read from it, clients get an empty object.
    const std::optional<std::string> text = configFile.empty() ? std::nullopt : ReadFile(configFile);
    const Json config = Json::Parse(text.value_or("{}"), configFile.string());
    if (!config.IsObject()) throw JsonError(configFile.string() + ": expected an object");
    return JsonPage(config);
}

Page Site::GetPack(std::string_view name) {
    // For a pack called "skins", the name "skins.zip" asks for the bytes and "skins" for the
    // details; both lead to the same file.
    const bool wantsZip = name.ends_with(kZip);
    if (wantsZip) name.remove_suffix(kZip.size());
    // Checked before the name becomes part of a path, so a refused name never reaches the file
    // system.
    if (!IsValidPackName(name)) return TextPage(400, "that is not the name of a pack");

    const std::filesystem::path file = packFolder / std::string(name).append(kZip);
    if (packFolder.empty() || !std::filesystem::is_regular_file(file)) {
        // Drops the copy in memory of a pack whose file has gone.
        packs.erase(file);
        return TextPage(404, "there is no such pack");
    }
    const auto size = static_cast<std::int64_t>(std::filesystem::file_size(file));
    if (std::cmp_greater(size, kMaxPackSize)) throw std::length_error(file.string() + " is too large for a pack");

    // A first request creates an empty entry here, whose null zip forces the read below.
    Pack& pack = packs[file];
    const auto modified = std::filesystem::last_write_time(file);
    if (!pack.zip || pack.modified != modified || pack.info.size != size) {
        const auto zip = std::make_shared<std::string>(ReadFile(file).value());
        // A fresh string replaces the old one instead of overwriting it, so pages that still share
        // the old bytes stay whole.
        pack = {modified, {std::ssize(*zip), Sha256(*zip)}, zip};
    }
    if (wantsZip) return Page{200, "application/zip", pack.zip};
    // Marked on a copy, so a new limit counts at the next request without reading the pack again.
    // A pack of exactly the limit is not held back.
    PackInfo info = pack.info;
    info.wifiOnly = wifiOnlyAbove > 0 && info.size > wifiOnlyAbove;
    return JsonPage(ToJson(info));
}

}  // namespace backend

#include "game/devtools/framework_helpers.h"

#include <charconv>

#include "game/core/players/avatar_emotions_config.h"
#include "game/data/account/authentication_manager.h"
#include "game/data/cloud/firebase_sdk.h"
#include "game/data/local/core_data.h"
#include "game/data/local/file_helper.h"
#include "game/data/names/name_service_controller.h"
#include "game/foundation/unicode.h"
#include "game/frontend/account/provider_adapters.h"
#include "game/social/leader_board_db.h"
#include "platform/cloud/protocol/endpoint.h"
#include "platform/cloud/web.h"
#include "platform/engine/application.h"
#include "platform/engine/assets.h"
#include "platform/engine/files.h"
#include "platform/engine/settings.h"

namespace game::devtools {
namespace {

struct StoredPrefs {
    std::vector<PlayerPref> playerPrefs;
};
BOOST_DESCRIBE_STRUCT(StoredPrefs, (), (playerPrefs))

template <class Number>
std::optional<Number> ParseWhole(std::string_view given) {
    const std::string trimmed = Trim(given);
    const std::string_view text = trimmed;
    Number value{};
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc() || end != text.data() + text.size() || text.empty()) return std::nullopt;
    return value;
}

// What the download started last has of its body.
struct Progress {
    double done = 0;
};

Routine Download(std::string url, std::function<void(std::optional<std::string>)> finished) {
    Progress& progress = Service<Progress>();
    progress.done = 0;
    const cloud::Answer<std::string> answer = cloud::Web::Instance().Download(
        url, {.onProgress = [&progress](std::size_t bytes) { progress.done = bytes > 0 ? 0.5 : 0; }});
    const double started = Time::Real();
    co_await Until([&] { return answer.IsReady() || Time::Real() - started > DownloadHelper::kTimeout; });
    if (!answer.IsReady() || !answer.Result()) {
        Log::Warning("The download of {} failed", url);
        co_return finished(std::nullopt);
    }
    progress.done = 1;
    finished(*answer.Result());
}

}  // namespace

// The JSON store.

JsonPlayerPrefs::JsonPlayerPrefs(std::filesystem::path path) : savePath(std::move(path)) {
    if (!std::filesystem::exists(savePath)) return;
    const std::optional<std::string> text = ReadFile(savePath);
    if (!text) throw std::runtime_error("cannot read " + savePath.string());
    playerPrefs = ParseJson<StoredPrefs>(*text, savePath.string()).playerPrefs;
}

const PlayerPref* JsonPlayerPrefs::Find(std::string_view key) const {
    const auto found = std::ranges::find(playerPrefs, key, &PlayerPref::key);
    return found == playerPrefs.end() ? nullptr : &*found;
}

bool JsonPlayerPrefs::HasKey(std::string_view key) const {
    return Find(key) != nullptr;
}

std::string JsonPlayerPrefs::GetString(std::string_view key, std::string fallback) const {
    if (const PlayerPref* found = Find(key)) return found->value;
    return fallback;
}

int JsonPlayerPrefs::GetInt(std::string_view key, int fallback) const {
    const PlayerPref* found = Find(key);
    return found ? ParseWhole<int>(found->value).value_or(fallback) : fallback;
}

float JsonPlayerPrefs::GetFloat(std::string_view key, float fallback) const {
    const PlayerPref* found = Find(key);
    return found ? ParseWhole<float>(found->value).value_or(fallback) : fallback;
}

void JsonPlayerPrefs::SetString(std::string_view key, std::string value) {
    const auto found = std::ranges::find(playerPrefs, key, &PlayerPref::key);
    if (found != playerPrefs.end()) {
        found->value = std::move(value);
    } else {
        playerPrefs.push_back({std::string(key), std::move(value)});
    }
}

void JsonPlayerPrefs::SetFloat(std::string_view key, float value) {
    // The shortest text that reads back as the same float, with a point whatever the locale.
    SetString(key, fmt::format("{}", value));
}

void JsonPlayerPrefs::DeleteKey(std::string_view key) {
    std::erase_if(playerPrefs, [&](const PlayerPref& pref) { return pref.key == key; });
}

bool JsonPlayerPrefs::Save() const {
    std::error_code error;
    if (savePath.has_parent_path()) std::filesystem::create_directories(savePath.parent_path(), error);
    if (FileHelper::SaveFile(ToJson(StoredPrefs{playerPrefs}).Dump() + "\n", savePath)) return true;
    Log::Error("Could not write {}", savePath.string());
    return false;
}

// Downloads.

float DownloadHelper::GetDownloadProgress() {
    return static_cast<float>(Service<Progress>().done);
}

Routine DownloadHelper::IEDownLoadTexture(std::string url,
                                          std::function<void(bool, std::shared_ptr<const Texture>)> complete) {
    return Download(std::move(url), [complete = std::move(complete)](std::optional<std::string> body) {
        std::shared_ptr<const Texture> texture = body ? Texture::Decode(*body) : nullptr;
        complete(texture != nullptr, std::move(texture));
    });
}

Routine DownloadHelper::IEDownLoadText(std::string url, std::function<void(bool, std::string)> completed) {
    return Download(std::move(url), [completed = std::move(completed)](std::optional<std::string> body) {
        if (body && !body->empty()) return completed(true, std::move(*body));
        completed(false, {});
    });
}

Routine DownloadHelper::IEDownloadAndSave(std::string url, std::filesystem::path savedPath,
                                          std::function<void(bool)> completed) {
    return Download(std::move(url), [savedPath = std::move(savedPath),
                                     completed = std::move(completed)](std::optional<std::string> body) {
        completed(body && !body->empty() && FileHelper::SaveFileBinary(*body, savedPath));
    });
}

// CSV.

std::vector<std::string> CSVReader::SplitCsvLine(std::string_view line, bool useCommas) {
    std::vector<std::string> fields;
    if (!useCommas) {
        std::string part;
        for (const char character : line) {
            if (character == ' ' || character == '\t' || character == ',') {
                if (!part.empty()) fields.push_back(std::exchange(part, {}));
            } else {
                part += character;
            }
        }
        if (!part.empty()) fields.push_back(part);
        return fields;
    }
    std::size_t at = 0;
    const auto atEnd = [&] { return at >= line.size() || line[at] == '\r' || line[at] == '\n'; };
    while (!atEnd()) {
        std::string field;
        if (line[at] == '"') {
            // Up to the quote that is not doubled; doubled ones stay doubled until the grid.
            for (++at; at < line.size(); ++at) {
                if (line[at] == '"' && at + 1 < line.size() && line[at + 1] == '"') {
                    field += "\"\"";
                    ++at;
                } else if (line[at] == '"') {
                    ++at;
                    break;
                } else {
                    field += line[at];
                }
            }
        } else {
            while (!atEnd() && line[at] != ',') field += line[at++];
        }
        fields.push_back(std::move(field));
        if (at < line.size() && line[at] == ',') {
            ++at;
            if (atEnd()) fields.emplace_back();
        }
    }
    return fields;
}

CSVReader::Grid CSVReader::SplitCsvGrid(std::string_view text, bool useCommas) {
    const std::vector<std::string> lines = Split(text, '\n');
    std::vector<std::vector<std::string>> rows;
    std::size_t width = 0;
    for (const std::string& line : lines) {
        rows.push_back(SplitCsvLine(line, useCommas));
        if (!Trim(line).empty()) width = std::max(width, rows.back().size());
    }
    Grid grid(width + 1, std::vector<std::optional<std::string>>(lines.size() + 1));
    for (std::size_t row = 0; row < rows.size(); ++row) {
        for (std::size_t column = 0; column < rows[row].size() && column < width; ++column) {
            std::string cell = rows[row][column];
            for (std::size_t at = 0; (at = cell.find("\"\"", at)) != std::string::npos; ++at) cell.replace(at, 2, "\"");
            grid[column][row] = std::move(cell);
        }
    }
    return grid;
}

std::string CSVReader::DebugOutputGrid(const Grid& grid) {
    std::string text;
    const std::size_t height = grid.empty() ? 0 : grid.front().size();
    for (std::size_t row = 0; row < height; ++row) {
        for (const auto& column : grid) text += column[row].value_or("") + "|";
        text += "\n";
    }
    return text;
}

void CSVReader::GetLeaderBoard(std::string_view csv, const std::function<void(Boards, RankTables)>& completed) {
    Boards boards;
    RankTables ranks;
    if (Trim(csv).empty()) return completed(std::move(boards), std::move(ranks));
    const Grid grid = SplitCsvGrid(csv, true);
    const std::size_t height = grid.front().size();
    std::map<std::string, std::size_t> columns;
    for (std::size_t column = 0; column < grid.size(); ++column) {
        if (grid[column][0]) columns[Trim(*grid[column][0])] = column;
    }
    const auto cell = [&](const char* name, std::size_t row) -> std::string {
        const auto column = columns.find(name);
        return column == columns.end() ? std::string() : Trim(grid[column->second][row].value_or(""));
    };
    std::set<std::string> boardsWithRanks;
    for (std::size_t row = 1; row < height; ++row) {
        const std::string board = cell("boardId", row);
        if (board.empty()) continue;
        if (const std::string name = cell("name", row); !name.empty()) {
            UserEntry entry;
            entry.name = name;
            entry.SetFBID(cell("fbId", row));
            entry.scores[board] = ParseWhole<int>(cell("score", row)).value_or(0);
            boards[board].push_back(std::move(entry));
        } else if (boardsWithRanks.insert(board).second) {
            std::map<int, int>& table = ranks[board];
            for (const std::string& part : Split(cell("score", row), ' ')) {
                const std::vector<std::string> pair = Split(part, ':');
                if (pair.size() != 2) continue;
                const auto rank = ParseWhole<int>(pair[0]), value = ParseWhole<int>(pair[1]);
                if (rank && value) table[*rank] = *value;
            }
        }
    }
    completed(std::move(boards), std::move(ranks));
}

// Paths and languages.

std::filesystem::path PathHelper::GetLocalPath(std::string_view name) {
    return Runtime::Current().Options().dataFolder / name;
}

std::filesystem::path PathHelper::GetTempPath(std::string_view name) {
    return std::filesystem::temp_directory_path() / name;
}

std::string PathHelper::StreamingURL() {
    return "jar:file://" + Runtime::Current().Options().dataFolder.string() + "!/assets/";
}

std::string LocalizationUtils::LocalCSVText(std::string_view languageFileName) {
    // A name is a file of the data folder, never a way out of it.
    const std::filesystem::path name(languageFileName);
    if (name.has_parent_path() || name.is_absolute()) return {};
    std::string text = FileHelper::LoadFile(PathHelper::GetLocalPath(languageFileName));
    if (!text.empty()) return text;
    std::string resource(languageFileName);
    if (resource.ends_with(".csv")) resource.resize(resource.size() - 4);
    const std::string path = "Configs/" + resource + ".csv";
    return Assets::Instance().Exists(path) ? Assets::Instance().Read(path) : std::string();
}

std::string LocalizationUtils::GetLanguageID() {
    const std::string& chosen = CoreData::Instance().globalData.LanguageID;
    if (!chosen.empty()) return chosen;
    for (const char* variable : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
        const char* locale = std::getenv(variable);
        if (locale && *locale) return LanguageOfLocale(locale);
    }
    return LanguageOfLocale("C");
}

std::string LocalizationUtils::LanguageOfLocale(std::string_view locale) {
    static const std::map<std::string, std::string, std::less<>> names = {
        {"ar", "Arabic"},     {"cs", "Czech"},      {"da", "Danish"},  {"de", "German"},     {"el", "Greek"},
        {"en", "English"},    {"es", "Spanish"},    {"fi", "Finnish"}, {"fr", "French"},     {"he", "Hebrew"},
        {"hu", "Hungarian"},  {"id", "Indonesian"}, {"it", "Italian"}, {"ja", "Japanese"},   {"ko", "Korean"},
        {"nl", "Dutch"},      {"no", "Norwegian"},  {"pl", "Polish"},  {"pt", "Portuguese"}, {"ro", "Romanian"},
        {"ru", "Russian"},    {"sv", "Swedish"},    {"th", "Thai"},    {"tr", "Turkish"},    {"uk", "Ukrainian"},
        {"vi", "Vietnamese"},
    };
    const std::string_view language = locale.substr(0, locale.find_first_of("_.@"));
    if (language.empty() || language == "C" || language == "POSIX") return "English";
    if (language == "zh") {
        // Taiwan, Hong Kong and Macau write the traditional characters.
        const bool traditional = locale.find("TW") != locale.npos || locale.find("HK") != locale.npos ||
                                 locale.find("MO") != locale.npos || locale.find("Hant") != locale.npos;
        return traditional ? "ChineseTraditional" : "ChineseSimplified";
    }
    const auto found = names.find(language);
    return found == names.end() ? "Unknown" : found->second;
}

std::string LocalizationUtils::GetLanguageVersion() {
    return CoreData::Instance().globalData.LanguageVersion;
}

void LocalizationUtils::SetLanguageVersion(std::string version) {
    CoreData::Instance().globalData.LanguageVersion = std::move(version);
}

void LocalizationUtils::SetLanguageID(std::string id) {
    CoreData::Instance().globalData.LanguageID = std::move(id);
}

// The social profile.

UserEntry::UserEntry(std::string userId, std::string displayName, std::string userEmail, std::string photo,
                     std::string socialId)
    : auId(std::move(userId)),
      fbId(std::move(socialId)),
      name(std::move(displayName)),
      email(std::move(userEmail)),
      photoUrl(std::move(photo)) {}

void UserEntry::SetFBID(const std::string& id) {
    if (id.empty()) return;
    fbId = id;
    photoUrl = PictureOf(id);
}

std::string UserEntry::PictureOf(const std::string& socialId) {
    return "https://romp.example/social/" + socialId + "/picture?type=normal";
}

std::string UserExtensions::GetPhotoUrl(int authTypeLogin, const std::string& photoAddress) {
    if (authTypeLogin == 2) return photoAddress;
    if (authTypeLogin != 1 || photoAddress.empty()) return {};
    return photoAddress.find("?type=") == std::string::npos ? photoAddress + "?type=large" : photoAddress;
}

namespace {

// Without a key the paths would start at the database's root.
cloud::Database* ProfileDatabase(const UserEntry& entry) {
    if (entry.profileKey.empty()) return nullptr;
    return FirebaseSDK::GetDatabase();
}

}  // namespace

void UserExtensions::Backup(UserEntry& entry) {
    cloud::Database* database = ProfileDatabase(entry);
    if (!database) return;
    Json::Members values{{entry.profileKey + "/lang", LocalizationUtils::GetLanguageID()},
                         {entry.profileKey + "/version", Application::Instance().version}};
    if (!entry.createdDate.empty()) values.emplace_back(entry.profileKey + "/createdDate", entry.createdDate);
    database->Update(std::move(values));
    entry.createdDate.clear();
}

void UserExtensions::SaveProfiles(const UserEntry& entry) {
    cloud::Database* database = ProfileDatabase(entry);
    if (entry.auId.empty() || !database) return;
    const std::string& key = entry.profileKey;
    Json::Members values{{key + "/name", entry.name}, {key + "/email", entry.email}};
    if (!entry.fbId.empty()) values.emplace_back(key + "/fbId", entry.fbId);
    if (entry.fbId.empty() && !entry.photoUrl.empty()) values.emplace_back(key + "/photoUrl", entry.photoUrl);
    values.emplace_back(key + "/score", ToJson(entry.scores));
    database->Update(std::move(values));
}

void UserExtensions::SaveScoresAndUpdateNewRanks(UserEntry& entry, const std::string& boardId, int score,
                                                 int /*total*/) {
    entry.scores[boardId] = score;
    if (cloud::Database* database = ProfileDatabase(entry)) {
        database->Update({{entry.profileKey + "/" + FB_DB_KEY::score + "/" + boardId, score}});
    }
    if (const Ref<CoreUser> core = CoreUser::instance()) core->UpdateNewRank(boardId);
    SaveProfiles(entry);
}

Ref<CoreUser>& CoreUser::instance() {
    struct Slot {
        Ref<CoreUser> instance;
    };
    return Service<Slot>().instance;
}

void CoreUser::OnCreate() {
    if (instance()) return DestroyComponent();
    instance() = this;
}

void CoreUser::OnDestroy() {
    if (instance().Get() == this) instance() = nullptr;
}

std::vector<UserEntry> CoreUser::GetFriendList(const std::string& boardId) {
    if (!user.scores.contains(boardId)) user.scores[boardId] = 0;
    std::vector<UserEntry> list{user};
    for (const UserEntry& friendEntry : _friendList) {
        if (friendEntry.scores.contains(boardId)) list.push_back(friendEntry);
    }
    std::ranges::stable_sort(list, std::greater<>(), [&](const UserEntry& entry) { return entry.scores.at(boardId); });
    for (std::size_t place = 0; place < list.size(); ++place) {
        list[place].ranks[boardId] = static_cast<std::int64_t>(place + 1);
        if (list[place].auId == user.auId) user.ranks[boardId] = list[place].ranks[boardId];
    }
    return list;
}

std::int64_t SocialUtils::GetMyRank(UserEntry& entry, const std::string& boardId) {
    const auto known = entry.ranks.find(boardId);
    if (known == entry.ranks.end() || known->second == 0) {
        if (const Ref<CoreUser> core = CoreUser::instance()) {
            for (const UserEntry& ranked : core->GetFriendList(boardId)) {
                if (ranked.auId == entry.auId) entry.ranks[boardId] = ranked.ranks.at(boardId);
            }
        }
    }
    const auto rank = entry.ranks.find(boardId);
    return rank == entry.ranks.end() ? 0 : rank->second;
}

void SocialUtils::LogoutGGFB() {
    AuthenticationManager& authentication = AuthenticationManager::Instance();
    if (!authentication.CurrentUser()) return;
    if (authentication.authType == AuthType::Facebook) FacebookInit::Instance().LogOut();
    if (authentication.authType == AuthType::Google) GoogleInit::Instance().LogOut();
    authentication.authType = AuthType::None;
    authentication.SignOut(false);
}

int InitializeFakeTopScore(const social::LeaderBoardDBCollection& boards) {
    constexpr int kRows = 150;
    if (!IsDevelopmentBackEnd()) {
        Log::Warning("Made-up rows go only to a back-end started for development");
        return 0;
    }
    // The back-end takes a crown row only from the account that it belongs to, so the refusals are counted and told.
    struct Tally {
        int answered = 0;
        int refused = 0;
    };
    const auto tally = std::make_shared<Tally>();
    const auto count = [tally](bool saved) {
        tally->refused += !saved;
        if (++tally->answered < 2 * kRows || tally->refused == 0) return;
        Log::Warning("The back-end refused {} of {} made-up crown rows: it takes a row only from its own account",
                     tally->refused, tally->answered);
    };
    UserRankingDTO row{.region = "vn"};
    for (int submitted = 0; submitted < kRows; ++submitted) {
        row.userId = fmt::format("User{}", Random::Range(1, 1000));
        row.userName = NameServiceController::Instance().GetRandomName();
        row.avatarId = AvatarEmotionsConfig::Instance().GetRandomAvatarID();
        row.crown = Random::Range(0, 200);
        for (const social::LeaderBoardDB* board : {&boards.globalDB, &boards.localDB}) {
            FirebaseSDK::SaveRawJsonData(board->GetUserRankingPath(row.userId), ToJson(row), count);
        }
    }
    return kRows;
}

bool IsDevelopmentBackEnd() {
    const std::string host = Settings::Instance().Section<cloud::Endpoint>("cloud").host;
    return host == "127.0.0.1" || host == "localhost" || host == "::1";
}

}  // namespace game::devtools

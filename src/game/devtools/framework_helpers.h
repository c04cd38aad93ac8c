// General helpers of the framework that the game itself does not call: a key-value store in a JSON file, downloads,
// a CSV reader, paths, language helpers and a small social profile over the cloud database.
#pragma once

#include <filesystem>
#include <map>

#include "game/prelude.h"
#include "platform/engine/describe.h"
#include "platform/ui/texture.h"

namespace game::social {
class LeaderBoardDBCollection;
}

namespace game::devtools {

struct PlayerPref {
    std::string key;
    std::string value;
};
BOOST_DESCRIBE_STRUCT(PlayerPref, (), (key, value))

// Lookups take the first entry of a key. Numbers are stored in the form that reads back the same on every device.
class JsonPlayerPrefs {
public:
    // Reads the file when there is one; one that cannot be read or parsed throws.
    explicit JsonPlayerPrefs(std::filesystem::path savePath);

    bool HasKey(std::string_view key) const;
    std::string GetString(std::string_view key, std::string fallback = {}) const;
    int GetInt(std::string_view key, int fallback = 0) const;
    float GetFloat(std::string_view key, float fallback = 0) const;
    void SetString(std::string_view key, std::string value);
    void SetInt(std::string_view key, int value) { SetString(key, std::to_string(value)); }
    void SetFloat(std::string_view key, float value);
    void DeleteKey(std::string_view key);
    void DeleteAll() { playerPrefs.clear(); }
    // Creates the folder. False, with a log line, when it cannot be written.
    bool Save() const;

    std::vector<PlayerPref> playerPrefs;
    std::filesystem::path savePath;

private:
    const PlayerPref* Find(std::string_view key) const;
};

// Downloads with a five-second limit. Each reports to its callback on the main thread.
struct DownloadHelper {
    static constexpr double kTimeout = 5;

    // Of the download started last, from 0 to 1; 0 when there is none.
    static float GetDownloadProgress();
    // False and none on an error, an error status or bytes that are no picture.
    static Routine IEDownLoadTexture(std::string url,
                                     std::function<void(bool, std::shared_ptr<const Texture>)> complete);
    // False and nothing on an error or an empty body.
    static Routine IEDownLoadText(std::string url, std::function<void(bool, std::string)> completed);
    static Routine IEDownloadAndSave(std::string url, std::filesystem::path savedPath,
                                     std::function<void(bool)> completed);
};

struct CSVReader {
    using Grid = std::vector<std::vector<std::optional<std::string>>>;  // [column][row]

    static std::vector<std::string> SplitCsvLine(std::string_view line, bool useCommas);
    static Grid SplitCsvGrid(std::string_view text, bool useCommas);
    static std::string DebugOutputGrid(const Grid& grid);

    struct UserScore;
    using Boards = std::map<std::string, std::vector<struct UserEntry>>;
    using RankTables = std::map<std::string, std::map<int, int>>;
    static void GetLeaderBoard(std::string_view csv, const std::function<void(Boards, RankTables)>& completed);
};

struct PathHelper {
    static std::filesystem::path GetLocalPath(std::string_view name);
    static std::filesystem::path GetTempPath(std::string_view name);
    static std::string loadUrl(std::string_view path) { return "file://" + std::string(path); }
    static std::string StreamingURL();
};

struct LocalizationItem {
    std::string key;
    std::string value;
};
struct LocalizationData {
    std::vector<LocalizationItem> items;
};
BOOST_DESCRIBE_STRUCT(LocalizationItem, (), (key, value))
BOOST_DESCRIBE_STRUCT(LocalizationData, (), (items))

// Over the settings record, in memory.
struct LocalizationUtils {
    static std::string LocalCSVText(std::string_view languageFileName);
    // The chosen language, or else the device's.
    static std::string GetLanguageID();
    // The language of a locale such as "pt_BR.UTF-8", by its English name; plain Chinese is ChineseSimplified. The C
    // locale is English, and a language without a name here is Unknown.
    static std::string LanguageOfLocale(std::string_view locale);
    static std::string GetLanguageVersion();
    static void SetLanguageVersion(std::string version);
    static void SetLanguageID(std::string id);
};

// The keys of a profile in the database. Each is its own name.
struct FB_DB_KEY {
    static constexpr const char* name = "name";
    static constexpr const char* path = "path";
    static constexpr const char* fullPath = "fullPath";
    static constexpr const char* auId = "auId";
    static constexpr const char* fbId = "fbId";
    static constexpr const char* email = "email";
    static constexpr const char* photoUrl = "photoUrl";
    static constexpr const char* score = "score";
    static constexpr const char* scores = "scores";
    static constexpr const char* ranks = "ranks";
    static constexpr const char* gameData = "gameData";
    static constexpr const char* createdDate = "createdDate";
    static constexpr const char* lastDate = "lastDate";
    static constexpr const char* lang = "lang";
    static constexpr const char* version = "version";
};

// A social profile. Its profileKey is its path in the database, and without one it is written nowhere.
struct UserEntry {
    UserEntry() = default;
    // From a signed-in user; the profile key stays to be given.
    UserEntry(std::string userId, std::string displayName, std::string userEmail, std::string photo,
              std::string socialId);

    std::string auId, fbId, name, email, photoUrl, gameData, createdDate, lastDate, lang, version, profileKey;
    std::map<std::string, int> scores;
    std::map<std::string, std::int64_t> ranks;

    // Nothing for an empty id.
    void SetFBID(const std::string& id);
    static std::string PictureOf(const std::string& socialId);
};

struct UserExtensions {
    static std::string GetPhotoUrl(int authTypeLogin, const std::string& photoAddress);
    // These write nothing while the profile has no key or the database is not open.
    static void Backup(UserEntry& entry);
    static void SaveProfiles(const UserEntry& entry);
    static void SaveScoresAndUpdateNewRanks(UserEntry& entry, const std::string& boardId, int score, int total);
    static void UpdateScore(const UserEntry&) {}
    static void Delete(const UserEntry&) {}
};

class CoreUser : public Component {
public:
    static Ref<CoreUser>& instance();

    UserEntry user;
    std::vector<UserEntry> _friendList;

    // The own entry and the friends with a score on the board, highest first, each ranked from 1.
    std::vector<UserEntry> GetFriendList(const std::string& boardId);
    void UpdateNewRank(const std::string& boardId) { GetFriendList(boardId); }

protected:
    void OnCreate() override;
    void OnDestroy() override;
};

struct SocialUtils {
    static std::int64_t GetMyRank(UserEntry& entry, const std::string& boardId);
    // Out of the account and its provider, keeping the account's data. Nothing for a device that is signed in to none.
    static void LogoutGGFB();
};

// Fills the crown boards with made-up rows, on a back-end started for development only: elsewhere it writes nothing
// and answers 0. Otherwise it answers how many it submitted; equal made-up ids overwrite each other.
int InitializeFakeTopScore(const social::LeaderBoardDBCollection& boards);

// Whether the back-end is one that a developer started on this machine: where test rows may be written.
bool IsDevelopmentBackEnd();

}  // namespace game::devtools

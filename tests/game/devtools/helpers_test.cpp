/*
 * Exercises the small helpers on their own, without the game's screens: the JSON preference store,
 * the CSV reader, leaderboard ranking, locale names, photo addresses and picture downloads. Most
 * tests feed literal input to one helper and compare the whole result, including what happens to
 * malformed or missing parts. The ranking test needs a CoreUser component, and the downloads run
 * as a routine on the test device against a test back-end.
 */
#include <gmock/gmock.h>

#include "game/devtools/framework_helpers.h"
#include "platform/engine/files.h"
#include "support/pictures.h"
#include "support/test_cloud.h"
#include "support/test_device.h"

namespace game::devtools {
namespace {

using Helpers = support::DeviceTest;

TEST_F(Helpers, TheJsonStoreReadsBackWhatItSaved) {
    support::TempFolder folder;
    // Neither the file nor the folder "deep" exists yet: the constructor accepts that and starts
    // empty, and Save makes the folder.
    const std::filesystem::path file = folder.Path() / "deep/prefs.json";
    JsonPlayerPrefs prefs(file);
    for (const float value : {0.1f, -3.25f, 1e-7f, 123456.78f}) {
        prefs.SetFloat("f", value);
        // Compared exactly, since a stored float must come back as the same float and not merely a
        // near one.
        EXPECT_EQ(prefs.GetFloat("f"), value);
    }
    prefs.SetInt("i", -12);
    prefs.SetString("s", "twelve");
    // Puts a second "s" in behind the setter's back. After loading, the first entry wins and reads
    // "twelve", and a single DeleteKey must leave neither of them.
    prefs.playerPrefs.push_back({"s", "again"});
    ASSERT_TRUE(prefs.Save());

    JsonPlayerPrefs loaded(file);
    EXPECT_EQ(loaded.GetInt("i"), -12);
    EXPECT_EQ(loaded.GetString("s"), "twelve");
    // A value of another type counts as missing, so the caller's default comes back.
    EXPECT_EQ(loaded.GetInt("s", 7), 7);
    EXPECT_EQ(loaded.GetFloat("missing", 2.5f), 2.5f);
    loaded.DeleteKey("s");
    EXPECT_FALSE(loaded.HasKey("s"));

    folder.Write("bad.json", "{not json");
    EXPECT_ANY_THROW(JsonPlayerPrefs(folder.Path() / "bad.json"));
}

TEST_F(Helpers, ACsvLineSplitsWithOrWithoutCommas) {
    using Fields = std::vector<std::string>;
    // With commas, empty fields are kept, so "a,,b" gives three. Without, commas and white space
    // both separate and a run of them counts once, so it gives two. Quotes protect a comma, but
    // doubled quotes stay doubled here.
    const struct {
        const char* line;
        bool commas;
        Fields fields;
    } cases[] = {
        {"a,,b", true, {"a", "", "b"}},       {"a,,b", false, {"a", "b"}},
        {R"("x, y",z)", true, {"x, y", "z"}}, {R"("say ""hi""",1)", true, {R"(say ""hi"")", "1"}},
        {"a,\r\n", true, {"a", ""}},          {"one two\tthree", false, {"one", "two", "three"}},
    };
    for (const auto& [line, commas, fields] : cases) EXPECT_EQ(CSVReader::SplitCsvLine(line, commas), fields) << line;

    // The grid is indexed by column and then row, and has one column more than the widest line:
    // two fields make three. Here doubled quotes become single ones, and a cell that its line
    // lacks has no value, as in the short second line "d".
    const CSVReader::Grid grid = CSVReader::SplitCsvGrid("a,\"b \"\"c\"\"\"\nd", true);
    ASSERT_EQ(grid.size(), 3u);
    EXPECT_EQ(grid[1][0], "b \"c\"");
    EXPECT_EQ(grid[0][1], "d");
    EXPECT_FALSE(grid[1][1]);
}

TEST_F(Helpers, ALeaderboardTakesOnlyTheFirstRankRowOfABoard) {
    // A row with neither name nor fbId carries ranks as "rank:reward" pairs. In the first such row
    // "x" and "3:oops" are dropped, which leaves 1 and 2; the second such row is ignored. Bo's
    // score is no number and becomes 0, and the row without a boardId makes no board.
    const char* csv =
        "boardId,name,fbId,score\n"
        "crowns,Ann,17,40\n"
        "crowns,Bo,,many\n"
        "crowns,,,1:100 2:50 x 3:oops\n"
        "crowns,,,1:1\n"
        ",Nobody,,5\n";
    CSVReader::Boards boards;
    CSVReader::RankTables ranks;
    CSVReader::GetLeaderBoard(csv, [&](CSVReader::Boards b, CSVReader::RankTables r) {
        boards = std::move(b);
        ranks = std::move(r);
    });
    ASSERT_EQ(boards["crowns"].size(), 2u);
    EXPECT_EQ(boards["crowns"][0].scores["crowns"], 40);
    EXPECT_EQ(boards["crowns"][0].fbId, "17");
    EXPECT_EQ(boards["crowns"][1].scores["crowns"], 0);
    EXPECT_EQ(ranks["crowns"], (std::map<int, int>{{1, 100}, {2, 50}}));
    EXPECT_EQ(boards.size(), 1u);
}

TEST_F(Helpers, FriendsAreRankedByTheirScoreOnTheBoard) {
    CoreUser& core = CreateObject("Core").Add<CoreUser>();
    core.user.auId = "me";
    EXPECT_EQ(SocialUtils::GetMyRank(core.user, "crowns"), 1);

    UserEntry better("ann", "Ann", "", "", ""), unranked("bo", "Bo", "", "", "");
    better.scores["crowns"] = 9;
    // The friend without a score comes first, so both the filter and the sorting show: Bo is left
    // out, Ann leads with 9, and the user follows with 3 at rank 2.
    core._friendList = {unranked, better};
    core.user.scores["crowns"] = 3;
    const std::vector<UserEntry> list = core.GetFriendList("crowns");
    ASSERT_EQ(list.size(), 2u);
    EXPECT_EQ(list[0].auId, "ann");
    EXPECT_EQ(list[1].ranks.at("crowns"), 2);
    EXPECT_EQ(core.user.ranks.at("crowns"), 2);
}

TEST_F(Helpers, TheDevicesLanguageIsNamedFromItsLocale) {
    // The country decides only for Chinese here: "zh" alone and CN give the simplified form, TW
    // the traditional one.
    const std::pair<const char*, const char*> cases[] = {
        {"en_GB.UTF-8", "English"},    {"C", "English"},
        {"POSIX", "English"},          {"zh_CN.UTF-8", "ChineseSimplified"},
        {"zh", "ChineseSimplified"},   {"zh_TW.UTF-8", "ChineseTraditional"},
        {"pt_BR.UTF-8", "Portuguese"}, {"vi_VN", "Vietnamese"},
        {"xx_YY.UTF-8", "Unknown"},
    };
    for (const auto& [locale, language] : cases)
        EXPECT_EQ(LocalizationUtils::LanguageOfLocale(locale), language) << locale;
}

TEST_F(Helpers, PhotosAndLanguageFilesStayWhereTheyBelong) {
    // For type 1 a size is added only where the address has no query yet; type 2 keeps the address
    // as it is, and type 0 has none.
    EXPECT_EQ(UserExtensions::GetPhotoUrl(1, "https://p.example/a"), "https://p.example/a?type=large");
    EXPECT_EQ(UserExtensions::GetPhotoUrl(1, "https://p.example/a?type=small"), "https://p.example/a?type=small");
    EXPECT_EQ(UserExtensions::GetPhotoUrl(2, "https://p.example/a"), "https://p.example/a");
    EXPECT_EQ(UserExtensions::GetPhotoUrl(0, "https://p.example/a"), "");
    EXPECT_EQ(LocalizationUtils::LocalCSVText("../../etc/passwd"), "");
}

struct PictureDownloads : support::DeviceTest {
    // What the callback said, once it has.
    std::optional<std::pair<bool, std::shared_ptr<const Texture>>> Fetch(const std::string& url) {
        std::optional<std::pair<bool, std::shared_ptr<const Texture>>> answer;
        CreateObject("Fetcher").StartRoutine(DownloadHelper::IEDownLoadTexture(
            url, [&answer](bool ok, std::shared_ptr<const Texture> texture) { answer.emplace(ok, texture); }));
        // The routine fills `answer` by reference, so the device is stepped until the callback has
        // run. An empty result means that it never did.
        EXPECT_TRUE(device.RunUntil([&] { return answer.has_value(); })) << url;
        return answer;
    }

    support::TestCloud cloud{device};
};

TEST_F(PictureDownloads, APictureArrivesDecodedAndAnythingElseAsFalseAndNone) {
    // The back-end serves the files of its pack folder as they stand.
    cloud.AddPack("photo", support::kTwoTexelPng);
    // The picture is served under a .zip name, so it has to be recognised by its bytes and not by
    // its extension.
    const auto picture = Fetch("/packs/photo.zip");
    ASSERT_TRUE(picture);
    EXPECT_TRUE(picture->first);
    ASSERT_TRUE(picture->second);
    EXPECT_EQ(picture->second->size, glm::ivec2(2, 1));

    // A missing file, an answer that is not a picture, and a port where nothing listens. The
    // callback must still come each time, with false and no texture.
    for (const std::string url : {"/packs/missing.zip", "/config", "http://127.0.0.1:1/photo.png"}) {
        const auto failed = Fetch(url);
        ASSERT_TRUE(failed) << url;
        EXPECT_FALSE(failed->first) << url;
        EXPECT_FALSE(failed->second) << url;
    }
}

}  // namespace
}  // namespace game::devtools

/*
 * Runs a simulated phone against a scripted server and checks what comes of remote configuration,
 * version limits, analytics and room records. A test first gives the server its configuration,
 * then boots the phone and starts the data services, which fetch it. Start does both steps at
 * once, while Boot leaves a gap in which to subscribe, override settings or log events before the
 * services run. Results are read through the phone that is current, so it matters which one was
 * started or used last.
 */
#include <set>

#include "game/data/analytics/core_analytic.h"
#include "game/data/analytics/game_flow_event_helper.h"
#include "game/data/cloud/room_database.h"
#include "game/data/cloud/version_control.h"
#include "game/data/config/config_records.h"
#include "phone.h"
#include "platform/engine/settings.h"
#include "platform/ui/shell.h"

namespace game::data {
namespace {

using testing::Contains;
using testing::ElementsAre;

using Configuration = PhoneTest;

TEST_F(Configuration, RemoteValuesAreLaidOverTheDefaults) {
    server.SetConfig(R"({"is_maintaing": true, "drag_sensity": "2.5", "max_game_a_round": "abc", "shop_data": "[",
                          "stamina_config": {"startingStamina": 7}, "mystery_reward": "boxes"})");
    Start(phone);
    const RemoteConfigData& config = RemoteConfigSDK::Data();
    EXPECT_TRUE(config.is_maintaing);
    EXPECT_EQ(config.drag_sensity, 2.5f);
    // "abc" is no number, so the field keeps its default of 4 and the key is logged once. The text
    // "2.5" above does convert, although it is a string.
    EXPECT_EQ(config.max_game_a_round, 4);
    EXPECT_EQ(phone.device->Logged("Invalid key: max_game_a_round--"), 1);
    EXPECT_EQ(config.list_game, RemoteConfigData().list_game);
    // The server sent "[", which is not whole JSON, yet parsing still has to give a catalogue of
    // 18 characters.
    EXPECT_EQ(RemoteConfigSDK::Parse<ShopData>(&RemoteConfigData::shop_data).shopCharacters.size(), 18u);
    EXPECT_EQ(RemoteConfigSDK::Instance().GetValueByKey("mystery_reward"), "boxes");
    EXPECT_EQ(Player().GetCurrStamina(), 7);
    EXPECT_EQ(phone.device->Logged("Fetch remote config from URL"), 0);
}

TEST_F(Configuration, AFailedFetchFallsBackOnTheFileAndThenOnTheDefaults) {
    server.SetConfig("broken");
    // The last two files fail in different ways: one is not JSON, the other is valid JSON but a
    // list and not an object. Both leave the default of 3.
    const std::pair<const char*, int> cases[] = {{R"({"num_Game_Random": 5})", 5}, {"<html>", 3}, {"[5]", 3}};
    for (const auto& [file, expected] : cases) {
        server.AddPack("copy", file);
        Boot(phone);
        // Boot opens a new device in each round, so the override is repeated, and it has to be in
        // place before the services start and look for the file.
        Settings::Instance().Override(Json::Parse(R"({"configFile": {"url": "/packs/copy.zip"}})"), "the test");
        StartDataServices(DataRole::Player);
        Settle();
        EXPECT_EQ(phone.device->Logged("Fetch remote config from URL"), 1) << file;
        EXPECT_EQ(RemoteConfigSDK::Data().num_Game_Random, expected) << file;
        EXPECT_TRUE(Player().IsLoaded()) << file;
    }
}

TEST_F(Configuration, ASlowFetchStartsOneDownloadAndTheLoadEndsOnce) {
    server.SetConfig(R"({"num_Game_Random": 5})");
    Boot(phone);
    int ends = 0;
    // Subscribed between Boot and the start of the services, so that no end of the load can be
    // missed.
    RemoteConfigSDK::Instance().onLoaded.Subscribe(this, [&] { ++ends; });
    server.Device().Pause();
    StartDataServices(DataRole::Player);
    cluster.Run(4.9);
    EXPECT_EQ(phone.device->Logged("Fetch remote config from URL"), 0);
    // The server stays silent until 5.4 seconds after the start. It then has 12 seconds in which
    // both its late answer and the download can arrive, and the second of them must not end the
    // load again.
    cluster.Run(0.5);
    server.Device().Resume();
    cluster.Run(12);
    EXPECT_EQ(phone.device->Logged("Fetch remote config from URL"), 1);
    EXPECT_EQ(ends, 1);
    EXPECT_EQ(RemoteConfigSDK::Data().num_Game_Random, 5);
}

TEST_F(Configuration, AServerLoadsItAndHasNoPlayer) {
    server.SetConfig(R"({"time_bomb_run": 9})");
    Boot(phone);
    StartDataServices(DataRole::Server);
    Settle();
    EXPECT_TRUE(RemoteConfigSDK::Instance().loaded);
    EXPECT_EQ(RemoteConfigSDK::Data().time_bomb_run, 9);
    EXPECT_FALSE(FirebaseSDK::Exists());
    EXPECT_FALSE(Player().IsLoaded());
}

TEST_F(Configuration, AnOldBuildStopsAtTheUpgradeNotice) {
    server.SetConfig(R"({"min_version_support": "99.0.0"})");
    Start(phone);
    Tap("Upgrade");
    EXPECT_THAT(Shell::Instance().LastAddress(), testing::EndsWith("?id=org.romp.game"));
    EXPECT_TRUE(Shows("We've improved!"));
    EXPECT_FALSE(Player().IsLoaded());
}

TEST(Versions, CompareNumberByNumber) {
    // Parts compare as numbers: 1.9.0 is older than 1.10.0 because 9 is less than 10, though as
    // text it would sort after it. A minimum that is not three numbers, such as "2.0", forces no
    // update even where it looks higher.
    const std::tuple<const char*, const char*, bool> cases[] = {
        {"0.1.0", "0.0.19", false}, {"0.0.19", "0.1.0", true}, {"1.2.3", "1.2.3", false}, {"1.9.0", "1.10.0", true},
        {"1.0.0", "2.0", false},    {"1.0.0", "two", false},   {"1.0.0", "", false},
    };
    for (const auto& [app, least, tooOld] : cases) {
        EXPECT_EQ(VersionControl::IsRequireForceUpdate(app, least), tooOld) << app << " against " << least;
    }
}

using Analytics = PhoneTest;

TEST_F(Analytics, FiftyEventsWaitForTheCloudAndAFirstTimeEventIsSentOnce) {
    Boot(phone);
    // Nothing can be sent before the services start, so these events queue up. The queue keeps 50,
    // and 10 of the 60 are lost.
    for (int i = 0; i < 60; ++i) CoreAnalytic::LogEvent("early", {{"number", i}});
    StartDataServices(DataRole::Player);
    for (int start = 0; start < 2; ++start) {
        Settle();
        CoreAnalytic::LogFirstTimeEvent("once");
        // Leaves time for sending before Start kills the app. The second turn logs "once" again
        // after that restart, so the phone must remember the event in its files.
        cluster.Run(15);
        Start(phone);
    }
    EXPECT_THAT(server.Events(), Contains("early").Times(50));
    EXPECT_THAT(server.Events(), Contains("once").Times(1));
}

// The enumerator's name becomes part of the event names expected below.
BOOST_DEFINE_ENUM_CLASS(SomeGame, MathGame)

TEST_F(Analytics, ARoundLogsEachMilestoneItReaches) {
    Boot(phone);
    std::vector<std::string> events;
    CoreAnalytic::OnLogged().Subscribe(this, [&](const std::string& name, const auto&) { events.push_back(name); });
    // 35 seconds pass the marks at 15 and 30, and 20 seconds pass just the one at 15. The second
    // round logs no "first_" event, since that mark was reached before.
    for (const double seconds : {35, 20}) {
        GameFlowEventHelper::Instance().StartGame(SomeGame::MathGame, 2);
        cluster.Run(seconds);
        GameFlowEventHelper::Instance().EndGame();
        // A timer that outlived its round would show here: 20 and 15 more seconds would reach the
        // mark at 30.
        cluster.Run(15);
    }
    EXPECT_THAT(events,
                ElementsAre("first_MathGame_pass_15_round_2", "MathGame_pass_15_round_2",
                            "first_MathGame_pass_30_round_2", "MathGame_pass_30_round_2", "MathGame_pass_15_round_2"));
}

TEST(TimeBands, RoundUp) {
    // Zero still falls in the band of 15. Above 60 the expected bands lie 30 apart: 75 counts as
    // 60 and 76 as 90, 105 as 90 and 106 as 120.
    const std::pair<int, int> cases[] = {{0, 15},  {15, 15}, {16, 30},  {60, 60},
                                         {75, 60}, {76, 90}, {105, 90}, {106, 120}};
    for (const auto& [seconds, band] : cases) EXPECT_EQ(CoreAnalytic::HelperRoundUpTimeBy15(seconds), band) << seconds;
}

TEST(RoomCodes, AreSixLettersThatNoClockForetells) {
    std::set<std::string> codes;
    for (int i = 0; i < 200; ++i) {
        // A new device restarts the virtual clock, so codes drawn from the time alone would
        // repeat. Six letters out of 14 give about 7.5 million codes, which makes more than a few
        // repeats in 200 draws very unlikely.
        support::TestDevice device;
        const std::string code = RoomDatabase::GenerateRoomId();
        EXPECT_TRUE(RoomDatabase::IsRoomCode(code) && code.find_first_not_of("ABCDEFGHIJKLMN") == code.npos) << code;
        codes.insert(code);
    }
    // Under the same virtual time, the old codes were all one.
    EXPECT_GT(codes.size(), 190u);
}

class RoomRecords : public PhoneTest {
protected:
    // The answer has two layers: the Result fails when the back-end can't be asked, while an empty
    // optional means that no such room exists. The routine resolves its own copy of the Answer,
    // and Await sees the value because the copies share it.
    cloud::Result<std::optional<GameContainer>> LookUp(const std::string& code) {
        const cloud::Answer<std::optional<GameContainer>> found;
        Player().StartRoutine([=]() -> Routine { found.Resolve(co_await RoomDatabase::GetGameContainer(code)); });
        return Await(found);
    }

    // Dereferences the result unchecked, so the back-end must be within reach.
    std::string FreeCode(const std::string& code) {
        const cloud::Answer<std::string> found;
        Player().StartRoutine([=]() -> Routine { found.Resolve(co_await RoomDatabase::FreeRoomCode(code)); });
        return *Await(found);
    }
};

TEST_F(RoomRecords, ACodeThatARoomHasIsDrawnAgain) {
    Start(phone);
    RoomDatabase::SaveGameContainer({.roomName = "Ours", .roomCode = "ABCDEF"}, "10.0.0.5", 7777, "");
    const std::string other = FreeCode("ABCDEF");
    EXPECT_TRUE(RoomDatabase::IsRoomCode(other));
    EXPECT_NE(other, "ABCDEF");
    EXPECT_EQ(FreeCode("BCDEFG"), "BCDEFG");
}

TEST_F(RoomRecords, AGuestFindsARoomByItsCodeButNotItsPassword) {
    Start(phone);
    RoomDatabase::SaveGameContainer({.roomName = "Ours", .roomCode = "ABCDEF", .password = "secret"}, "10.0.0.5", 7777,
                                    "");
    // From here the other phone is current, so the lookups and deletions below come from a phone
    // that did not publish the room.
    Start(otherPhone);
    const GameContainer room = LookUp("ABCDEF")->value();
    EXPECT_EQ(room.roomName, "Ours");
    EXPECT_EQ(room.networkPort, 7777);
    EXPECT_EQ(room.password, GameContainer::kLockedMarker);

    // Used as a path, "ABCDEF/roomName" would lead to a field inside the existing room. The name
    // is read again after the loop to show that nothing was deleted.
    for (const char* code : {"", " ", "ABCDEF/roomName", "ABCDEG"}) {
        RoomDatabase::DeleteRoom(code);
        EXPECT_FALSE(*LookUp(code)) << code;
    }
    EXPECT_EQ(LookUp("ABCDEF")->value().roomName, "Ours");
    // Only the phone that published it withdraws it.
    RoomDatabase::DeleteRoom("ABCDEF");
    Settle();
    EXPECT_TRUE(*LookUp("ABCDEF"));
    // Switches back without a restart, so the first phone still runs as the publisher.
    Use(phone);
    RoomDatabase::DeleteRoom("ABCDEF");
    EXPECT_FALSE(*LookUp("ABCDEF"));

    server.Kill();
    // An unreachable server must give an error, not the answer that there is no such room.
    EXPECT_FALSE(LookUp("NNNNNN").Ok());
}

}  // namespace
}  // namespace game::data

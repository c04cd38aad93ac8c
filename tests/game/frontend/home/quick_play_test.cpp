/*
 * Exercises the search for a public room behind the Play button: which listed room is joined, what
 * happens when none will do, and how cancelling cuts it short. SetUp swaps the current
 * communicator for a scripted one, so a test resolves the list's future by hand and then reads
 * where the phone tried to go. Search returns the newest future still unanswered; the cluster has
 * to run after it is resolved for the outcome to show.
 */
#include "front_door.h"
#include "game/data/local/core_data.h"
#include "game/hosting/switch/dedicated_server_communication_manager.h"

namespace game::frontend {
namespace {

// Answers when the test says so, and notes where the phone tries to go.
struct ScriptedRooms : IServerCommunication {
    // The caller gets a copy of the stored future. Both share one result, so resolving the stored
    // one later answers the caller.
    Future<RoomList> GetListRoom() override { return requests.emplace_back(); }
    void JoinRoom(const GameContainer& room) override { joined.push_back(room.roomName); }

    void ShowListRoom(bool) override {}
    void CreateRoom(const GameContainer&) override {}
    bool CanConnectToServer() const override { return true; }
    bool HasServers() const override { return true; }
    void JoinGameSession(const GameSession&) override {}
    void JoinRoom(const std::string&, const std::string&, int) override {}
    void UpdateGameSession(const std::string&) override {}

    std::vector<Future<RoomList>> requests;
    std::vector<std::string> joined;
};

// Five of six seats taken: the last count that still leaves room.
const GameContainer kOpen{.roomName = "open", .maxPlayers = 6, .currentPlayers = 5};
const GameContainer kFull{.roomName = "full", .maxPlayers = 6, .currentPlayers = 6};
// The password is a single blank, so a room counts as locked by having any password at all. With
// one player of six, lack of seats cannot be why it is passed over.
const GameContainer kLocked{.roomName = "locked", .maxPlayers = 6, .currentPlayers = 1, .password = " "};

class QuickPlay : public FrontDoorTest {
protected:
    // Fewer games than the configuration asks for.
    QuickPlay() : FrontDoorTest(3) {}

    void SetUp() override {
        StartUp();
        auto scripted = std::make_unique<ScriptedRooms>();
        // Taken before the move, because the manager owns the object afterwards. The pointer holds
        // only while this communicator stays installed.
        rooms = scripted.get();
        auto& backEnds = DedicatedServerCommunicationManager::Instance();
        backEnds.SetCommunicator(backEnds.currServer, std::move(scripted));
    }

    Future<RoomList> Search() {
        Tap("#Play");
        cluster.Run(1);
        // With no request made, size() - 1 wraps round to a huge index and at() throws instead of
        // reading past the end.
        return rooms->requests.at(rooms->requests.size() - 1);
    }

    ScriptedRooms* rooms = nullptr;
};

TEST_F(QuickPlay, JoinsAPublicRoomWithASeatAndCanNoLongerBeCancelled) {
    // The one room that will do stands in the middle, so taking the first or the last entry would
    // fail.
    Search().Resolve(std::vector{kFull, kLocked, kOpen, kFull, kLocked});
    cluster.Run(10);
    EXPECT_THAT(rooms->joined, testing::ElementsAre("open"));
    EXPECT_FALSE(Shows("#ExitButton"));
    EXPECT_FALSE(logged.contains("qg_create_request"));
}

TEST_F(QuickPlay, ADeviceInDebugModeHasASecondButtonThatLeavesTheRequestUncounted) {
    EXPECT_FALSE(Shows("#QuickPlay"));
    CoreData::Instance().globalData.isDebug = true;
    // The flag is set after StartUp, so the home screen has to be entered again for the second
    // button to appear.
    ComeHomeAgain();
    Tap("#QuickPlay");
    cluster.Run(1);
    ASSERT_EQ(rooms->requests.size(), 1u);
    EXPECT_EQ(Room().joinRoomType, JoinRoomType::QUICK_PLAY);
    EXPECT_FALSE(logged.contains("qg_request"));
    EXPECT_FALSE(logged.contains("first_quick_play"));
    rooms->requests.back().Resolve(std::vector{kOpen});
    cluster.Run(10);
    EXPECT_THAT(rooms->joined, testing::ElementsAre("open"));
}

TEST_F(QuickPlay, FallsBackOnceOnBotsWhenThereIsNothingToJoin) {
    // Three ways to have nothing to join: a list of full and locked rooms, no list at all, and a
    // good list that comes five seconds late. In the last case kOpen must be left alone, which the
    // empty joined list confirms at the end.
    const std::function<void(Future<RoomList>)> answers[] = {
        [](const auto& list) { list.Resolve(std::vector{kFull, kLocked}); },
        [](const auto& list) { list.Resolve(std::nullopt); },
        [this](const auto& list) { cluster.Run(5), list.Resolve(std::vector{kOpen}); },
    };
    std::set<bool> wasFake;
    // Nine searches use each answer three times and give both kinds of room a chance to turn up.
    for (int search = 0; search < 9; ++search) {
        answers[search % 3](Search());
        ASSERT_TRUE(Reaches(SceneName::ROOM_SCENE, 1));
        EXPECT_EQ(logged["qg_create_request"].size(), search + 1);
        EXPECT_EQ(Room().joinRoomType, JoinRoomType::QUICK_PLAY);
        EXPECT_EQ(CoreData::Instance().gameConfig.currGameMode, GameMode::MULTIPLAYER);
        // The set drops repeats, so a size of 3 means three different games, which is as many as
        // this fixture has.
        if (!Room().isBotRoom) EXPECT_EQ(std::set(Room().listGame.begin(), Room().listGame.end()).size(), 3);
        wasFake.insert(Room().isBotRoom);
        LeaveRoom();
    }
    EXPECT_EQ(wasFake.size(), 2) << "both kinds of room turn up";
    EXPECT_THAT(rooms->joined, testing::IsEmpty());
}

TEST_F(QuickPlay, ACancelledSearchLeadsNowhere) {
    Tap("#Play");
    // No time is run between the two taps, so the search is cancelled before its request goes out.
    Tap("#ExitButton");
    cluster.Run(10);
    EXPECT_THAT(rooms->requests, testing::IsEmpty());

    const auto list = Search();
    Tap("#ExitButton");
    // The answer arrives after the cancel and offers a room with a seat; it must still be ignored.
    list.Resolve(std::vector{kOpen});
    cluster.Run(10);
    EXPECT_THAT(rooms->joined, testing::IsEmpty());
    EXPECT_TRUE(IsAt(SceneName::OFFLINE_SCENE));
    EXPECT_FALSE(Shows("Finding room"));
}

}  // namespace
}  // namespace game::frontend

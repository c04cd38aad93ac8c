/*
 * Tests the multiplayer panel: the room list, the password prompt, the popup that creates a room
 * and the one that joins by code. SetUp installs a scripted back-end, silences the fake rooms and
 * opens the panel, so the list holds just what a test puts there. List and Type feed the screens;
 * Cards and the back-end's created and joined vectors tell what came of it. Whether the servers
 * can be reached hangs on the optional list of rooms in the back-end.
 */
#include "front_door.h"
#include "game/data/cloud/room_database.h"
#include "game/data/config/remote_config_sdk.h"
#include "game/data/local/core_data.h"
#include "game/hosting/switch/dedicated_server_communication_manager.h"
#include "game/kit/notification_controller.h"
#include "game/room/fake/fake_list_room_manager.h"
#include "platform/engine/preferences.h"
#include "platform/ui/input.h"
#include "platform/ui/shell.h"
#include "platform/ui/text_input.h"
#include "support/test_cloud.h"

namespace game::frontend {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

// It lists what it is given, and notes what the screens ask of it.
struct ScriptedBackEnd final : IServerCommunication {
    // Raises the manager's callback before returning, so the list is delivered within the request
    // itself.
    void ShowListRoom(bool) override { DedicatedServerCommunicationManager::Instance().onShowListRoom(rooms); }
    Future<RoomList> GetListRoom() override { return Future<RoomList>::Resolved(rooms); }
    void CreateRoom(const GameContainer& room) override { created.push_back(room); }
    // The one optional stands for both answers: nullopt means unreachable and no list, an empty
    // vector means reachable with no rooms.
    bool CanConnectToServer() const override { return rooms.has_value(); }
    bool HasServers() const override { return hasServers; }
    void JoinGameSession(const GameSession&) override {}
    // Keeps the credential beside the name, so a test can tell a typed password, as in
    // "Den:barley", from a room code, as in "Den:ABCDEF".
    void JoinRoom(const GameContainer& room) override { joined.push_back(room.roomName + ":" + room.Credential()); }
    void JoinRoom(const std::string&, const std::string&, int) override {}
    void UpdateGameSession(const std::string&) override {}

    // Without in_place the optional would start empty and each test would begin offline.
    RoomList rooms{std::in_place};
    bool hasServers = false;
    std::vector<GameContainer> created;
    std::vector<std::string> joined;
};

GameContainer Listed(const std::string& name, int players, std::string password = {}) {
    return {.uniqueId = name,
            .roomName = name,
            .maxPlayers = 6,
            .currentPlayers = players,
            .password = std::move(password)};
}

class RoomScreens : public FrontDoorTest {
protected:
    void SetUp() override {
        server.Connect(phone);
        StartUp();
        auto scripted = std::make_unique<ScriptedBackEnd>();
        backEnd = scripted.get();
        DedicatedServerCommunicationManager::Instance().SetCommunicator(DedicatedServerType::VANTOR,
                                                                        std::move(scripted));
        // Stopped before the list is cleared, since a routine still running could fill it again in
        // the middle of a test.
        FakeListRoomManager::Instance().StopAllRoutines();
        FakeListRoomManager::Instance().listFakeRoom.clear();
        Tap("#Multiplayer");
    }

    void List(RoomList rooms) {
        // The rooms must be in place before the tap, because the back-end answers the refresh with
        // whatever it holds then.
        backEnd->rooms = std::move(rooms);
        Tap("#Refresh");
    }

    void Type(std::string_view field, std::string text) {
        Tap(field);
        // Typing adds to what the field holds, so the old text is cleared first. The tap before it
        // gives the field the focus that the typed text goes to.
        FindTarget(field)->Require<TextInput>().text.clear();
        Input::Instance().Type(std::move(text));
        cluster.Run(0.1);
    }

    // From the top, each as its name, its count and its button.
    static std::vector<std::string> Cards() {
        std::vector<std::string> cards;
        // A room Den with 4 of 6 seats taken and a locked button reads "Den 4/6 Locked".
        for (Object& card : FindTarget("#Rooms/Content")->Children()) {
            cards.push_back(card.Find<Text>("RoomName").text + " " + card.Find<Text>("Seats/Count").text);
            // This is the name of the button's object, not its caption: the card reads Join where
            // a test taps JOIN.
            for (const auto& button : card.GetComponentsInChildren<Button>()) cards.back() += " " + button->Self().name;
        }
        return cards;
    }

    support::TestCloud server{cluster};
    ScriptedBackEnd* backEnd = nullptr;
};

TEST_F(RoomScreens, TheListKeepsItsCardsInPlaceAndPutsRealRoomsFirst) {
    GameContainer fake = Listed("Bots", 3);
    fake.isFakeRoom = true;
    FakeListRoomManager::Instance().listFakeRoom = {fake};
    GameContainer session = Listed("Far", 2);
    session.gameSession.emplace();
    // Old is listed with no players, yet its card must show 1/6. The bots' room comes last
    // although it is not part of this list.
    List({{Listed("Old", 0), session, Listed("Den", 4, "locked")}});
    EXPECT_THAT(Cards(), ElementsAre("Den 4/6 Locked", "Far 2/6 Join", "Old 1/6 Join", "Bots 3/6 Join"));
    EXPECT_TRUE(Shows("#Rooms/Default")) << "an unknown costume";

    // A preference set under the session's id takes its card away: Far is in the next list too but
    // no longer among the cards.
    Preferences::Instance().SetInt("Far", 1);
    // Set directly, without the Refresh tap that List makes, so the panel has to fetch the change
    // by itself within the five seconds.
    backEnd->rooms = {Listed("New", 1), Listed("Old", 6), session};
    cluster.Run(5);
    EXPECT_THAT(Cards(), ElementsAre("New 1/6 Join", "Old 6/6 Full", "Bots 3/6 Join"));
    // The heading counts the bots' room along with New and Old.
    EXPECT_TRUE(Shows("Rooms ( 3 )"));
    // A full room answers with a notice, which OK clears before the test goes on; the joined list
    // is still empty at the end.
    Tap("FULL");
    Tap("OK");

    List(std::nullopt);
    EXPECT_THAT(Cards(), ElementsAre("Bots 3/6 Join"));
    // A room of bots opens without the back-end being asked to join anything.
    Tap("JOIN");
    EXPECT_TRUE(Reaches(SceneName::ROOM_SCENE));
    EXPECT_THAT(backEnd->joined, IsEmpty());
    LeaveRoom();
    EXPECT_TRUE(Shows("#MultiplayerPanel"));
}

TEST_F(RoomScreens, ALockedRoomIsTriedWithWhatIsTypedUntilTheWayFails) {
    const auto manager = VadedNetworkManager::Instance();
    List({{Listed("Den", 2, "locked")}});
    Tap("JOIN");
    // Empties the list while the prompt is open. Five seconds later the card is gone, so the
    // prompt has to hold on to the room by itself.
    backEnd->rooms->clear();
    cluster.Run(5);
    EXPECT_FALSE(Shows("JOIN")) << "UNLOCK is the prompt's only way in";
    Type("#PasswordInput/Password", "barley");
    Tap("UNLOCK");
    EXPECT_THAT(backEnd->joined, ElementsAre("Den:barley")) << "although its card has left the list";

    // Clears whatever popup the join attempt put up, so that the refusals below are seen on the
    // prompt.
    NotificationController::Instance()->Hide();
    manager->onWrongPassword();
    cluster.Run(0.7);
    // The second refusal follows the first by 0.7 seconds; half a second after it the message has
    // to be gone.
    manager->onWrongPassword();
    EXPECT_TRUE(Shows("Wrong password!"));
    cluster.Run(0.5);
    EXPECT_FALSE(Shows("Wrong password!"));

    manager->onConnectFailed();
    EXPECT_FALSE(Shows("UNLOCK"));
    EXPECT_FALSE(manager->onWrongPassword.HasSubscribers()) << "or a later refusal would go untold";
}

TEST_F(RoomScreens, OfflineTheListSaysItHasOnlyBotsAndGivesOutNoCode) {
    GameContainer fake = Listed("Bots", 3);
    fake.isFakeRoom = true;
    FakeListRoomManager::Instance().listFakeRoom = {fake};
    List(std::nullopt);
    EXPECT_TRUE(Shows("Offline: every room has bots"));
    for (const char* button : {"#NewRoom", "#JoinWithCode"}) {
        Tap(button);
        EXPECT_TRUE(Shows("You are offline: a room for friends needs the servers.")) << button;
        Tap("OK");
        // Answering the notice must not let the refused popup open after all.
        EXPECT_FALSE(Shows("#CreateRoomPopup") || Shows("#JoinWithCodePopup")) << button;
    }
    EXPECT_THAT(Cards(), ElementsAre("Bots 3/6 Join")) << "a room with bots can still be played";

    // A game that has servers is not offline when they do not answer.
    backEnd->hasServers = true;
    // The rooms are still nullopt, so CanConnectToServer is false while HasServers is now true;
    // that pair is told as maintenance.
    Tap("#NewRoom");
    EXPECT_TRUE(Shows("Server is maintaining..."));
    EXPECT_FALSE(Shows("You are offline: a room for friends needs the servers."));
    Tap("Ok");
    EXPECT_FALSE(Shows("#CreateRoomPopup"));

    // Once a list comes back, the offline line goes and the same button opens its popup.
    List({{Listed("Den", 2)}});
    EXPECT_FALSE(Shows("Offline: every room has bots"));
    Tap("#NewRoom");
    EXPECT_TRUE(Shows("#CreateRoomPopup"));
}

TEST_F(RoomScreens, ThePopupMakesARoomOfSixUnderTheCodeThatItShowed) {
    Tap("#NewRoom");
    // Puts the code shown on the clipboard. The created room is compared with it later, so the
    // code must survive the two refused attempts in between.
    Tap("#Copy");
    Type("#CreateRoomPopup/RoomName", "BullShitters");
    Tap("CREATE");
    EXPECT_TRUE(Shows("Your chosen name contains offensive words"));
    Tap("Ok");

    // A blank name is not refused: the room is made under some other name, which is checked below.
    Type("#CreateRoomPopup/RoomName", "  ");
    Type("#CreateRoomPopup/Password", "sesame");
    backEnd->rooms.reset();
    Tap("CREATE");
    EXPECT_TRUE(Shows("Server is maintaining..."));
    Tap("Ok");
    ASSERT_THAT(backEnd->created, IsEmpty());

    backEnd->rooms.emplace();
    Room().roomType = RoomType::SELECT_GAME;  // as a training series leaves it
    // Enter in the password does what CREATE does.
    Type("#CreateRoomPopup/Password", "sesame");
    Input::Instance().TapKey(Key::Enter);
    cluster.Run(0.1);
    // at(0) throws if nothing was created. The reference points into the vector and holds until
    // another room is added.
    const GameContainer& room = backEnd->created.at(0);
    EXPECT_EQ(std::tie(room.roomCode, room.password, room.maxPlayers),
              std::tuple(Shell::Instance().Clipboard(), "sesame", 6));
    EXPECT_TRUE(RoomDatabase::IsRoomCode(room.roomCode));
    EXPECT_NE(room.roomName, "  ");
    EXPECT_EQ(Room().roomType, RoomType::RANDOM_GAME);
    EXPECT_EQ(logged["create_room_click"].back().Dump(), R"({"6p":1,"password":1})");
    EXPECT_EQ(phone.Logged("Game room info"), 2);
    // The device may log the room's details, but the password must not turn up among them.
    EXPECT_EQ(phone.Logged("sesame"), 0);
}

TEST_F(RoomScreens, ThePanelAddsSeatsAndASeries) {
    // Set before the popup is opened, so that it comes up with the choice of games.
    CoreData::Instance().globalData.isEnableChooseGame = true;
    Tap("#NewRoom");
    EXPECT_TRUE(Shows("Friends with the room code need no password"));
    Tap("CREATE");
    EXPECT_TRUE(Shows("Room need  to choose at least 1 game"));
    // Lets the notice pass before the next taps.
    cluster.Run(1);

    const auto tones = [] {
        std::vector<std::string> shown;
        for (const char* seats : {"#Seats2", "#Seats3", "#Seats4", "#Seats5", "#Seats6"}) {
            shown.push_back(FindTarget(seats)->Require<Box>().tone);
        }
        return fmt::format("{}", fmt::join(shown, " "));
    };
    // Lit up to the choice, which stands out even when it is the last.
    EXPECT_EQ(tones(), "green green green green yellow");
    Tap("#Seats4");
    EXPECT_EQ(tones(), "green green yellow grey grey");

    // BombGame is tapped twice, which picks it and drops it again. The rest keep the order of
    // their taps, joined by a dot.
    for (const char* target : {"#MonsterGame", "#BombGame", "#MathGame", "#BombGame", "CREATE"}) Tap(target);
    const GameContainer& room = backEnd->created.at(0);
    EXPECT_EQ(room.gameString, "MonsterGame.MathGame");
    EXPECT_EQ(room.maxPlayers, 4);
    EXPECT_EQ(Room().roomType, RoomType::SELECT_GAME);
    // The event has short names of its own; MonsterGame is counted as squid here.
    EXPECT_EQ(logged["create_room_click"].back().Dump(), R"({"4p":1,"squid":1,"math":1})");
}

TEST_F(RoomScreens, ACodeOpensALockedRoomAndEveryMissIsTold) {
    // Saved straight into the database, with both a code and a password, so there is a locked room
    // to be found.
    RoomDatabase::SaveGameContainer({.roomName = "Den", .roomCode = "ABCDEF", .password = "sesame"}, "", 7777, "");
    const auto enter = [&](const char* code) {
        Type("#JoinWithCodePopup/Code", code);
        Tap("ENTER");
    };
    Tap("#JoinWithCode");
    EXPECT_FALSE(TapTarget("ENTER"));
    // The first looks like a code but belongs to no room, the second is no code at all; both must
    // end in the same message.
    for (const char* code : {"NNNNNN", "../a"}) {
        enter(code);
        EXPECT_TRUE(Shows("Room does not exist")) << code;
        Tap("OK");
        EXPECT_TRUE(FindTarget("#JoinWithCodePopup/Code")->Require<TextInput>().HasFocus()) << "for the next try";
        EXPECT_FALSE(TapTarget("ENTER")) << "the field is empty again";
    }
    enter("abcdef");
    // The code was typed in small letters and is matched in capitals. The credential is the code,
    // not the password sesame, which is how a code opens a locked room.
    EXPECT_THAT(backEnd->joined, ElementsAre("Den:ABCDEF"));

    NotificationController::Instance()->Hide();
    // A paused server gives no answer, so this lookup has to end in an error by itself, within 15
    // seconds.
    server.Device().Pause();
    enter("BCDEFG");
    EXPECT_TRUE(cluster.RunUntil([] { return Shows("Connection error, please try again!"); }, 15));
}

TEST_F(RoomScreens, NothingIsJoinedWithoutEnergyOrMadeDuringMaintenance) {
    List({{Listed("Yard", 2)}});
    Tap("#NewRoom");
    // The popup is already open when maintenance begins, so the check has to be made on CREATE and
    // not just on opening.
    RemoteConfigSDK::Data().is_maintaing = true;
    Tap("CREATE");
    Tap("OK");
    Tap("#CreateRoomPopup/Close");
    Player().SetCurrStamina(0);
    Tap("JOIN");
    EXPECT_THAT(backEnd->created, IsEmpty());
    EXPECT_THAT(backEnd->joined, IsEmpty());
}

}  // namespace
}  // namespace game::frontend

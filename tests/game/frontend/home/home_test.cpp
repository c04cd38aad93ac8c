/*
 * Walks through the home screen as a player would, tapping targets and reading what is shown.
 * Tests start after StartUp has reached home, then change the player's records, the configuration
 * or the network directly and often reload the scene with ComeHomeAgain so that it picks up the
 * change. The account tests add a test server, connected before start-up, and go through the forms
 * for making an account.
 */
#include "front_door.h"
#include "game/data/account/authentication_manager.h"
#include "game/data/config/remote_config_sdk.h"
#include "game/data/local/core_data.h"
#include "game/frontend/account/rename_popup.h"
#include "platform/engine/application.h"
#include "platform/engine/visuals/camera.h"
#include "platform/ui/input.h"
#include "platform/ui/rect.h"
#include "platform/ui/text_input.h"
#include "support/test_cloud.h"

namespace game::frontend {
namespace {

class Home : public FrontDoorTest {
protected:
    void SetUp() override { StartUp(); }

    void PressBack() {
        Input::Instance().TapKey(Key::Escape);
        cluster.Run(0.3);
    }

    // As if a guest with 50 coins had just signed in to an account, which `fill` sets up.
    void LinkTo(const std::function<void()>& fill) {
        // Fresh records on both sides keep one case from leaking into the next. The guest's 50
        // coins go into the backup, while `fill` changes the account's own records.
        Player().playerData = std::make_shared<PlayerData>();
        Player().playerUnlockedDatas = std::make_shared<PlayerUnlockedDatas>();
        Player().backupGuestPlayerData = std::make_shared<PlayerData>();
        Player().backupGuestPlayerUnlockedDatas = std::make_shared<PlayerUnlockedDatas>();
        Player().backupGuestPlayerData->currencyData.coin = 50;
        fill();
        // Set before the reload, because the home scene acts on it as it opens.
        AuthenticationManager::Instance().IsCheckLinkingAcc = true;
        ComeHomeAgain();
    }
};

TEST_F(Home, ANewPlayerIsNamedOnceAndTheBarFollowsTheRecords) {
    const std::string given = Player().DisplayName();
    EXPECT_NE(given, "PlayerName");
    Player().AddCrown(77);
    ComeHomeAgain();
    EXPECT_TRUE(Shows(given));
    EXPECT_TRUE(Shows("77"));

    Player().AddCoin(9000);
    Tap(given);
    FindComponent<RenamePopup>()->nameInputField->text = "Pip";
    Tap("#Confirm");
    EXPECT_TRUE(Shows("Pip"));
    // The balance is read after the rename, so the bar must match whatever coins are left then.
    EXPECT_TRUE(Shows(std::to_string(Player().GetCurrCoin())));
}

// In a window wider than a phone, the buttons down the sides stay in line with the top bar's.
TEST_F(Home, TheSideButtonsFollowTheTopBarToTheWindowsSides) {
    for (const Vec2 window : {Vec2(1080, 2100), Vec2(3733, 2100)}) {
        SCOPED_TRACE(window.x);
        Screen::Instance().size = window;
        cluster.Run(0.1);
        const auto x = [](std::string_view target) { return ScreenCenter(*FindTarget(target)).x; };
        EXPECT_NEAR(x("#Gifts"), x("#Ranking"), 20);
        // The skin shop mirrors the ranking button: if that one is centred at 100 in the 3733
        // window, the shop must be within 20 of 3633.
        EXPECT_NEAR(x("#SkinShop"), window.x - x("#Ranking"), 20);
    }
}

TEST_F(Home, SaysOnceWhyThePlayerIsBack) {
    using enum BackToHomeReason;
    const std::pair<BackToHomeReason, const char*> notices[] = {
        {UNKNOW, "You were disconnected from the game. Check your internet connection!"},
        {NOT_ENOUGH_STAMINA, "Not Enough Energy"},
        {CANT_CONNECT_TO_ROOM, "This room have already playing!"},
        {STUCK_BLUE_SCREEN, "PLEASE WAIT..."},
    };
    for (const auto& [reason, notice] : notices) {
        VadedNetworkManager::Instance()->backToHomeReason = reason;
        ComeHomeAgain();
        EXPECT_TRUE(Shows(notice)) << notice;
        // The second visit sets no new reason, so the notice must have been used up by the first.
        ComeHomeAgain();
        EXPECT_FALSE(Shows(notice)) << notice;
    }
}

TEST_F(Home, OnePressOfBackHasOneEffect) {
    Tap("#PickGames");
    EXPECT_TRUE(Shows("20/20"));
    EXPECT_FALSE(Shows("#Settings"));
    Tap("#Create");
    // The first press closes only the popup, the second only the panel, and the third, with
    // nothing left open, asks about quitting. Each check would fail if one press did the work of
    // two.
    PressBack();
    EXPECT_TRUE(Shows("#SinglePlayerPanel")) << "a popup keeps the panel under it";

    cluster.Run(1);
    PressBack();
    EXPECT_TRUE(Shows("#Settings"));
    EXPECT_FALSE(Shows("Do you want to quit?"));
    PressBack();
    EXPECT_TRUE(Shows("Do you want to quit?"));
}

TEST_F(Home, TheGateNamesTheFirstThingInTheWay) {
    const char* maintenance = "Server is maintaining, please try again later!";
    // Obstacles pile up, since none is lifted before the next is added, and each new notice must
    // win over the older ones. This fixes the order of the gate: network first, then server, then
    // energy. The third entry resets the configuration so that the maintenance flag is tested
    // without the version limit, which shows the same notice.
    const std::pair<std::function<void()>, const char*> obstacles[] = {
        {[] { Player().SetCurrStamina(1); }, "Not Enough Energy"},
        {[] { RemoteConfigSDK::Data().min_version_support = "9.0.0"; }, maintenance},
        {[] { RemoteConfigSDK::Data() = {}, RemoteConfigSDK::Data().is_maintaing = true; }, maintenance},
        {[] { Application::Instance().reachability = Reachability::NotReachable; }, "Network connection not found!!"},
    };
    for (const auto& [add, notice] : obstacles) {
        add();
        Tap("#Play");
        EXPECT_TRUE(Shows(notice)) << notice;
        ComeHomeAgain();
    }
    EXPECT_FALSE(logged.contains("qg_request_success"));

    // All the obstacles are still in place here, with energy at 1, so training gets through where
    // play was refused.
    Tap("#Training");
    EXPECT_TRUE(Reaches(SceneName::ROOM_SCENE)) << "training needs one point of energy, and nothing else";
}

TEST_F(Home, AGuestsProgressReplacesOnlyAnEmptyAccountUnasked) {
    // Nothing is added to the account, so the guest's 50 coins move over without a question.
    LinkTo([] {});
    EXPECT_FALSE(Shows("Okay"));
    EXPECT_EQ(Player().GetCurrCoin(), 50);

    // Any one of these makes the account worth asking about. "Okay" keeps the account, which holds
    // fewer than 50 coins, and "Cancel" brings the guest's 50 back.
    const std::function<void()> belongings[] = {
        [] { Player().playerData->currencyData.coin = 1; },
        [] { Player().playerData->currencyData.diamon = 1; },
        [] { Player().playerData->playerProgressData.crown = 1; },
        [] { Player().playerUnlockedDatas->UnlockSkin("102"); },
        [] { Player().playerUnlockedDatas->UnlockAvatar(AvatarId::AVATAR_C); },
        [] { Player().playerUnlockedDatas->UnlockEmotion("EMO_DEVIL"); },
    };
    for (const auto& belonging : belongings) {
        LinkTo(belonging);
        Tap("Okay");
        EXPECT_LT(Player().GetCurrCoin(), 50);
    }

    LinkTo(belongings[0]);
    Tap("Cancel");
    EXPECT_EQ(Player().GetCurrCoin(), 50);
}

TEST_F(Home, TheDevelopersKeysNeedTheDebugFlag) {
    // T stays held through both rounds while R is tapped in each. The round without the flag comes
    // first, as a popup opened earlier would still be found.
    Input::Instance().PressKey(Key::T);
    for (const bool isDebug : {false, true}) {
        CoreData::Instance().globalData.isDebug = isDebug;
        Input::Instance().TapKey(Key::R);
        cluster.Run(0.1);
        EXPECT_EQ(static_cast<bool>(FindComponent<CreateNamePopup>()), isDebug);
    }
}

// A newcomer who makes an account from the settings, on the game's own server.
class NewAccount : public FrontDoorTest {
protected:
    void SetUp() override {
        // Connected before start-up, so the phone has its server from the first scene on.
        server.Connect(phone);
        StartUp();
    }

    // Built on the base's cluster and, as a member of the derived class, destroyed before it.
    support::TestCloud server{cluster};
};

// The name typed for an account is the player's name, as a provider's display name would be, in the length that a
// name may have. Only a guest is named at random.
TEST_F(NewAccount, IsNamedAsThePlayerTypedIt) {
    EXPECT_EQ(Player().playerData->renameTimeCount, 1) << "the guest is named";
    // The second name has 17 characters and is shown cut to its first 12, while the five of
    // "anna7" fit unchanged.
    const struct {
        const char* button;
        const char* typed;
        const char* shown;
    } accounts[] = {{"GAME ACCOUNT", "anna7", "anna7"}, {"SOCIAL ACCOUNT", "ben7_of_the_hills", "ben7_of_the_"}};
    for (const auto& [button, typed, shown] : accounts) {
        SCOPED_TRACE(typed);
        Tap("#Items/Settings");
        Tap(button);
        Tap("#Switch");
        for (const char* field : {"#Name", "#Password", "#Repeat"})
            FindTarget(field)->Require<TextInput>().text = field == std::string_view("#Name") ? typed : "correct horse";
        Tap("CREATE ACCOUNT");
        // Creating the account takes time on the server, so the test waits for the guest state to
        // end before it reloads home.
        ASSERT_TRUE(cluster.RunUntil([] { return !AuthenticationManager::Instance().IsGuest(); }));
        ComeHomeAgain();
        if (Shows("DAILY GIFTS")) Tap("#Window/Close");
        EXPECT_EQ(FindTarget("#Profile/Plate/Name")->Require<Text>().text, shown);
        EXPECT_EQ(Player().DisplayName(), shown);
        // The typed name counts as the first naming, just as the guest's random one did, so the
        // count is 1 and not 2.
        EXPECT_EQ(Player().playerData->renameTimeCount, 1);
        // Leaves the account so that the next round can open the settings and make another.
        AuthenticationManager::Instance().SignOut(false);
        ComeHomeAgain();
    }
}

}  // namespace
}  // namespace game::frontend

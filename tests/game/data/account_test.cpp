/*
 * Checks how a player's progress moves between a phone's files, the server and the accounts signed
 * in on it. Each test starts one or two phones against the same server, changes something, lets it
 * settle and then restarts, switches phone or cuts the connection to see which copy wins. Expected
 * values come from both sides: what the player object shows and what the server or the local file
 * holds. Settling matters, as a change may not have reached the server before it. The coin amounts
 * differ so that a wrong source shows in the number.
 */
#include "game/data/cloud/firebase_sdk.h"
#include "game/data/local/core_data.h"
#include "game/data/local/file_helper.h"
#include "game/kit/loading_events.h"
#include "phone.h"

namespace game::data {
namespace {

constexpr char kSignedInElsewhere[] = "Your account has been logged in on another device!";
constexpr char kSwitchQuestion[] = "This account is already exists. Do you want to switch to this account?";

class Account : public PhoneTest {
protected:
    static std::string PlayerPath(const std::string& id) { return "userDatas/usersActiveData/" + id; }
    static std::string UnlockPath(const std::string& id) { return "userDatas/usersUnlockedDatas/" + id; }

    // Asks the server directly, past anything the phone holds in memory or on file.
    Json StoredCoins(const std::string& id) const { return server.Read(PlayerPath(id) + "/currencyData/coin"); }

    // Leaves `which` signed in to Ana's account, which has 70 coins, and returns its id.
    std::string StartAna(Phone& which) {
        Start(which);
        SignIn("Ana");
        Player().AddCoin(70);
        Settle();
        return Player().userId();
    }

    // Leaves the phone with an anonymous user who has 30 coins. Start-up would turn such a user into a guest, so this
    // one is signed in behind its back.
    std::string StartAnonymous() {
        Start(phone);
        cloud::Auth::Instance().onStateChanged.Unsubscribe(&Authentication());
        const std::string id = Await(cloud::Auth::Instance().SignInAnonymously())->id;
        Await(cloud::Auth::Instance().SetDisplayName("Oldie"));
        // The handler that would react to the sign-in is gone, so its work is done by hand. The
        // name is set before that, and the account is no longer marked as a guest's.
        Authentication().IsPlayAsGuest = false;
        Authentication().OnLoggedIn();
        Settle();
        Player().AddCoin(30);
        Settle();
        return id;
    }
};

TEST_F(Account, StartUpReportsTwoStepsForAGuestAndForARestoredSignIn) {
    int steps = 0;
    for (const bool signedIn : {false, true}) {
        if (signedIn) SignIn("Ana");
        Boot(phone);
        // Signing in and booting may add steps through the subscription of the round before, so
        // the count starts again here.
        steps = 0;
        LoadingEvents::Instance().onCompleteStep.Subscribe(this, [&] { ++steps; });
        StartDataServices(DataRole::Player);
        Settle();
        EXPECT_EQ(steps, 2);
        // The second round signs in before the boot and not after it, so the account must be
        // restored by the start-up itself.
        EXPECT_EQ(Authentication().IsGuest(), !signedIn);
        EXPECT_FALSE(Authentication().IsCheckLinkingAcc);
    }
}

TEST_F(Account, ProgressFollowsThePlayerToASecondDeviceAndTheFirstIsSignedOut) {
    Start(phone);
    // These five coins belong to the guest. They must come back untouched when Ana's account is
    // signed out further down.
    Player().AddCoin(5);
    StartAna(phone);
    Player().UnlockSkin("12");
    Settle();
    EXPECT_FALSE(Shows(kSignedInElsewhere));

    Start(otherPhone);
    SignIn("Ana");
    EXPECT_EQ(Player().GetCurrCoin(), 70);
    EXPECT_TRUE(Player().IsUnlockSkin("12"));
    EXPECT_EQ(Player().DisplayName(), "Ana");
    EXPECT_FALSE(Shows(kSignedInElsewhere));

    // The first phone learns of the other sign-in once it is in use again.
    Use(phone);
    EXPECT_TRUE(Shows(kSignedInElsewhere));
    Tap("QUIT");
    EXPECT_TRUE(Authentication().IsGuest());
    EXPECT_EQ(Player().GetCurrCoin(), 5);

    SignIn("Ana");
    EXPECT_EQ(Player().GetCurrCoin(), 70);
    EXPECT_FALSE(Shows(kSignedInElsewhere));
}

TEST_F(Account, TheDevicesLooksAndUnlockFileAreUsedAfterARestart) {
    const std::string id = StartAna(phone);
    Player().UnlockSkin("12");
    Player().WatchAdsToGetSkin("13");
    Player().SavePlayerAvatarData("AVATAR_B");
    Settle();
    // The server now disagrees with the phone. After the restart the avatar is still the phone's
    // B, but the coins are the server's 99.
    server.Write(PlayerPath(id) + "/avatarID", "AVATAR_C");
    server.Write(PlayerPath(id) + "/currencyData/coin", 99);
    server.Write("inviteData/" + id + "/roomData", Json::Members{{"roomCode", "ABCDEF"}});

    Start(phone);
    EXPECT_EQ(Player().GetAvatarID(), "AVATAR_B");
    EXPECT_TRUE(Player().IsSelectedSkin("12"));
    EXPECT_EQ(Player().GetCurrCoin(), 99);
    EXPECT_EQ(CoreData::Instance().localPlayerUnlockedDatas->GetCountAdsSkin("13"), 1);
    // An invitation left over from before the restart is cleared away.
    EXPECT_TRUE(server.Read("inviteData/" + id).IsNull());
}

TEST_F(Account, AGuestCanKeepEitherSidesProgress) {
    // The server's side is kept first, while the new account still has 0 coins. The other way
    // round, the guest's 5 would already be stored there.
    for (const bool keepGuest : {false, true}) {
        Start(phone);
        Player().SetCurrCoin(5);
        // Has to come before the sign-in, which puts the account's data in place of the guest's.
        Player().BackUpGuestData();
        SignIn("Ana");
        EXPECT_TRUE(Authentication().IsCheckLinkingAcc);
        keepGuest ? Player().TakePlayerDataFromGuestData() : Player().TakePlayerDataFromOnline();
        Settle();
        EXPECT_EQ(StoredCoins(Player().userId()), Json(keepGuest ? 5 : 0));
        Authentication().SignOut(false);
        Settle();
    }
}

TEST_F(Account, AFailedReadWritesNothingAndIsRetriedWhenTheServerIsBack) {
    const std::string id = StartAna(otherPhone);
    Start(phone);
    // Cuts the connection as soon as the sign-in is known, so the account is accepted but its data
    // cannot be read.
    cloud::Auth::Instance().onStateChanged.Subscribe(this, [this] { phone.device->PullCable(); });
    SignIn("Ana");
    ASSERT_TRUE(cluster.RunUntil([] { return Shows("Network connection not found!!"); }));
    // These changes are made to a player that was never loaded. Saved, they would replace the real
    // record, so neither the file nor the server may receive them, and the coins are 70
    // afterwards, not 71.
    Player().AddCoin(1);
    Player().RemoveAds();
    EXPECT_FALSE(FileHelper::IsDataExists("PlayerData" + id.substr(0, 5)));

    phone.device->PlugCable();
    // Prompts the retry; after it the player loads without a new sign-in.
    FirebaseSDK::Instance().CheckNetworkConnection();
    ASSERT_TRUE(cluster.RunUntil([] { return Player().IsLoaded(); }));
    Settle();
    EXPECT_EQ(Player().GetCurrCoin(), 70);
    EXPECT_EQ(StoredCoins(id), Json(70));
}

TEST_F(Account, CoinsEarnedWhileTheServerIsDownReachItLater) {
    const std::string id = StartAna(phone);
    server.Kill();
    Start(phone);
    // With the server down, the player has to come from what the phone itself saved.
    ASSERT_TRUE(cluster.RunUntil([] { return Player().IsLoaded(); }, 9));
    Player().AddCoin(5);
    server.Restart();
    // The 5 coins are added to the 70 known offline, and the server gets the sum without a further
    // call from here.
    EXPECT_TRUE(cluster.RunUntil([&] { return StoredCoins(id) == Json(75); }));
}

TEST_F(Account, OneWithoutAnUnlockRecordIsResetOnlyOnce) {
    const std::string id = StartAna(phone);
    // Writing null removes the record. The next start takes the account for one to be reset and
    // sets its coins to 0.
    server.Write(UnlockPath(id), nullptr);
    Start(phone);
    EXPECT_EQ(Player().GetCurrCoin(), 0);
    Player().AddCoin(9);
    Settle();
    // The reset must have left an unlock record behind; otherwise this start would wipe the 9
    // coins too.
    Start(phone);
    EXPECT_EQ(Player().GetCurrCoin(), 9);
}

TEST_F(Account, AForcedSignOutDeletesItsRecordsEverywhere) {
    const std::string id = StartAna(phone);
    // Unlike a plain sign-out, passing true also removes both server records and the local file.
    Authentication().SignOut(true);
    Settle();
    EXPECT_TRUE(Authentication().IsGuest());
    EXPECT_TRUE(server.Read(PlayerPath(id)).IsNull());
    EXPECT_TRUE(server.Read(UnlockPath(id)).IsNull());
    EXPECT_FALSE(FileHelper::IsDataExists("PlayerData" + id.substr(0, 5)));
}

TEST_F(Account, AnAnonymousUserBecomesAGuestAtStartUp) {
    const std::string id = StartAnonymous();
    // A restart turns the anonymous user into a guest: coins and name move over, and the server's
    // copy is deleted.
    Start(phone);
    EXPECT_TRUE(Authentication().IsGuest());
    EXPECT_EQ(Player().GetCurrCoin(), 30);
    EXPECT_EQ(Player().DisplayName(), "Oldie");
    EXPECT_TRUE(server.Read(PlayerPath(id)).IsNull());
}

TEST_F(Account, LinkingANewAccountKeepsTheAnonymousUser) {
    const std::string id = StartAnonymous();
    SignIn("Ana");
    // The account is new to the server, so the user is upgraded in place: the id and the 30 coins
    // stay, but it is no longer anonymous.
    EXPECT_EQ(Player().userId(), id);
    EXPECT_FALSE(Authentication().CurrentUser()->IsAnonymous());
    EXPECT_EQ(StoredCoins(id), Json(30));
}

TEST_F(Account, SwitchingToAnExistingAccountDeletesTheAnonymousUserOnlyOnceItIsReached) {
    // The account has to exist already, made on another phone, or signing in would link it and ask
    // nothing.
    const std::string ana = StartAna(otherPhone);
    const std::string anonymous = StartAnonymous();
    const std::string anonymousFile = "PlayerData" + anonymous.substr(0, 5);
    SignIn("Ana");
    ASSERT_TRUE(Shows(kSwitchQuestion));
    // The switch is accepted while the server cannot be reached. It must fail without harm,
    // leaving the anonymous user signed in and its file in place.
    server.Kill();
    Tap("Okay");
    ASSERT_TRUE(cluster.RunUntil([] { return !Shows("PLEASE WAIT..."); }));
    EXPECT_EQ(Player().userId(), anonymous);
    EXPECT_TRUE(FileHelper::IsDataExists(anonymousFile));

    server.Restart();
    FirebaseSDK::Instance().CheckNetworkConnection();
    SignIn("Ana");
    Tap("Okay");
    EXPECT_EQ(Player().userId(), ana);
    EXPECT_EQ(Player().GetCurrCoin(), 70);
    // Ana's coins stay at 70; the anonymous user's 30 are neither added nor put in their place.
    EXPECT_EQ(StoredCoins(ana), Json(70));
    EXPECT_TRUE(server.Read(PlayerPath(anonymous)).IsNull());
    EXPECT_FALSE(FileHelper::IsDataExists(anonymousFile));
    EXPECT_FALSE(Shows("PLEASE WAIT..."));
}

}  // namespace
}  // namespace game::data

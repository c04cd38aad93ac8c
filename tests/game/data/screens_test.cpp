/*
 * Plays through the sign-in and rename screens as a player would and checks the messages, the
 * account and the balances that result. The fixture starts the phone as a guest before a test
 * begins. Tests then open a prompt or popup, fill its fields, tap targets by their text or name
 * and let simulated time pass. A message on screen has to be dismissed by its own button before a
 * test goes on.
 */
#include "game/frontend/account/login_screen.h"
#include "game/frontend/account/rename_popup.h"
#include "phone.h"
#include "platform/cloud/connection.h"
#include "platform/engine/application.h"
#include "platform/ui/input.h"

namespace game::data {
namespace {

class Screens : public PhoneTest {
protected:
    Screens() { Start(phone); }

    // Sets the text directly, without focus or key presses. The field must be on screen, as the
    // result of the search is used unchecked.
    static void Fill(std::string_view field, std::string text) {
        FindTarget(field)->Require<TextInput>().text = std::move(text);
    }

    void OpenPrompt() {
        Instantiate(RequireLoginPanel::Recipe()).Show();
        Settle();
    }

    // Does not close the popup: after a refused name it is still running, and the caller has to
    // hide it.
    void Rename(RenamePopup& popup, std::string name) {
        popup.Show();
        popup.nameInputField->text = std::move(name);
        Settle();
        EXPECT_TRUE(popup.nameInputField->HasFocus());
        Tap("#Confirm");
    }
};

TEST_F(Screens, AGuestCreatesAnAccountAndMendsMistakesOnTheWay) {
    Player().AddCoin(5);
    OpenPrompt();
    Tap("SOCIAL ACCOUNT");
    Fill("#Name", "Ana");
    Fill("#Password", kPassword);
    Tap("#Submit");
    // No such account exists yet, so logging in fails and the player remains a guest.
    EXPECT_TRUE(Authentication().IsGuest());

    // Turns the form into one that creates an account. The name and password typed before are
    // kept, so just the repeat is filled in.
    Tap("#Switch");
    Fill("#Repeat", "something else");
    Tap("CREATE ACCOUNT");
    EXPECT_TRUE(Shows("The two passwords are not the same."));
    Fill("#Repeat", kPassword);
    Tap("CREATE ACCOUNT");

    EXPECT_EQ(Player().DisplayName(), "Ana");
    EXPECT_EQ(Authentication().authType, AuthType::Facebook);
    // The guest's 5 coins are set aside in the backup when the account takes over.
    EXPECT_EQ(Player().backupGuestPlayerData->currencyData.coin, 5);
    EXPECT_THAT(VisibleTexts(), testing::IsEmpty());
    EXPECT_EQ(phone.device->Logged(kPassword), 0);
}

// What the player types, and the tokens that then speak for them, stay out of the phone's log and the back-end's,
// through a refusal, a save and a restart. The record keeps the account's name as the player's e-mail; the display
// name, which everybody sees, is only its first twelve letters.
TEST_F(Screens, ASignInLeavesNoEMailPasswordOrTokenInAnyLog) {
    // The display name is cut to "anaofthehill", so a log line that shows it does not match a
    // search for the whole name.
    constexpr char kName[] = "anaofthehills2026", kWrong[] = "wrong horse";
    const auto submit = [&](bool create, const char* password) {
        OpenPrompt();
        Tap("GAME ACCOUNT");
        // The switch comes first, because the repeat field belongs to the form for a new account.
        if (create) Tap("#Switch");
        Fill("#Name", kName);
        Fill("#Password", password);
        if (create) Fill("#Repeat", password);
        Tap(create ? "CREATE ACCOUNT" : "#Submit");
    };
    submit(true, kPassword);
    ASSERT_FALSE(Authentication().IsGuest());
    Player().AddCoin(5);
    Settle();
    // Taken before the restart and the sign-out, since the later sign-in is searched for with a
    // token of its own. An empty token would make the search below meaningless.
    const std::string first = cloud::Connection::Instance().Token();
    ASSERT_FALSE(first.empty());
    Start(phone);
    EXPECT_EQ(Player().email, kName);

    Authentication().SignOut(false);
    Settle();
    submit(false, kWrong);
    ASSERT_TRUE(Shows("Wrong name or password."));
    // The form keeps the name after a refusal, so the password alone is typed again.
    Fill("#Password", kPassword);
    Tap("#Submit");
    ASSERT_FALSE(Authentication().IsGuest());
    const std::string second = cloud::Connection::Instance().Token();

    // Goes through the devices of the whole cluster, so the server's log is searched as well as
    // the phone's.
    for (const net::Device& device : cluster.Devices()) {
        for (const std::string& secret :
             {std::string(kName), std::string(kPassword), std::string(kWrong), first, second}) {
            EXPECT_EQ(device.Logged(secret), 0) << device.Name() << " logs " << secret;
        }
    }
}

TEST_F(Screens, TheKeyboardAloneCreatesAnAccount) {
    OpenPrompt();
    Tap("GAME ACCOUNT");
    Tap("#Switch");
    Input& keyboard = Input::Instance();
    const auto enter = [&](std::string typed) {
        keyboard.Type(std::move(typed));
        keyboard.TapKey(Key::Enter);
        Settle();
    };
    // Enter moves on to the next field, and in the last one it submits. No field is tapped first,
    // so the form must open with the name in focus.
    for (const char* typed : {"Ana", kPassword, "something else"}) enter(typed);
    EXPECT_TRUE(Shows("The two passwords are not the same."));
    // Control with Backspace has to leave the repeat field empty and in focus, or the password
    // typed next would not match.
    keyboard.PressKey(Key::Control);
    keyboard.TapKey(Key::Backspace);
    keyboard.ReleaseKey(Key::Control);
    enter(kPassword);
    EXPECT_EQ(Player().DisplayName(), "Ana");
    EXPECT_FALSE(Authentication().IsGuest());
}

TEST_F(Screens, ASignInThatIsCancelledOrOutOfReachSaysSo) {
    OpenPrompt();
    Tap("GAME ACCOUNT");
    Tap("#AccountDialog/Close");
    EXPECT_TRUE(Shows("Fail to link account, please try again later!"));
    Tap("OK");

    server.Kill();
    Tap("GAME ACCOUNT");
    Fill("#Name", "Ana");
    Fill("#Password", kPassword);
    Tap("#Submit");
    // The failure may take longer than the one second of Settle, so this runs until the message
    // appears.
    EXPECT_TRUE(cluster.RunUntil([] { return Shows("Fail to link account, please try again later!"); }));
    EXPECT_TRUE(Authentication().IsGuest());
}

TEST_F(Screens, WithoutANetworkOnlyTheGuestButtonWorks) {
    Application::Instance().reachability = Reachability::NotReachable;
    int logins = 0;
    Authentication().OnLoggedIn.Subscribe(this, [&] { ++logins; });
    Instantiate(LoginScreen::Scene());
    Settle();
    for (const char* provider : {"GAME ACCOUNT", "SOCIAL ACCOUNT"}) {
        Tap(provider);
        EXPECT_TRUE(Shows("Network connection not found!!"));
        Tap("OK");
    }
    Tap("PLAY AS GUEST");
    // The button is gone after the first tap, so a second tap can't log in twice.
    EXPECT_FALSE(TapTarget("PLAY AS GUEST"));
    EXPECT_EQ(logins, 1);
}

TEST_F(Screens, ARefusedNameCostsNothing) {
    RenamePopup& popup = RenamePopup::Create();
    // The first rename costs 100, so 99 coins are one too few, and the other rows have enough to
    // rule out the price as the cause. The last column is the label of the message's button, which
    // is "Ok" in some and "OK" in others, and Tap goes by that text.
    const std::tuple<int, const char*, const char*, const char*> cases[] = {
        {100, "MrShItFace", "Your chosen name contains offensive words", "Ok"},
        {100, "Ana!", "Name must not contains special character!", "Ok"},
        {99, "Ana", "You cannot afford a new name yet.", "OK"},
        {100, " ", "Your name cannot be empty.", "OK"},
        {100, "PlayerName", "That is your name already.", "OK"},
    };
    for (const auto& [coins, name, complaint, button] : cases) {
        Player().SetCurrCoin(coins);
        Rename(popup, name);
        EXPECT_TRUE(Shows(complaint)) << name;
        Tap(button);
        EXPECT_TRUE(popup.IsRunning());
        popup.Hide();
        // The coins are set anew for each row, so this compares with the row's own amount.
        EXPECT_EQ(Player().GetCurrCoin(), coins);
        EXPECT_EQ(Player().DisplayName(), "PlayerName");
    }
}

TEST_F(Screens, EachRenameIsDearerAndIsPaidInTheCurrencyThatWasTested) {
    SignIn("Ana");
    // Added after the sign-in, so that the money belongs to the account and reaches the other
    // phone. The first rename takes all 100 coins, the second 150 of the 200 diamonds, and the
    // next would cost 200.
    Player().AddMultipleCurrency(100, 200, 0);
    RenamePopup& popup = RenamePopup::Create();
    Rename(popup, "Bea");
    popup.configs.currencyType = MoneyType::Gem;
    Rename(popup, "Cleo");
    EXPECT_THAT(VisibleTexts(), testing::IsEmpty());

    // A second phone has no local copy of this profile, so the name, balances and price it shows
    // came from the back-end.
    Start(otherPhone);
    SignIn("Ana");
    EXPECT_EQ(Player().DisplayName(), "Cleo");
    EXPECT_EQ(Player().GetCurrCoin(), 0);
    EXPECT_EQ(Player().GetCurrDiamon(), 50);
    EXPECT_EQ(RenamePopup::Create().GetCurrentPrice(), 200);
}

}  // namespace
}  // namespace game::data

/*
 * Walks through the pop-up panels that open when energy, coins or diamonds run short, by tapping
 * and pressing keys as a player would. The fixture starts the economy services before each test,
 * and a helper sets the three balances and then opens the energy panel. From there a payment, a
 * video or the back key leads on, and the tests compare the visible texts and the balances. The
 * last test stands alone and checks the animation that counts a currency up.
 */
#include "economy_fixture.h"
#include "game/data/local/core_data.h"
#include "game/meta/currency/currency_effect_manager.h"
#include "platform/ui/input.h"

namespace game::meta {
namespace {

class Panels : public EconomyTest {
protected:
    void SetUp() override { Start(); }

    static PopUpPanelsController& Opener() { return *PopUpPanelsController::Instance(); }

    // The balances are set before the panel opens, so that it comes up with the shortage already
    // in place.
    void RunOutOfEnergy(int coins, int diamonds) {
        Player().SetCurrStamina(3);
        Player().SetCurrCoin(coins);
        Player().SetCurrDiamon(diamonds);
        Opener().ActiveEnergyPanel(EnergyPanelState::NotEnoughEnergy);
        device.Run(0.4);
    }

    void Press(Key key) {
        Input::Instance().TapKey(key);
        device.Run(0.1);
    }
};

TEST_F(Panels, CoinsRefillTheEnergyAndThePanelFollows) {
    RunOutOfEnergy(45, 0);
    device.Run(1);
    // One point takes ten minutes, and a little over a second has passed since the energy fell
    // below its maximum.
    EXPECT_TRUE(Shows("09:59"));
    EXPECT_TRUE(Shows("3/20"));
    Tap("#Pay");
    // A refill costs 20 coins, so 45 become 25 while the energy goes from 3 to the full 20.
    EXPECT_EQ(Player().GetCurrCoin(), 25);
    EXPECT_TRUE(Shows("20/20"));
    EXPECT_TRUE(Shows("Max Energy"));
    EXPECT_FALSE(Shows("#CountDown"));

    // With 25 of 20 there is nothing to refill. Paying must neither take coins nor cut the energy
    // down to the maximum.
    Player().SetCurrStamina(25);
    Opener().ActiveEnergyPanel(EnergyPanelState::NotEnoughEnergy);
    Tap("#Pay");
    EXPECT_EQ(Player().GetCurrStamina(), 25);
    EXPECT_EQ(Player().GetCurrCoin(), 25);
}

TEST_F(Panels, EachShortfallLeadsToTheNextPanelAndVideosLeadBack) {
    // 19 coins are 1 short of the 20 for a refill, and 3 diamonds are 2 short of the 5 for an
    // exchange, which gives the two amounts shown below.
    RunOutOfEnergy(19, 3);
    Tap("#Pay");
    EXPECT_TRUE(Shows("You need 1 "));
    EXPECT_FALSE(Shows("#EnergyPanel"));
    Tap("Exchange with 5");
    EXPECT_TRUE(Shows("You need 2 "));

    Ads().showScript = {AdOutcome::Watched, AdOutcome::Watched};
    Tap("WATCH");
    EXPECT_FALSE(Opener().AnyPopUpActive());
    Player().onNotEnoughCoin(1);
    device.Run(0.4);
    Tap("Exchange with 5");
    Tap("WATCH");
    // The first video must have given 5 diamonds, since 3 plus 5 less the 5 exchanged leaves 3.
    // The exchange and the second video together add 550 coins.
    EXPECT_EQ(Player().GetCurrDiamon(), 3);
    EXPECT_EQ(Player().GetCurrCoin(), 19 + 500 + 50);
}

TEST_F(Panels, OnlyAVideoThatIsWatchedToItsEndGivesEnergy) {
    RunOutOfEnergy(0, 0);
    Tap("WATCH");
    device.Run(3);
    // Escape three seconds into the video must not earn the reward, and neither may the time that
    // follows.
    Press(Key::Escape);
    device.Run(5);
    // Each tap uses up one scripted outcome. If the button were missing, the script would never
    // empty, so the loop also ends on a fatal failure.
    Ads().showScript = {AdOutcome::Fails, AdOutcome::Throws, AdOutcome::ClosedEarly};
    while (!Ads().showScript.empty() && !HasFatalFailure()) Tap("WATCH");
    Ads().hasVideos = false;
    Tap("WATCH");
    EXPECT_TRUE(Shows("Reward video not available!"));
    Tap("Ok");
    EXPECT_EQ(Player().GetCurrStamina(), 3);

    Ads().hasVideos = true;
    Tap("WATCH");
    // Watched for its full length, the video gives 2 points, from 3 to 5, and closes the panel
    // along with the card.
    device.Run(cloud::AdService::kVideoSeconds);
    EXPECT_EQ(Player().GetCurrStamina(), 5);
    EXPECT_FALSE(Shows("#AdCard"));
    EXPECT_FALSE(Opener().AnyPopUpActive());
}

TEST_F(Panels, TheBackKeyClosesOneThingAtATime) {
    RunOutOfEnergy(0, 0);
    Player().onNotEnoughDiamon(4);
    // The notice opens on top of two other panels, and twice, to show that closing it by key does
    // not keep it from opening again.
    for (int time = 0; time < 2; ++time) {
        Opener().ActiveVideoUnavailablePanel("No video");
        device.Run(0.4);
        EXPECT_TRUE(Shows("No video"));
        Press(Key::Escape);
        EXPECT_FALSE(Shows("No video"));
    }
    // The panel opened last goes first. The second round begins by checking that the energy panel
    // survived the key press that closed the diamonds.
    for (const char* panel : {"#DiamondPanel", "#EnergyPanel"}) {
        EXPECT_TRUE(Shows(panel));
        Press(Key::Escape);
        EXPECT_FALSE(Shows(panel));
    }
}

TEST_F(Panels, TheTestFlightNeedsTheDebugFlag) {
    for (const bool isDebug : {false, true}) {
        CoreData::Instance().globalData.isDebug = isDebug;
        Press(Key::A);
        EXPECT_EQ(Shows("#CurrencyEffect/Counter"), isDebug);
    }
}

TEST(FlyIn, EndsOnTheExactAmountWhateverThePool) {
    // The gain decides how many icons are wanted and the pool limits them: 1000 asks for 20 but
    // gets 3 from a pool of 3. With an empty pool no icon flies, yet the counter must still end on
    // 207.
    const struct {
        int pool, gain, icons;
    } cases[] = {{20, 499, 10}, {20, 500, 15}, {20, 1000, 20}, {3, 1000, 3}, {0, 7, 0}};
    for (const auto& c : cases) {
        support::TestDevice device;
        Object& root = Instantiate(CurrencyEffectManager::Recipe(c.pool));
        auto& effect = root.Require<CurrencyEffectManager>();
        int completions = 0;
        effect.AddCurrencysEff(0, 1000, [&] { ++completions; });
        device.Run(0.5);
        // Starts while the first effect is still running. The icons are counted before time moves
        // on, so leftovers of the first would show.
        effect.AddCurrencysEff(200, c.gain, [&] { ++completions; });
        EXPECT_EQ(std::ssize(root.Find("Icons").GetComponentsInChildren<Image>()), c.icons);
        device.Run(2);
        EXPECT_EQ(completions, 2) << "the effect that was cut short completes too";
        EXPECT_EQ(root.Find<Text>("Counter/Label").text, std::to_string(200 + c.gain));
    }
}

}  // namespace
}  // namespace game::meta

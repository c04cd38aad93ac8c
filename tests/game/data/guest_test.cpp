/*
 * Checks the guest profile that a phone keeps in its own files: its defaults, saving, damage,
 * balances and purchases. The fixture opens a device on a temporary folder and waits until the
 * player is loaded. Restart replaces the device but keeps the folder, so what a test reads
 * afterwards has come from disk. Calls go through Player() afresh after a restart, because the app
 * behind it is a new one.
 */
#include <csignal>
#include <thread>

#include <gmock/gmock.h>
#include <sys/wait.h>
#include <unistd.h>

#include "game/data/config/remote_config_sdk.h"
#include "game/data/local/core_data.h"
#include "phone.h"
#include "platform/engine/files.h"
#include "platform/engine/preferences.h"

namespace game::data {
namespace {

using testing::ElementsAre;

// A phone with no back-end.
class Guest : public testing::Test, public Referable {
protected:
    Guest() { Restart(); }

    // The app is killed, not quit.
    void Restart() {
        device.reset();
        device.emplace(RuntimeOptions{.dataFolder = folder.Path()});
        StartDataServices(DataRole::Player);
        // A failed ASSERT leaves Restart but does not stop the test that called it.
        ASSERT_TRUE(device->RunUntil([] { return Player().IsLoaded(); }, 1));
    }

    // Declared before the device so that it is destroyed after it, and the files outlast the app
    // that uses them.
    support::TempFolder folder;
    std::optional<support::TestDevice> device;
};

TEST_F(Guest, StartsWithNoCoinsAndFullStamina) {
    EXPECT_TRUE(Authentication().IsGuest());
    EXPECT_EQ(Player().DisplayName(), "PlayerName");
    EXPECT_EQ(Preferences::Instance().GetString("CURR_USER_ID"), "Guest");
    // The exact text pins the names and order of the fields as well as the values.
    EXPECT_EQ(ToJson(Player().playerData->currencyData).Dump(), R"({"coin":0,"stamina":20,"diamon":0})");
    EXPECT_EQ(ToJson(*Player().playerUnlockedDatas).Dump(),
              R"({"characterUnlocked":["0"],"avatarUnlocked":["AVATAR_DEFAULT"]})");
    EXPECT_TRUE(Player().IsSelectedSkin("0"));
    // The files exist after the first load, before the test has changed anything. Two of them
    // carry the user id "Guest" in their names.
    for (const char* name : {"GlobalData", "PlayerDataGuest", "PlayerUnlockedDatasGuest"}) {
        EXPECT_TRUE(std::filesystem::exists(folder.Path() / (std::string(name) + ".data"))) << name;
    }
}

TEST_F(Guest, EachSavedChangeSurvivesARestart) {
    const ItemData bee("CHARACTER_BEE", "", 0, PriceType::COIN, ItemType::CHARACTER);
    const std::function<void()> changes[] = {
        [] { Player().AddMultipleCurrency(5, 6, 7); },
        [] { Player().MinusStamina(2); },
        [] { Player().AddCrown(3); },
        [] { Player().RemoveAds(); },
        [] { Player().UnlockSkinNotSelect("12"); },
        [&] { Player().UnlockCostume(bee); },
        [] { Player().SavePlayerAvatarData("AVATAR_B"); },
        [] { Player().SaveListEmotionsData({"EMO_OK"}); },
        [] { Authentication().UpdateUserProfile("Ana", true); },
    };
    const auto profile = [] {
        return ToJson(*Player().playerData).Dump() + ToJson(*Player().playerUnlockedDatas).Dump() +
               Player().DisplayName();
    };
    // The changes pile up, as the folder is not emptied between them. Comparing with the state
    // before guards against a change that does nothing and would pass the restart check for free.
    for (const auto& change : changes) {
        const std::string before = profile();
        change();
        const std::string after = profile();
        EXPECT_NE(after, before);
        Restart();
        EXPECT_EQ(profile(), after);
    }
}

TEST_F(Guest, ADamagedPlayerFileIsSetAsideAndCostsNothingElse) {
    Player().UnlockSkin("12");
    GlobalData& settings = CoreData::Instance().globalData;
    settings.IsSoundOn = false;
    settings.roundCount = 7;
    settings.Save();
    // Written after the last save, so that the bad text is what the next start finds.
    folder.Write("PlayerDataGuest.data", "not a record");

    Restart();
    EXPECT_EQ(Player().GetCurrStamina(), 20);
    EXPECT_TRUE(Player().IsUnlockSkin("12"));
    EXPECT_FALSE(CoreData::Instance().globalData.IsSoundOn);
    // The 7 was saved too, but the round count starts again at 0 with the app, unlike the sound
    // setting.
    EXPECT_EQ(CoreData::Instance().globalData.roundCount, 0);
    // Searches by content, since the test does not fix the name under which the damaged file is
    // kept.
    EXPECT_TRUE(std::ranges::any_of(std::filesystem::directory_iterator(folder.Path()),
                                    [](const auto& file) { return ReadFile(file.path()) == "not a record"; }));
}

TEST_F(Guest, AKillDuringASaveLeavesAWholeRecord) {
    for (int round = 0; round < 12; ++round) {
        const pid_t saver = fork();
        // Has to come before the kill: fork returns -1 on failure, and kill with -1 would signal
        // every process it may reach.
        ASSERT_GE(saver, 0);
        // NOLINTNEXTLINE(bugprone-infinite-loop): the child saves until it is killed
        while (saver == 0) Player().AddMultipleCurrency(1, 1, 0);
        // A random delay of up to 20 milliseconds lets the kill land at different points of a
        // save.
        std::this_thread::sleep_for(std::chrono::microseconds(Random::Range(0, 20'000)));
        kill(saver, SIGKILL);
        // Waits until the child is really gone, so that nothing writes to the file while it is
        // read.
        waitpid(saver, nullptr, 0);

        // Read from disk, because the child's changes never reach this process's memory. Coins and
        // diamonds rise together, so a record mixed from two saves would show unequal numbers. A
        // child killed before its first save leaves an older record, which is equal too.
        const auto record = PlayerData::LoadLocal();
        ASSERT_TRUE(record);
        EXPECT_EQ(record->currencyData.coin, record->currencyData.diamon);
    }
}

TEST_F(Guest, BalancesStopAtZeroAndNeverWrapAround) {
    Player().AddMultipleCurrency(3, INT_MAX, 0);
    // 3 less 5 stops at 0. The 10 diamonds added to INT_MAX change nothing, and 4 crowns less 10
    // give 0.
    Player().MinusCoin(5);
    Player().AddDiamon(10);
    Player().AddCrown(4);
    Player().AddCrown(-10);
    EXPECT_EQ(Player().GetCurrCoin(), 0);
    EXPECT_EQ(Player().GetCurrDiamon(), INT_MAX);
    EXPECT_EQ(Player().GetUserRankingDTO().crown, 0);
}

TEST_F(Guest, APurchaseIsPaidOnceOrNotAtAll) {
    std::vector<int> shortfalls;
    Player().onNotEnoughCoin.Subscribe(this, [&](int missing) { shortfalls.push_back(missing); });
    // Diamonds are noted as negative numbers, so one list tells both currencies apart: 120 less
    // 100 gives 20, and 5 less 4 gives -1.
    Player().onNotEnoughDiamon.Subscribe(this, [&](int missing) { shortfalls.push_back(-missing); });
    Player().AddMultipleCurrency(100, 4, 0);

    using enum ItemType;
    using enum PriceType;
    // Each row holds the item, whether it is bought and the coins left after it. The rows build on
    // each other, so their order matters: the bee is refused at first, then costs 30 of 100, and a
    // second try leaves the 70 alone. Refusals for reasons other than price report no shortfall.
    const std::tuple<ItemData, bool, int> purchases[] = {
        {{"CHARACTER_BEE", "", 120, COIN, CHARACTER}, false, 100},
        {{"CHARACTER_BEE", "", 5, DIAMON, CHARACTER}, false, 100},
        {{"CHARACTER_BEE", "", 1, VIDEO, CHARACTER}, false, 100},
        {{"CHARACTER_NOBODY", "", 1, COIN, CHARACTER}, false, 100},
        {{"AVATAR_B", "", 10, COIN, AVATAR}, false, 100},
        {{"EMO_CRY", "", 10, COIN, EMOTIONS}, false, 100},
        {{"CHARACTER_BEE", "", 30, COIN, CHARACTER}, true, 70},
        {{"CHARACTER_BEE", "", 30, COIN, CHARACTER}, false, 70},
        {{"CHARACTER_CAT", "", 30, FREE, CHARACTER}, true, 70},
        {{"EMO_OK", "", 20, COIN, EMOTIONS}, true, 50},
        {{"EMO_OK", "", 20, COIN, EMOTIONS}, false, 50},
    };
    for (const auto& [item, bought, coinsLeft] : purchases) {
        EXPECT_EQ(Player().TryUnlockAndSelect(item), bought) << item.id;
        EXPECT_EQ(Player().GetCurrCoin(), coinsLeft) << item.id;
    }
    EXPECT_THAT(shortfalls, ElementsAre(20, -1));
    Restart();
    EXPECT_TRUE(Player().IsUnlock({"EMO_OK", "", 20, COIN, EMOTIONS}));
}

TEST_F(Guest, RandomSkinsAreTheUnownedCharactersOfTheCatalogue) {
    int drawn = 0;
    // The limit of 100 ends the loop if the skins never run out. Asking first whether all are
    // unlocked avoids a draw with nothing left to give.
    for (; !Player().IsUnlockAllSkin() && drawn < 100; ++drawn) Player().UnlockCostume(Player().GetRandomSkin());
    // The catalogue's entries that are no Character are sold nowhere, so they are not given either.
    const auto outfits = RemoteConfigSDK::Parse<ShopData>(&RemoteConfigData::shop_data).shopCharacters;
    // Equal counts mean that no draw was wasted on a skin already owned.
    EXPECT_EQ(drawn, std::ranges::count_if(
                         outfits, [](const ItemData& outfit) { return ParseEnum<Character>(outfit.id).has_value(); }));
    EXPECT_FALSE(Player().IsUnlockSkin("CHARACTER_BUNNY"));
}

}  // namespace
}  // namespace game::data

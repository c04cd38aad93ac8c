#include <gmock/gmock.h>

#include "game/room/sequence/mini_game_manager.h"
#include "game/room/sequence/random_game_helper.h"
#include "game/room/state/room_additional_data.h"
#include "support/test_device.h"

namespace game::room {
namespace {

using enum GameEnum;
using testing::ElementsAre;
using testing::UnorderedElementsAre;

struct Sequence : support::DeviceTest {
    MiniGameManager& games = device.runtime.Provide<MiniGameManager>(std::vector<Game>{
        {.gameTitle = MonsterGame_Old, .gameScene = "MonsterGame_Old"},
        {.gameTitle = MonsterGame, .gameScene = "MonsterGame", .themeList = {{.gameScene = "MonsterGame_Snow"}}},
        {.gameTitle = MathGame, .gameScene = "MathGame"}});
    RandomGameHelper& helper = RandomGameHelper::Instance();
};

TEST_F(Sequence, ADrawnSeriesHasNoRepeatsAndNeverOpensCalmly) {
    int survivalOpeners = 0;
    for (int draw = 0; draw < 2000; ++draw) {
        const auto series = helper.ChooseRandomGameNewAlgorithm();
        ASSERT_THAT(series.size(), testing::AnyOf(3, 4));
        ASSERT_EQ(std::set(series.begin(), series.end()).size(), series.size());
        ASSERT_THAT(helper.listGameBoring, testing::Not(testing::Contains(series.front())));
        if (std::ranges::count(helper.listGameSurvival, series.front()) == 0) continue;
        ++survivalOpeners;
        ASSERT_EQ(series.back(), DiBombGame);
    }
    EXPECT_NEAR(survivalOpeners, 200, 40);
}

TEST_F(Sequence, OnlyWhatTheCatalogueHasIsPlayed) {
    std::set<std::string> drawn;
    for (int draw = 0; draw < 200; ++draw) {
        const auto scenes = helper.ChooseRandomGameOnline();
        ASSERT_FALSE(scenes.empty());
        drawn.insert(scenes.begin(), scenes.end());
    }
    EXPECT_THAT(drawn, UnorderedElementsAre("MonsterGame_Old", "MonsterGame_Snow", "MathGame"));
    EXPECT_THAT(games.KnownScenes({"MonsterGame", "Zombie", "", "Math"}), ElementsAre("MonsterGame", "MathGame"));
    EXPECT_EQ(games.GetListGameForRoom(6).size(), 3u);
}

TEST_F(Sequence, PlayingAGameMovesItsWeightToTheOthers) {
    GamePointManager::Instance().PlayGame(MathGame);
    EXPECT_EQ(GamePointManager::Instance().GetDictGamesPoint(),
              (GameWeights{{MonsterGame_Old, 110}, {MonsterGame, 110}, {MathGame, 80}}));
    EXPECT_THAT(helper.ChooseRandomGame({{MathGame, -20}, {MonsterGame, 5}}), ElementsAre(MonsterGame, MathGame));
}

TEST(RoomStatus, SurvivesDotsInNamesAndRefusesWhatIsNoStatus) {
    const std::string text = RoomAdditionalData{2, 3, "Mr. X", "100", "Waiting"}.ConvertToString();
    EXPECT_EQ(text, "NUMPLAYER.2.NUMBOT.3.HOSTNAME.Mr_ X.HOSTCOSTUMEJSON.100.RoomStatus.Waiting");
    EXPECT_EQ(RoomAdditionalData::ParseRoomAdditionalData(text), (RoomAdditionalData{2, 3, "Mr_ X", "100", "Waiting"}));
    EXPECT_FALSE(RoomAdditionalData::ParseRoomAdditionalData("NUMPLAYER.2"));
    EXPECT_FALSE(RoomAdditionalData::ParseRoomAdditionalData("a.two.b.3.c.d.e.f.g.h"));
}

}  // namespace
}  // namespace game::room

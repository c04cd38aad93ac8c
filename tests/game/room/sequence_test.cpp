/*
 * Draws game series many times and checks their shape, their frequency and the scenes they lead
 * to, then checks the text form of a room's status. The draws go through a shared
 * RandomGameHelper, which sees the MiniGameManager that the fixture provided on its device. A
 * small catalogue of three games shows how missing games and weights are handled. The whole
 * catalogue, run over several seeds, has each drawn series sorted into one shape and the counts
 * compared with the expected shares.
 */
#include <gmock/gmock.h>

#include "app/catalogue.h"
#include "game/room/sequence/mini_game_manager.h"
#include "game/room/sequence/random_game_helper.h"
#include "game/room/state/room_additional_data.h"
#include "support/test_device.h"

namespace game::room {
namespace {

using enum GameEnum;
using testing::ElementsAre;
using testing::UnorderedElementsAre;

// The members depend on their order: the device of the base comes first, then the catalogue, then
// the helper that draws. MonsterGame is the one game here with a theme, whose scene differs from
// its own.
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
        // A survival game in front marks a survival series, which must also close with DiBombGame.
        // The other series are done with at this point.
        if (std::ranges::count(helper.listGameSurvival, series.front()) == 0) continue;
        ++survivalOpeners;
        ASSERT_EQ(series.back(), DiBombGame);
    }
    // About a tenth of the 2000 draws should open with survival, so 200. The margin of 40 is about
    // three standard deviations (the root of 2000 * 0.1 * 0.9 is 13.4).
    EXPECT_NEAR(survivalOpeners, 200, 40);
}

TEST_F(Sequence, OnlyWhatTheCatalogueHasIsPlayed) {
    std::set<std::string> drawn;
    for (int draw = 0; draw < 200; ++draw) {
        const auto scenes = helper.ChooseRandomGameOnline();
        ASSERT_FALSE(scenes.empty());
        drawn.insert(scenes.begin(), scenes.end());
    }
    // MonsterGame turns up by the scene of its theme, MonsterGame_Snow, and not by its own.
    EXPECT_THAT(drawn, UnorderedElementsAre("MonsterGame_Old", "MonsterGame_Snow", "MathGame"));
    // Unknown and empty names are dropped, while "Math" still finds MathGame. The answer keeps the
    // order of the names asked for.
    EXPECT_THAT(games.KnownScenes({"MonsterGame", "Zombie", "", "Math"}), ElementsAre("MonsterGame", "MathGame"));
    EXPECT_EQ(games.GetListGameForRoom(6).size(), 3u);
}

TEST_F(Sequence, PlayingAGameMovesItsWeightToTheOthers) {
    GamePointManager::Instance().PlayGame(MathGame);
    // The weights still add up to 300: the 20 that the played game falls short of 100 is shared by
    // the other two, 10 each.
    EXPECT_EQ(GamePointManager::Instance().GetDictGamesPoint(),
              (GameWeights{{MonsterGame_Old, 110}, {MonsterGame, 110}, {MathGame, 80}}));
    // A negative weight doesn't drop a game, it puts it behind those with a positive one.
    EXPECT_THAT(helper.ChooseRandomGame({{MathGame, -20}, {MonsterGame, 5}}), ElementsAre(MonsterGame, MathGame));
}

// The shapes that a drawn series takes, with how often each is drawn.
enum class Shape { Survival, RacingOpener, ThreeGames, RacesWithCalmGame, Races, RacesWithSurvivalGame };

// The set drops duplicates, so equal sizes mean no game occurs twice. `games` may be shorter than
// `list`, and an empty one passes, so callers check the length themselves.
bool AllDistinctAndIn(const RandomGameHelper::Games& games, const RandomGameHelper::Games& list) {
    return std::set(games.begin(), games.end()).size() == games.size() &&
           std::ranges::all_of(games, [&](GameEnum game) { return std::ranges::count(list, game) > 0; });
}

// The games of `series` but the one at `place`.
RandomGameHelper::Games Besides(RandomGameHelper::Games series, std::size_t place) {
    // `series` is a copy, so the caller's stays whole. `place` must be below its size, since
    // erasing at the end is undefined.
    series.erase(series.begin() + static_cast<long>(place));
    return series;
}

// Nothing for a series of no shape that may be drawn.
std::optional<Shape> ShapeOf(const RandomGameHelper::Games& series, const RandomGameHelper& lists) {
    const auto& survival = lists.listGameSurvival;
    const auto& racing = lists.listGameRacing;
    // Compared as a set with the current survival list, because the draw is free to reorder it.
    // Only the last place is fixed.
    if (series.size() == survival.size() && AllDistinctAndIn(series, survival) && series.back() == DiBombGame)
        return Shape::Survival;
    const bool opens = !series.empty() && std::ranges::count(lists.listGameRacing4Game, series.front()) > 0;
    const RandomGameHelper::Games rest = opens ? Besides(series, 0) : RandomGameHelper::Games{};
    // DiBombGame is third unless it was the survival game that the opener replaced.
    if (opens && rest.size() == survival.size() - 1 && AllDistinctAndIn(rest, survival))
        return std::ranges::count(rest, DiBombGame) == 0 || series[2] == DiBombGame ? std::optional(Shape::RacingOpener)
                                                                                    : std::nullopt;
    // The calm game and the survival game may come in either order after the opener.
    if (opens && series.size() == 3 &&
        ((lists.IsBoringGame(series[1]) && lists.IsSurvivalGame(series[2])) ||
         (lists.IsSurvivalGame(series[1]) && lists.IsBoringGame(series[2]))))
        return Shape::ThreeGames;
    // The shapes left are all as long as the racing list, so the lookups below stay in range as
    // long as that list has three games or more.
    if (series.size() != racing.size()) return std::nullopt;
    if (std::ranges::is_permutation(series, racing)) return Shape::Races;
    // One race may have been replaced, in the second or third place. Taking out the right place
    // leaves only distinct races, and the game taken out then tells which shape it is. A repeated
    // race is neither calm nor survival, so it ends as no shape.
    for (const std::size_t place : {1, 2}) {
        if (!AllDistinctAndIn(Besides(series, place), racing)) continue;
        if (lists.IsBoringGame(series[place])) return Shape::RacesWithCalmGame;
        if (lists.IsSurvivalGame(series[place])) return Shape::RacesWithSurvivalGame;
    }
    return std::nullopt;
}

// With every mode of the game, over several seeds.
class WholeCatalogue : public testing::TestWithParam<std::uint64_t> {
protected:
    // Declared first because the catalogue is provided on this device. The seed makes a failing
    // run repeatable.
    support::TestDevice device{{.seed = GetParam()}};
    MiniGameManager& games = device.runtime.Provide<MiniGameManager>(app::MiniGames());
    RandomGameHelper& helper = RandomGameHelper::Instance();
};

TEST_P(WholeCatalogue, DrawsEveryModeInTheShapesOfASeriesAsOftenAsEachShouldBe) {
    for (const auto* list : {&helper.listGameSurvival, &helper.listGameRacing, &helper.listGameBoring}) {
        for (const GameEnum game : *list) EXPECT_TRUE(games.FindGameConfig(game)) << EnumName(game);
    }
    // ShapeOf reads the third game of a series as long as this list.
    ASSERT_GE(helper.listGameRacing.size(), 3u);
    const RandomGameHelper::Games survival = helper.listGameSurvival;

    constexpr int kDraws = 20000;
    std::map<Shape, int> shapes;
    for (int draw = 0; draw < kDraws; ++draw) {
        const RandomGameHelper::Games series = helper.ChooseRandomGameNewAlgorithm();
        const std::optional<Shape> shape = ShapeOf(series, helper);
        const auto name = [](GameEnum game) { return EnumName(game); };
        ASSERT_TRUE(shape) << fmt::format("{}", fmt::join(series | std::views::transform(name), ", "));
        ++shapes[*shape];
    }
    // A survival series shuffles the survival list, and keeps its games.
    EXPECT_TRUE(std::ranges::is_permutation(helper.listGameSurvival, survival));
    // r below 0.1 or 0.2; then a calm game with a of 0.3, and a survival game with c of 0.5 or b of 0.33.
    const std::map<Shape, double> expected{{Shape::Survival, 0.1},
                                           {Shape::RacingOpener, 0.1},
                                           {Shape::ThreeGames, 0.8 * 0.3 * 0.5},
                                           {Shape::RacesWithCalmGame, 0.8 * 0.3 * 0.5},
                                           {Shape::Races, 0.8 * 0.7 * 0.33},
                                           {Shape::RacesWithSurvivalGame, 0.8 * 0.7 * 0.67}};
    // The shares add up to 1, and each may be off by 0.02 of the draws, which is 400. Races, for
    // example, has 0.8 * 0.7 * 0.33 = 0.1848, so 3696 of 20000. A shape that was not drawn reads
    // as 0 from the map and fails, since the smallest share expects 2000.
    for (const auto& [shape, share] : expected) {
        EXPECT_NEAR(shapes[shape], share * kDraws, 0.02 * kDraws) << static_cast<int>(shape);
    }

    // Every mode is played in some series, each game of a series by one of its scenes.
    std::set<std::string> modes;
    // Each scene is traced back to its game and counted by asset folder, so games that share a
    // folder count as one mode.
    for (int draw = 0; draw < 500; ++draw) {
        for (const std::string& scene : helper.ChooseRandomGameLocal()) {
            const Game* game = games.GetGameConfig(scene);
            ASSERT_TRUE(game) << scene;
            modes.insert(game->assetFolder);
        }
        ASSERT_FALSE(helper.selectedGames.empty());
    }
    std::set<std::string> everyMode;
    for (const Game& game : games.ListGame()) everyMode.insert(game.assetFolder);
    EXPECT_EQ(everyMode.size(), 10u);
    EXPECT_EQ(modes, everyMode);
}

INSTANTIATE_TEST_SUITE_P(Seeds, WholeCatalogue, testing::Values(1, 7, 1234, 987654321));

TEST(RoomStatus, SurvivesDotsInNamesAndRefusesWhatIsNoStatus) {
    const std::string text = RoomAdditionalData{2, 3, "Mr. X", "100", "Waiting"}.ConvertToString();
    // The dot separates the fields, so one inside a name is written as an underscore. Parsing
    // doesn't turn it back, which is why "Mr_ X" is expected below.
    EXPECT_EQ(text, "NUMPLAYER.2.NUMBOT.3.HOSTNAME.Mr_ X.HOSTCOSTUMEJSON.100.RoomStatus.Waiting");
    EXPECT_EQ(RoomAdditionalData::ParseRoomAdditionalData(text), (RoomAdditionalData{2, 3, "Mr_ X", "100", "Waiting"}));
    EXPECT_FALSE(RoomAdditionalData::ParseRoomAdditionalData("NUMPLAYER.2"));
    // This has the ten parts of a real status, but "two" is no number. The text before it fails
    // for having too few parts.
    EXPECT_FALSE(RoomAdditionalData::ParseRoomAdditionalData("a.two.b.3.c.d.e.f.g.h"));
}

}  // namespace
}  // namespace game::room

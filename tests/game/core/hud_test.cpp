/*
 * Checks what the heads-up display shows during a match and how its widgets behave on their own.
 * The guide text, score displays and race bar run in a party of simulated devices: scores are set
 * on the server, time passes so they can travel, and the widgets are read on a client's phone. The
 * floating scores, corner counts and pedestal need a single device and no match. Several tests
 * kill a client or show an object twice, since widgets must let go of a leaver and must not repeat
 * a one-time adjustment.
 */
#include <gmock/gmock.h>

#include "game/core/board/room_character_projection_pot.h"
#include "game/core/hud/add_score_effect.h"
#include "game/core/hud/guide_text_show_on_start.h"
#include "game/core/hud/player_panels.h"
#include "game/core/hud/racing_position_tracker.h"
#include "game/core/hud/score_board.h"
#include "game/core/match/base_room_controller.h"
#include "game/core/score/game_score_manager.h"
#include "game/foundation/renderer_extensions.h"
#include "platform/ui/canvas.h"
#include "platform/ui/probe.h"
#include "platform/ui/rect.h"
#include "support/party.h"
#include "support/test_device.h"

namespace game::core {
namespace {

using support::Party;
using support::Stage;
using support::TinySeries;
using testing::ElementsAre;

Object& NewCanvas() {
    return CreateObject("Hud").Add<Canvas>().Self();
}

// Each call makes a canvas of its own, so a test may move or change the parent of one widget
// without touching another.
Object& NewWidget(const char* prefab) {
    return Instantiate({prefab}, {.parent = NewCanvas()});
}

// Reads the room of the device whose Do is running, so call it from inside one.
std::vector<Ref<BasePlayerController>> Participants() {
    return GlobalGameManager::RoomController()->Participants();
}

TEST(GuideText, PulsesAsPlayBeginsAndGoesAfterItsTime) {
    Party party{TinySeries(1, {.clients = 1})};
    Device& phone = party.Client(0);
    party.RunUntilStage(Stage::Preview);
    const auto guide = phone.Do([] { return FindComponent<GuideTextShowOnStart>(Search::All); });
    ASSERT_TRUE(guide);
    phone.Do([&] {
        EXPECT_EQ(guide->txtGuide->text, "Stand still.") << "the game's instruction";
        EXPECT_FALSE(guide->txtGuide->Self().IsActive()) << "not before play begins";
    });
    party.RunUntilPlaying();
    party.Run(0.1);
    float faintest = 1, fullest = 0;
    // Samples one second frame by frame, because a single look could not tell a pulse from a
    // steady colour. Within that second the alpha must come near both 0 and 1.
    for (int frame = 0; frame < 60; ++frame) {
        party.Run(1.0 / 60);
        phone.Do([&] {
            ASSERT_TRUE(guide->txtGuide->Self().IsActive());
            faintest = std::min(faintest, guide->txtGuide->color.a);
            fullest = std::max(fullest, guide->txtGuide->color.a);
        });
    }
    EXPECT_LT(faintest, 0.1f);
    EXPECT_GT(fullest, 0.9f);
    party.Run(5.5);
    phone.Do([&] {
        // The component itself must still be there; just its text has been switched off, some 6.6
        // s after play began.
        ASSERT_TRUE(guide);
        EXPECT_FALSE(guide->txtGuide->Self().IsActive()) << "it finished its fade and went";
    });
}

TEST(ScoreDisplays, FollowTheScoresAndDropALeaver) {
    Party party{TinySeries(1, {.clients = 2, .bots = 2})};
    party.RunUntilStage(Stage::Preview);
    Device& phone = party.Client(0);
    phone.Do([] { NewWidget("match/score_list").Add<ScoreBoard>(); });
    party.RunUntilPlaying();
    party.Run(0.1);
    const PlayerId leaverId = party.Client(1).Do([] { return GameScoreManager::Instance().localPlayerId; });
    // The leaver gets 7 and the other three 121, 122 and 123, whatever order the participants come
    // in. No two scores are equal, so the expected order on the board is definite.
    party.Server().Do([&] {
        int score = 120;
        for (const auto& player : Participants())
            player->visualScore = player->uniquePlayerId == leaverId ? 7 : ++score;
    });
    Ref<ScoreBox> box;
    Ref<PlayerScoreUi> row;
    Ref<PlayerInforUi> info;
    // All three widgets point at the player who is about to leave, to show what each does once its
    // target is gone.
    phone.Do([&] {
        BasePlayerController& leaver = *GlobalGameManager::RoomController()->FindParticipant(leaverId);
        (box = ScoreBox::Wire(NewWidget("match/score_box")))->SetTarget(leaver);
        (row = PlayerScoreUi::Wire(NewWidget("match/player_score")))->SetTarget(leaver);
        (info = PlayerInforUi::Wire(NewWidget("match/player_info")))->SetTarget(leaver.Self());
    });
    // Refreshes the board first, then reads the active rows in child order. That order is the
    // ranking on the screen, and rows that are switched off do not count.
    const auto listed = [] {
        ScoreBoard::Instance()->ClientUpdateScoreBoard();
        std::vector<std::string> scores;
        for (Object& item : ScoreBoard::Instance()->Self().Children()) {
            if (item.IsActive()) scores.push_back(item.Find<Text>("Score").text);
        }
        return scores;
    };
    party.Run(0.5);
    EXPECT_THAT(phone.Do(listed), ElementsAre("123", "122", "121", "7"));
    phone.Do([] {
        const ScoreBoard& board = *ScoreBoard::Instance();
        const float before = board.Self().Require<Rect>().size.y;
        board.AdjustScoreBoardHeight();
        EXPECT_FLOAT_EQ(board.Self().Require<Rect>().size.y, before + 4 * 50) << "a row's room for each of the four";
    });
    // The box pads a score to two digits, the row does not.
    EXPECT_EQ(box->txtScore->text, "07");
    EXPECT_EQ(row->txtScore->text, "7");

    party.Client(1).Kill();
    party.Run(0.5);
    EXPECT_THAT(phone.Do(listed), ElementsAre("123", "122", "121"));
    // A widget that follows one player hides itself when that player goes; nobody calls it to do
    // so.
    EXPECT_FALSE(box->Self().IsActive());
    EXPECT_FALSE(info->Self().IsActive());
}

TEST(RaceBar, MarksEachRacerWithinTheBarAndDropsALeaver) {
    Party party{TinySeries(1, {.clients = 2, .bots = 2})};
    party.RunUntilStage(Stage::Preview);
    Device& phone = party.Client(0);
    const Ref<RacingPositionTracker> tracker =
        phone.Do([] { return &RacingPositionTracker::Wire(NewWidget("match/race_bar"), 10, {60}); });
    party.RunUntilPlaying();
    party.Run(0.1);
    // Counts afresh from the children at each call, so a marker that was removed drops out of the
    // result.
    const auto markers = [&] { return tracker->Self().GetComponentsInChildren<PlayerRacingPositionUI>(); };
    ASSERT_EQ(markers().size(), 4u);

    // The local player's marker is the last child. The loop below moves the local player and reads
    // this marker, so it relies on that order.
    const auto mine = markers().back();
    // Progress is held between 0 and 1: a racer at -5 stays at the start of the bar and one at 500
    // stays at its end. At a progress of 0.25 the marker stands a quarter of the parent's width
    // along, and the road is filled by the same share.
    for (const auto& [z, progress] : {std::pair(-5.f, 0.f), {35.f, 0.25f}, {500.f, 1.f}}) {
        // NOLINTNEXTLINE(clang-analyzer-core.NullDereference): the analyzer misreads a captured structured binding
        phone.Do([&] { GlobalGameManager::LocalPlayerController()->Self().SetPosition({0, 0, z}); });
        party.Step();
        EXPECT_FLOAT_EQ(mine->Self().LocalPosition().x, mine->_parentWidth * progress);
        EXPECT_FLOAT_EQ(mine->road_progress->fill, progress);
    }
    // The bar has one checkpoint, so -1 and 1 lie outside it and must be ignored, while 0 changes
    // the picture.
    for (const int index : {-1, 0, 1}) tracker->PassCheckPoint(index);
    EXPECT_EQ(tracker->checkPoints[0]->sprite, tracker->crown_pass);

    party.Client(1).Kill();
    party.Run(0.5);
    EXPECT_EQ(markers().size(), 3u);
}

TEST(FloatingScores, RiseOverTheScorerAndReturnToAPoolOfTwenty) {
    support::TestDevice device;
    Object& scorer = CreateObject("Scorer");
    scorer.SetPosition({0, 0, 10});
    CreateObject("Camera").Add<Camera>();
    auto& effects = NewCanvas().Add<AddScoreEffectManager>();
    // Twenty-one calls, for -1 up to 19, meet a pool of twenty. The earliest texts, -1 and +0,
    // must still be visible, so a full pool does not take back a text in use. Zero carries a plus
    // sign.
    for (int score = -1; score < 20; ++score) effects.ShowAddScoreEffect(scorer, score);
    device.Run(0.3);
    EXPECT_THAT(VisibleTexts(), testing::AllOf(testing::SizeIs(20), testing::IsSupersetOf({"-1", "+0", "+18"})));
    const Vec2 fromMiddle = ScreenCenter(*FindTarget("+0")) - Canvas::ScreenSize() / 2.f;
    // The scorer stands straight ahead of the camera, so its text has no sideways offset and what
    // remains is its rise.
    EXPECT_NEAR(fromMiddle.x, 0, 0.1);
    EXPECT_GT(fromMiddle.y, 200);

    device.Run(1);
    effects.ShowAddScoreEffect(scorer, 5);
    // All the earlier texts have gone back by now, and one of them can serve again.
    EXPECT_THAT(VisibleTexts(), ElementsAre("+5"));
}

TEST(FloatingScores, ATextToldToHideAfterItsTimeReturnsToThePoolBeforeItsFadeEnds) {
    support::TestDevice device;
    CreateObject("Camera").Add<Camera>();
    auto& effects = NewCanvas().Add<AddScoreEffectManager>();
    effects.ShowAddScoreEffect(CreateObject("Scorer"), 3);
    auto text = effects.Self().GetComponentInChildren<TxtAddScore>();
    // Set before HideAfterDone, which waits for this time. The text is still in use at 0.15 s and
    // free at 0.25 s, without waiting for the fade.
    text->effectDuration = 0.2f;
    text->HideAfterDone();
    device.Run(0.15);
    EXPECT_TRUE(text->isUsing());
    device.Run(0.1);
    EXPECT_FALSE(text->isUsing());
    EXPECT_THAT(VisibleTexts(), testing::IsEmpty());
}

TEST(WidgetCorners, AreCountedOnTheScreenAndThroughACamera) {
    support::TestDevice device;
    Object& card = NewWidget("ui/card");
    // Centred on the left edge, the card keeps its two right corners on the screen; centred on a
    // corner of the screen it keeps one, and 400 further left none.
    for (const auto& [center, corners] : {std::pair(Vec2(540, 1000), 4), {{0, 1000}, 2}, {{0, 0}, 1}, {{-400, 0}, 0}}) {
        SetScreenCenter(card, center);
        EXPECT_EQ(RendererExtensions::CountCornersVisibleOnScreen(card), corners);
    }
    const Camera& camera = CreateObject("Camera").Add<Camera>();
    Object& sign = NewWidget("ui/card");
    sign.Parent()->Require<Canvas>().space = CanvasSpace::World;
    // The last place is behind the camera. Projected without regard to depth, its corners could
    // land inside the picture, so they must be ruled out.
    for (const auto& [at, corners] : {std::pair(Vec3(0, 0, 20), 4), {{5, 0, 20}, 2}, {{0, 0, -20}, 0}}) {
        sign.Parent()->SetPosition(at);
        EXPECT_EQ(RendererExtensions::CountCornersVisibleFrom(sign, camera), corners);
    }
}

TEST(Pedestal, MovesInOnANarrowCanvasOnceHoweverOftenItIsShown) {
    support::TestDevice device;
    Object& narrow = NewWidget("ui/card");
    narrow.Require<Rect>().size.x = 540;
    // Passed as part of the prefab, so the pot gets its canvas while it is being instantiated.
    const auto wire = [&](Object& object) { RoomCharacterProjectionPot::Wire(object).canvas = narrow; };
    Object& pot = Instantiate({"board/pot", wire}, {.position = Vec3(300, 0, 0)});
    for (int shown = 0; shown < 2; ++shown) {
        device.Run(0.1);
        // The narrow canvas halves the distance from 300 to 150. Were it applied again on the
        // second showing, it would be 75.
        EXPECT_FLOAT_EQ(pot.LocalPosition().x, 150);
        pot.Hide();
        pot.Show();
    }
}

}  // namespace
}  // namespace game::core

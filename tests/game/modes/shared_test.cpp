/*
 * Tests the helpers that modes share, then what the catalogued mini games supply to their ready
 * screen. The helper tests build a small scene, advance the simulated device where movement is
 * involved, and question the component afterwards. The asset tests loop over app::MiniGames(), and
 * where a failure would not show which entry it came from, SCOPED_TRACE names the game.
 */
#include <gmock/gmock.h>

#include "app/catalogue.h"
#include "game/modes/shared/character/character_states.h"
#include "game/modes/shared/character/locomotion.h"
#include "game/modes/shared/field_of_view.h"
#include "platform/device/overlay/fonts.h"
#include "platform/engine/assets.h"
#include "platform/engine/audio/audio.h"
#include "platform/engine/visuals/camera.h"
#include "platform/ui/placement.h"
#include "platform/ui/rect.h"
#include "platform/ui/typesetting.h"
#include "support/physics_stage.h"
#include "support/test_device.h"

namespace game::modes {
namespace {

class SharedByModes : public support::DeviceTest {
protected:
    // It reaches 10 ahead, where it is 20 wide before it is narrowed.
    FieldOfView& MakeCone() {
        auto& cone = CreateObject("Cone").Add<FieldOfView>();
        cone.meshFilter = cone.Self().Add<Shape>();
        // The sides run at 45 degrees: half the width equals the distance ahead, so at z 5 the
        // edge lies at x 5. The points in the tests are chosen from that.
        cone.meshFilter->SetMesh({{-10, 0, 10}, {0, 0, 0}, {10, 0, 10}}, {0, 1, 2});
        return cone;
    }
    static Object& At(Vec3 position) { return Instantiate({}, {.position = position}); }
};

TEST_F(SharedByModes, AViewConeTurnsWithTheHeadAndSeesUpToItsEdgesAtAnyHeight) {
    FieldOfView& cone = MakeCone();
    // A point at x 5 and z 5 lies exactly on the edge and counts as inside, and its height of 30
    // plays no part. A tenth further out is already unseen.
    EXPECT_TRUE(cone.DetectPlayer(At({5, 30, 5})));
    EXPECT_FALSE(cone.DetectPlayer(At({5.1f, 0, 5})));

    cone.targetBoneTransform = CreateObject("Head");
    // A yaw of 270 by itself puts forward on the x axis, while the points below lie on z, so the
    // cone's heading stands a quarter turn from the head's. The pitch of 20 must not disturb the
    // answer.
    cone.targetBoneTransform->SetRotation(Euler({20, 270, 0}));
    cone.isMonsterRotating = true;
    device.Step(2);
    EXPECT_TRUE(cone.DetectPlayer(At({0, 0, -9})));
    EXPECT_FALSE(cone.DetectPlayer(At({0, 0, 9})));
}

TEST_F(SharedByModes, AViewConeNarrowsOntoOneTargetUntilItIsWidenedAgain) {
    FieldOfView& cone = MakeCone();
    const Object& target = At({8, 3, 0});
    // Seen from the tip of the cone, the neighbour is about 7 degrees away from the target (1
    // across at a distance of 8), so the focused cone has to be narrower than that on this side.
    const Object& neighbour = At({8, 0, 1});
    cone.FocusPlayer(target);
    device.Run(cone.lerpFocusTime + 0.1);
    EXPECT_TRUE(cone.DetectPlayer(target));
    EXPECT_FALSE(cone.DetectPlayer(neighbour));

    // Widening takes effect at once: no step passes before the neighbour is asked for again.
    cone.SetScanAllSize();
    EXPECT_TRUE(cone.DetectPlayer(neighbour));
}

TEST_F(SharedByModes, AWalkerFallsJumpsOnlyFromTheGroundAndTurnsAtItsRate) {
    stage::Floor();
    CharacterController& body = stage::Character("Walker", {0, 2, 0});
    Locomotion walk;
    walk.jumpHeight = 1;
    walk.turnSpeed = 90;
    walk.Attach(body.Self());
    float highest = 0;
    // One frame of a mode's own loop: steer, apply the fall, then let the device move on. The peak
    // is taken after the step, once the body has moved.
    const auto frames = [&](int count, Vec3 way = Vec3(0)) {
        for (int frame = 0; frame < count; ++frame) {
            walk.Walk(way);
            walk.Fall();
            device.Step();
            highest = std::max(highest, body.Position().y);
        }
    };
    frames(90);
    EXPECT_NEAR(body.Position().y, 0, 0.05f);

    // The drop from a height of 2 has already raised the peak, so it is cleared before the jump is
    // measured.
    highest = 0;
    ASSERT_TRUE(walk.Jump());
    frames(6);
    EXPECT_FALSE(walk.Jump()) << "in the air";
    frames(90);
    // The rise is v squared over 2 g. With v squared at 3 g that gives 1.5, whatever g is, so a
    // jumpHeight of 1 peaks at 1.5.
    EXPECT_NEAR(highest, 1.5f, 0.1f) << "a jump of 1 takes off at the root of 3 g";
    EXPECT_NEAR(body.Position().y, 0, 0.05f);

    // Thirty frames are half a second, so 90 degrees a second gives 45. Covering 2.5 in that time
    // means 5 a second along the requested way, not along the way the body faces.
    frames(30, kRight);
    EXPECT_NEAR(Angle(body.Self().Forward(), kForward), 45, 2) << "half a second at 90 a second";
    EXPECT_NEAR(body.Position().x, 2.5f, 0.1f) << "it walks its way while it turns";
}

TEST(CharacterStates, DeathIgnoresEveryLaterTransitionUntilItIsReset) {
    enum class State { Idle, Running, Stunned, Dead, Finished };
    CharacterStates<State> state{State::Idle, {State::Dead, State::Finished}};
    EXPECT_TRUE(state.To(State::Stunned));
    // From moves on just when the current state is the one named first. The state is Stunned here,
    // so naming Running is refused.
    EXPECT_FALSE(state.From(State::Running, State::Idle)) << "a stun's end leaves only a stun";
    EXPECT_TRUE(state.To(State::Dead));
    // Finished is final too, yet it cannot replace Dead. From(Dead, ...) names the true current
    // state and is refused all the same, so being over outranks a match.
    for (const State late : {State::Idle, State::Running, State::Stunned, State::Finished}) {
        EXPECT_FALSE(state.To(late));
        EXPECT_FALSE(state.From(State::Dead, late));
    }
    EXPECT_TRUE(state.Is(State::Dead) && state.IsOver());
    state.Reset(State::Idle);
    EXPECT_TRUE(state.To(State::Running));
}

// A server never touches these, so no series would notice a broken one.
TEST_F(SharedByModes, EveryGameHasWhatItsReadyScreenShowsAndATune) {
    for (const Game& game : app::MiniGames()) {
        SCOPED_TRACE(game.gameScene);
        for (const std::string& picture : {game.gameIcon, game.gamePreview}) {
            EXPECT_TRUE(Assets::Instance().Exists(picture + ".svg")) << picture;
        }
        EXPECT_GT(ClipLength(game.backgroundMusic), 10);
        Instantiate({game.controlsPrefab});
        Object& demo = Instantiate(game.demo);
        // The demo has to survive twelve seconds of play and still hold its stage and camera
        // afterwards.
        device.Run(12);
        EXPECT_TRUE(demo.GetComponent<Stage>() && demo.GetComponentInChildren<Camera>());
        demo.Destroy();
    }
}

// The ready screen has room for a picture 900 by 280; what it explains must fit in it, each part clear of the others.
TEST_F(SharedByModes, EveryControlsPictureFitsItsPlaceWithoutOverlaps) {
    struct Box {
        std::string name;
        Vec2 low, high;
    };
    const auto boxOf = [](Object& part) {
        const ui::Placed placed = ui::Locate(part);
        // Taking absolute values gives the upright box around a turned part. For a 100 by 20 part
        // turned by 90 degrees, half the size (50, 10) becomes (10, 50); with the signs left in,
        // one half would be negative and low and high would swap.
        const glm::mat2 spread{glm::abs(placed.toCanvas.linear[0]), glm::abs(placed.toCanvas.linear[1])};
        const Vec2 half = spread * (placed.size / 2.f);
        return Box{part.name, placed.Center() - half, placed.Center() + half};
    };
    const auto overlap = [](const Box& a, const Box& b) {
        constexpr float kTouch = 1;  // canvas units that neighbours may share
        // Boxes overlap when they do so on both axes by more than kTouch. Spans 0 to 10 and 9 to
        // 20 pass as neighbours, since 9 + 1 is not below 10; 8 to 20 would count.
        return a.low.x + kTouch < b.high.x && b.low.x + kTouch < a.high.x && a.low.y + kTouch < b.high.y &&
               b.low.y + kTouch < a.high.y;
    };
    Object& picture = CreateObject("Hud").Add<Canvas>().Self().AddChild("Picture");
    picture.Add<ui::Rect>().size = {900, 280};
    for (const Game& game : app::MiniGames()) {
        if (game.controlsPrefab.empty()) continue;
        SCOPED_TRACE(game.gameScene);
        Object& controls = Instantiate({game.controlsPrefab}, {.parent = picture});
        device.Step();
        const Box room = boxOf(picture);
        std::vector<Box> controlBoxes;
        for (Object& control : controls.Children()) {
            controlBoxes.push_back(boxOf(control));
            std::vector<Box> parts;
            for (Object& part : control.Children()) parts.push_back(boxOf(part));
            for (const Box& part : parts) {
                EXPECT_TRUE(part.low.x >= room.low.x - 1 && part.high.x <= room.high.x + 1)
                    << part.name << " of " << control.name << " runs out of the picture";
                for (const Box& other : parts) {
                    // Comparing addresses within one vector visits each pair once and never sets a
                    // part against itself.
                    if (&other < &part) EXPECT_FALSE(overlap(part, other)) << part.name << " and " << other.name;
                }
            }
        }
        for (const Box& control : controlBoxes) {
            for (const Box& other : controlBoxes) {
                if (&other < &control) EXPECT_FALSE(overlap(control, other)) << control.name << " and " << other.name;
            }
        }
        // Removed so that the next game's picture is measured alone.
        controls.Destroy();
    }
}

// On the ready screen a game's instruction has three lines, in the letters that players see, above the tag of the
// controls below it.
TEST_F(SharedByModes, EveryInstructionFitsThreeLinesAboveTheControlsTag) {
    // The widths of the letters that players see.
    platform::device::Fonts fonts;
    Service<FontMetrics>().advance = [&](Font font, char32_t code) { return fonts.Find(font, code).advance; };
    Object& screen = Instantiate({"room/ready_screen"});
    screen.Show();
    Object& instruction = screen.Find("Window/Instruction");
    Text& text = instruction.Require<Text>();
    const float width = SizeOf(instruction).x;
    const auto height = [&](std::string shown) {
        text.text = std::move(shown);
        return text.Measure(width).y;
    };
    // The limit is measured with the same font and width as the instructions, so it follows the
    // label's own line height.
    const float threeLines = height("A\nA\nA");
    for (const Game& game : app::MiniGames()) {
        EXPECT_LE(height(game.instruction), threeLines + 1) << game.gameScene << ": " << game.instruction;
    }
    // The advance function refers to the local fonts, so it has to be gone before they are.
    Service<FontMetrics>() = {};
    const float bottom = ScreenCenter(instruction).y - SizeOf(instruction).y / 2;
    Object& tag = screen.Find("Window/Controls/Caption");
    EXPECT_GT(bottom, ScreenCenter(tag).y + SizeOf(tag).y / 2) << "the instruction's room ends above the tag";
}

}  // namespace
}  // namespace game::modes

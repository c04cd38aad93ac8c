/*
 * Moves a character controller against floors, walls, steps, slopes, ceilings and other colliders
 * and checks where it ends up. Most tests go through Walk, which calls Move directly and does not
 * step the device, so triggers and SimpleMove get explicit Run or Step calls. Fall speed and
 * position carry over from one walk to the next, so the order of moves within a test matters.
 * Tests that need other ground, or none, hide the fixture's floor first.
 */
#include "platform/engine/random.h"
#include "support/physics_stage.h"

namespace stage {
namespace {

using testing::ElementsAre;
using testing::UnorderedElementsAre;

class Walking : public support::DeviceTest {
protected:
    // As the game does it: along the ground and down in separate moves. Tells how many frames it was in the air.
    int Walk(Vec3 velocity, float seconds) {
        int airborne = 0;
        // Rounding makes a walk of 1/60.f seconds exactly one frame, which the test with the bot
        // relies on.
        for (int frame = 0; frame < std::lround(seconds * 60); ++frame) {
            walker.Move(velocity / 60.f);
            // Read after the level move and before the fall, so a frame counts as airborne when
            // the level move alone loses the ground. On the ground the fall speed restarts at a
            // third of a unit per second; in the air it grows by that much each frame.
            airborne += !walker.IsGrounded();
            fallSpeed = (walker.IsGrounded() ? 0 : fallSpeed) - 20 / 60.f;
            walker.Move(kUp * fallSpeed / 60.f);
        }
        return airborne;
    }

    void PlaceAt(Vec3 feet) {
        walker.Self().SetPosition(feet);
        // An empty move lets the controller push itself out of whatever it overlaps at the new
        // place. While it is disabled the move does nothing.
        walker.Move({});
    }

    BoxCollider& floor = Floor();
    CharacterController& walker = Character("Walker", {0, 0, 0});
    float fallSpeed = 0;
};

TEST_F(Walking, ItCrossesFloorsAndSeamsAtFullSpeed) {
    floor.Hide();
    // The tiles meet edge to edge with their tops at 0, from z -1 to 23. The first walk ends on
    // them at 20, the second runs off the end.
    for (int tile = 0; tile < 12; ++tile) Block("Tile", {0, -0.5f, 2 * tile}, {2, 1, 2});
    EXPECT_EQ(Walk({0, 0, 5}, 4), 0);
    EXPECT_THAT(walker.Position(), IsNear(Vec3(0, 0, 20), 0.02f));

    EXPECT_GT(Walk({0, 0, 5}, 2), 0);
    EXPECT_LT(walker.Position().y, -5);
}

TEST_F(Walking, ItSlidesAlongAWallAndRestsInACorner) {
    Block("North", {0, 1, 3}, {40, 2, 0.02f});
    Block("Slant", {10, 1, 3}, {0.02f, 2, 20}, {0, 30, 0});
    Witness& witness = Watch(walker);
    // The wall's near face is at 2.99 and the walker stops 0.51 short of it, yet keeps its whole
    // sideways speed. At 25 a second it covers 0.42 a frame, far more than the wall's thickness of
    // 0.02.
    Walk({5, 0, 25}, 1);
    EXPECT_THAT(walker.Position(), IsNear(Vec3(5, 0, 2.48f), 0.02f));

    witness.Take();
    walker.Move({0.1f, -0.1f, 0.1f});
    EXPECT_THAT(witness.Take(), UnorderedElementsAre("hit North", "hit Floor"));

    Walk({5, 0, 5}, 2);
    const Vec3 cornered = walker.Position();
    Walk({5, 0, 5}, 1);
    EXPECT_THAT(walker.Position(), IsNear(cornered, 1e-3f));
    EXPECT_LT(cornered.x, 10);
}

TEST_F(Walking, ItClimbsLowStepsAndGentleSlopesOnly) {
    const struct {
        const char* what;
        float height, pitch;
        bool climbs;
    } cases[] = {{"kerb", 0.05f, 0, true},
                 {"step", 0.28f, 0, true},
                 {"ledge", 0.4f, 0, false},
                 {"ramp", 0, 35, true},
                 {"cliff", 0, 55, false}};
    for (const auto& each : cases) {
        for (const float speed : {1.f, 8.f}) {
            BoxCollider& obstacle = Block(each.what, {0, each.height, 2}, {10, 1, 20}, {-each.pitch, 0, 0});
            // Puts the object's origin on the box's top front edge, so that the height is that of
            // the top and the slope turns about the edge the walker meets at z 2.
            obstacle.center = {0, -0.5f, 10};
            PlaceAt({0, 0, 0});
            // Both speeds cover 8 units, 6 of them beyond the edge. On the 35 degree ramp that
            // still gives about 2 + 6 * 0.82 = 6.9 along z, past the 5 that counts as climbed.
            EXPECT_EQ(Walk({0, 0, speed}, 8 / speed), 0) << each.what;
            EXPECT_EQ(walker.Position().z > 5, each.climbs) << each.what << " at " << speed;
            if (!each.climbs) EXPECT_LT(walker.Position().y, 0.05f) << each.what;

            const Vec3 reached = walker.Position();
            Walk({}, 1);
            EXPECT_THAT(walker.Position(), IsNear(reached, 0.01f)) << "stands still on the " << each.what;
            if (each.pitch > 0) EXPECT_EQ(Walk({0, 0, -speed}, 8 / speed), 0) << "keeps to the " << each.what;
            obstacle.Hide();
        }
    }
}

TEST_F(Walking, AJumpLeavesTheGroundAndStopsAtTheCeiling) {
    Block("Ceiling", {0, 3.5f, 0}, {5, 1, 5});
    // The ceiling's underside is at 3, so feet stopped at 1 leave room for a walker 2 high.
    walker.Move({0, 5, 0});
    EXPECT_FALSE(walker.IsGrounded());
    EXPECT_NEAR(walker.Position().y, 1, 0.02f);
    walker.Move({0, -50, 0});
    EXPECT_TRUE(walker.IsGrounded());
    EXPECT_NEAR(walker.Position().y, 0, 0.02f);
}

TEST_F(Walking, ASimpleMoveKeepsItsSpeedAlongTheGroundAndFallsWhenThereIsNone) {
    device.Step();  // a frame's time to move by
    for (int frame = 0; frame < 60; ++frame) {
        walker.SimpleMove({0, 7, 3});
        device.Step();
    }
    EXPECT_THAT(walker.Position(), IsNear(Vec3(0, 0, 3), 0.01f)) << "the velocity's own height counts for nothing";
    EXPECT_TRUE(walker.IsGrounded());

    floor.Hide();
    for (int frame = 0; frame < 60; ++frame) {
        walker.SimpleMove({});
        device.Step();
    }
    // Adding up the fall frame by frame gives 4.82 or 4.99 rather than 4.905, depending on whether
    // speed or position goes first; the tolerance admits both.
    EXPECT_NEAR(walker.Position().y, -9.81f / 2, 0.15f) << "a second's fall";
    EXPECT_NEAR(walker.Position().z, 3, 0.01f);
}

TEST_F(Walking, OnlyLivingOthersBlockIt) {
    // A collider on the walker's own child must not hold it back.
    walker.Self().AddChild("Hat").Add<SphereCollider>();
    Witness& zone = Watch(Zone("Zone", {0, 1, 1}, {1, 0.5f, 0.2f}));
    CharacterController& other = Character("Other", {0, 0, 3});
    Walk({0, 0, 5}, 1);
    device.Run(0.1);
    EXPECT_THAT(walker.Position(), IsNear(Vec3(0, 0, 2), 0.02f));

    other.detectCollisions = false;
    Walk({0, 0, 5}, 1);
    EXPECT_NEAR(walker.Position().z, 7, 0.02f);

    walker.SetEnabled(false);
    PlaceAt({0, -0.4f, 1});
    walker.Move({1, 0, 0});
    EXPECT_EQ(walker.Position(), Vec3(0, -0.4f, 1));
    walker.SetEnabled(true);
    walker.Move({});
    EXPECT_THAT(walker.Position(), IsNear(Vec3(0, 0, 1), 0.02f)) << "lifted out of the floor";
    device.Run(0.1);
    // The zone reports only what it holds while the device runs. The walks pass through it between
    // steps, so the single entry comes from the last run, with the walker at z 1.
    EXPECT_THAT(zone.Take(), ElementsAre("enter Walker"));
}

TEST_F(Walking, ABotCannotSqueezeItThroughAWall) {
    Block("Wall", {0, 1, 1}, {10, 2, 0.02f});
    CapsuleCollider& bot = Put<CapsuleCollider>("Bot", {0, 1, -2});
    // The bot is pushed on until it overlaps the place where the wall holds the walker, so the two
    // demands on the walker conflict and the wall has to win.
    while (bot.Position().z < 0.45f) {
        bot.Self().Translate({0, 0, 0.1f});
        Walk({}, 1 / 60.f);
        ASSERT_LT(walker.Position().z, 0.5f);
    }
}

TEST_F(Walking, NoAmountOfRunningAboutGetsItOutOfAClutteredPen) {
    floor.Hide();
    CylinderCollider& disc = Put<CylinderCollider>("Disc", {0, -0.5f, 0});
    disc.radius = 30;
    for (int side = 0; side < 5; ++side) {
        // Five fences 6 from the middle form a pentagon whose sides need 8.7, so at 12 wide they
        // cross at the corners. A walker kept 0.51 off them gets about 6.8 from the middle at
        // most, hence the limit of 7.
        Block("Fence", Euler({0, 72 * side, 0}) * Vec3(0, 5, 6), {12, 10, 0.05f}, {0, 72 * side, 0});
    }
    for (int i = 0; i < 6; ++i) {
        Block("Crate", Flat(Random::InsideUnitSphere() * 5.f), Vec3(1), Random::InsideUnitSphere() * 180.f);
        Put<CylinderCollider>("Post", Flat(Random::InsideUnitSphere() * 5.f));
    }
    PlaceAt({0, 2, 0});
    for (int dash = 0; dash < 150; ++dash) {
        Walk(Flat(Random::InsideUnitSphere() * 25.f), 0.25f);
        ASSERT_LT(glm::length(Flat(walker.Position())), 7) << dash;
        ASSERT_GT(walker.Position().y, -0.01f) << dash;
    }
}

}  // namespace
}  // namespace stage

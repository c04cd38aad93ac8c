/*
 * Checks which contacts are reported, to whom, how often and in what order, by placing colliders,
 * running the device and reading what each Witness noted. Take hands over the notes and empties
 * them, so each check covers only what happened since the one before. Triggers are noted as enter
 * and exit and solid contacts as bump, while continued contact only raises the stays count.
 * Changes made between runs take effect in the next physics steps, so a run has to follow each
 * change before its result is read.
 */
#include "platform/engine/layers.h"
#include "support/physics_stage.h"

namespace stage {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using Contacts = support::DeviceTest;

TEST_F(Contacts, ATriggerTellsBothObjectsButNoParent) {
    BoxCollider& zone = Zone("Zone", {0, 0, 0}, Vec3(2));
    Witness& parent = Put<Witness>("Parent", {10, 0, 0});
    SphereCollider& ball = parent.Self().AddChild("Ball").Add<SphereCollider>();
    Witness& inZone = Watch(zone);
    Witness& onBall = Watch(ball);
    device.Run(0.1);
    EXPECT_THAT(inZone.Take(), IsEmpty());

    parent.Self().SetPosition({1.4f, 0, 0});
    device.Run(1);
    // A second holds about 50 physics steps: the first one enters and the other 49 stay.
    EXPECT_NEAR(inZone.stays, 49, 1);
    // Their bounds still overlap here.
    parent.Self().SetPosition({1.4f, 0, 1.4f});
    // The zone's corner at (1, 1) is 0.57 from the ball's centre, more than its radius of 0.5,
    // although the ball's bounds reach in to 0.9.
    device.Run(0.1);
    EXPECT_THAT(inZone.Take(), ElementsAre("enter Ball", "exit Ball"));
    EXPECT_THAT(onBall.Take(), ElementsAre("enter Zone", "exit Zone"));
    EXPECT_THAT(parent.Take(), IsEmpty());
}

TEST_F(Contacts, DisablingRaisesNoExitAndEnablingInsideEntersAgain) {
    Witness& witness = Watch(Zone("Zone", {0, 0, 0}, Vec3(2)));
    BoxCollider& fist = Zone("Fist", {0, 0, 0}, Vec3(1));
    device.Run(0.1);
    fist.SetEnabled(false);
    device.Run(0.1);
    fist.SetEnabled(true);
    device.Run(0.1);
    // Hiding and showing with no step in between still counts as a fresh start, which gives the
    // third entry. Destroying the fist, like disabling it, adds no exit.
    fist.Hide();
    fist.Show();
    device.Run(0.1);
    fist.Self().Destroy();
    device.Run(0.1);
    EXPECT_THAT(witness.Take(), ElementsAre("enter Fist", "enter Fist", "enter Fist"));
}

TEST_F(Contacts, ChangesToWhatStandsStillAreNoticed) {
    BoxCollider& zone = Zone("Zone", {0, 0, 0}, Vec3(2));
    zone.Self().layer = Layers::Named("Player");
    BoxCollider& other = Block("Other", {1, 0, 0}, Vec3(1));
    device.Run(0.1);

    Witness* witness = nullptr;
    // Each change starts from the state the one before it left, so the order is fixed. The first
    // must also come first because it sets the witness that the loop reads; the two colliders
    // already overlap by then, and the new listener is still told of an entry.
    const std::pair<std::function<void()>, const char*> changes[] = {
        {[&] { witness = &Watch(zone); }, "enter Other"},
        {[&] { other.Self().layer = Layers::Named("Ghost"); }, "exit Other"},
        {[&] { other.Self().layer = Layers::Named("Player"); }, "enter Other"},
        {[&] { zone.size = Vec3(0.5f); }, "exit Other"},
        {[&] { zone.Self().SetLocalScale(Vec3(3)); }, "enter Other"},
        {[&] { other.IgnoreCollision(zone); }, "exit Other"},
    };
    for (const auto& [change, expected] : changes) {
        change();
        device.Run(0.1);
        EXPECT_THAT(witness->Take(), ElementsAre(expected));
    }
}

TEST_F(Contacts, AFastBulletDoesNotTunnelButATeleportTouchesNothing) {
    Witness& sheet = Watch(Block("Sheet", {0, 0, 5}, {4, 4, 0.02f}));
    // At 25 a second the bullet covers 0.5 in a physics step, while sheet and bullet together are
    // only 0.08 thick. Starting points a tenth apart shift where the steps land, so that most of
    // them straddle the sheet.
    for (float start = 0; start < 0.5f; start += 0.1f) {
        SphereCollider& bullet = Put<SphereCollider>("Bullet", {0, 0, start});
        bullet.radius = 0.03f;
        bullet.isTrigger = true;
        Rigidbody& body = bullet.Self().Add<Rigidbody>();
        body.useGravity = false;
        body.velocity = {0, 0, 25};
        device.Run(0.4);
        body.velocity = {};
        // By now the bullet is beyond the sheet, and this puts it back on the near side. A sweep
        // between the two places would note a second entry.
        bullet.Self().SetPosition({0, 0, -start});
        device.Run(0.1);
        EXPECT_THAT(sheet.Take(), ElementsAre("enter Bullet", "exit Bullet")) << start;
    }
}

TEST_F(Contacts, AGemThatDestroysItselfInItsTriggerIsTakenOnce) {
    Witness& first = Watch(Block("First", {-1, 0, 0}, Vec3(1)));
    Witness& second = Watch(Block("Second", {1, 0, 0}, Vec3(1)));
    const std::function<void(Object&)> endings[] = {&Object::Destroy, &Object::Hide};
    for (const auto& end : endings) {
        Witness& gem = Watch(Zone("Gem", {0, 0, 0}, Vec3(2)));
        // The hook ends the gem while contacts are still being reported, then adds colliders so
        // that their number also changes in the middle of it. First is still told of the gem, but
        // Second, which overlaps it just as much, must hear nothing.
        gem.onEnter = [&](Collider&) {
            end(gem.Self());
            for (int spark = 0; spark < 20; ++spark) gem.Self().Add<SphereCollider>().SetEnabled(false);
        };
        device.Run(0.1);
        EXPECT_THAT(first.Take(), ElementsAre("enter Gem"));
        EXPECT_THAT(second.Take(), IsEmpty());
    }
}

// The listeners are known from the step before; one that a hook adds meanwhile still hears of the contact.
TEST_F(Contacts, AListenerThatAHookAddsIsToldInTheSameStep) {
    Witness& zone = Watch(Zone("Zone", {0, 0, 0}, Vec3(2)));
    BoxCollider& visitor = Block("Visitor", {0, 0, 0}, Vec3(1));
    Witness& first = Watch(visitor);
    Witness* late = nullptr;
    zone.onEnter = [&](Collider&) { late = &Watch(visitor); };
    device.Run(0.1);
    EXPECT_THAT(first.Take(), ElementsAre("enter Zone"));
    ASSERT_NE(late, nullptr);
    EXPECT_THAT(late->Take(), ElementsAre("enter Zone"));
}

TEST_F(Contacts, AHookThatThrowsRobsNobodyElse) {
    // Only the entry hook throws, so the stays that follow add no further faults and exactly one
    // is left to collect.
    Watch(Zone("Zone", {0, 0, 0}, Vec3(2))).onEnter = [](Collider&) { throw std::runtime_error("oops"); };
    Witness& visitor = Watch(Block("Visitor", {0, 0, 0}, Vec3(1)));
    device.Run(0.1);
    EXPECT_THAT(visitor.Take(), ElementsAre("enter Zone"));
    EXPECT_EQ(device.TakeFaults().size(), 1u);
}

TEST_F(Contacts, ABombLandsRestsAndIsHeldByAWall) {
    Floor();
    Block("Wall", {0, 1, 3.5f}, {10, 2, 1});
    SphereCollider& bomb = Put<SphereCollider>("Bomb", {0, 30, 0});
    bomb.Self().Add<Rigidbody>();
    Witness& witness = Watch(bomb);
    // The fall of 29.5 takes about 2.5 seconds, which leaves some 75 steps of lying still. A bomb
    // that bounced or lost touch would note more than one bump.
    device.Run(4);
    EXPECT_THAT(witness.Take(), ElementsAre("bump Floor"));
    EXPECT_THAT(bomb.Position(), IsNear(Vec3(0, 0.5f, 0), 0.02f));
    EXPECT_GT(witness.stays, 50);

    for (int frame = 0; frame < 60; ++frame) {
        // Sixty moves of 0.15 would carry the bomb to z 9. The wall's face at 3 must hold its
        // centre at 2.5, and sliding along the floor must not count as a new bump.
        bomb.Self().Translate({0, 0, 0.15f});
        device.Step();
    }
    device.Run(0.1);
    EXPECT_THAT(witness.Take(), ElementsAre("bump Wall"));
    EXPECT_THAT(witness.point, IsNear(Vec3(0, 0.5f, 3), 0.02f));
    EXPECT_THAT(witness.normal, IsNear(-kForward, 1e-3f));
    EXPECT_THAT(bomb.Position(), IsNear(Vec3(0, 0.5f, 2.5f), 0.03f));
}

TEST_F(Contacts, SolidsCollideOnlyWhenOneHasABodyEvenAKinematicOne) {
    Witness& post = Watch(Put<CylinderCollider>("Post", {0, 0, 0}));
    CapsuleCollider& bot = Put<CapsuleCollider>("Bot", {0.9f, 0, 0});
    device.Run(0.1);
    EXPECT_THAT(post.Take(), IsEmpty());

    bot.Self().Add<Rigidbody>().isKinematic = true;
    device.Run(0.1);
    EXPECT_THAT(post.Take(), ElementsAre("bump Bot"));
    // The normal points from the other collider towards the listener, here from the bot on the
    // right to the post on the left.
    EXPECT_THAT(post.normal, IsNear(-kRight, 0.01f));
    // The two overlap by 0.1, but a kinematic body is not pushed out, so its position stays exact.
    EXPECT_EQ(bot.Position(), Vec3(0.9f, 0, 0));
}

// A collider's body may be on any object above it, and is found again whenever that part of the tree changes, however
// the collider moves meanwhile.
TEST_F(Contacts, ABodyAboveIsFollowedThroughChangesOfParentAndComponent) {
    Witness& post = Watch(Put<CylinderCollider>("Post", {0, 0, 0}));
    Object& cart = CreateObject("Cart");
    Object& seat = cart.AddChild("Seat");
    CapsuleCollider& bot = seat.AddChild("Bot").Add<CapsuleCollider>();
    bot.Self().SetPosition({0.9f, 0, 0});
    Object& truck = CreateObject("Truck");
    truck.Add<Rigidbody>().isKinematic = true;

    // Pairs a change with whether the bot then has a body above it and so collides with the post.
    // The first changes nothing and shows that two solids without a body stay silent.
    const std::pair<std::function<void()>, bool> changes[] = {
        {[] {}, false},
        {[&] { cart.Add<Rigidbody>().isKinematic = true; }, true},
        {[&] { cart.Require<Rigidbody>().DestroyComponent(); }, false},
        {[&] { seat.SetParent(truck); }, true},
        {[&] { seat.SetParent(cart); }, false},
        {[&] { cart.SetParent(truck); }, true},
        {[&] { cart.SetParent(nullptr); }, false},
    };
    for (std::size_t i = 0; i < std::size(changes); ++i) {
        const auto& [change, collides] = changes[i];
        change();
        device.Step();
        const int staysBefore = post.stays;
        for (int frame = 0; frame < 10; ++frame) {
            // Ten small moves to and fro bring the bot back to where it was, so the next change
            // starts from the same overlap.
            bot.Self().Translate({0, 0, frame % 2 == 0 ? 0.01f : -0.01f});
            device.Step();
        }
        // A contact shows up as a new bump or, if it was already under way, only as more stays, so
        // either one counts as colliding.
        EXPECT_EQ(!post.Take().empty() || post.stays > staysBefore, collides) << "change " << i;
    }
}

}  // namespace
}  // namespace stage

#include "support/net_room.h"

namespace support {
namespace {

constexpr float kStride = 6 / 60.f;

Ref<TransformSmoother> Smoother(const Device& device, NetId id) {
    return NetRoom::Copy<TransformSmoother>(device, id);
}

void Walk(NetRoom& room, Device& driver, NetId id, int frames, const std::function<void()>& watch = [] {}) {
    for (int frame = 0; frame < frames; ++frame) {
        Smoother(driver, id)->Self().Translate({0, 0, kStride});
        room.Step();
        watch();
    }
}

void ExpectEverywhereAt(NetRoom& room, NetId id, Vec3 position) {
    room.Run(1);
    for (const Device& device : room.Devices()) {
        EXPECT_LT(glm::distance(Smoother(device, id)->Position(), position), 0.01) << device.Name();
    }
}

TEST(Smoother, ASteadyRunnerStaysSteadyOnABadLine) {
    NetRoom room{{.players = 2, .line = {.latency = 0.15, .jitter = 0.03}}};
    room.Play();
    const NetId id = room.PlayerId(0);
    const Ref<TransformSmoother> seen = Smoother(room.Player(1), id);
    float z = 0;
    const auto step = [&] { return seen->Position().z - std::exchange(z, seen->Position().z); };

    Walk(room, room.Player(0), id, 120, [&] { EXPECT_GE(step(), 0); });
    Walk(room, room.Player(0), id, 1800, [&] { ASSERT_NEAR(step(), kStride, kStride / 3); });
    EXPECT_LT(Smoother(room.Player(0), id)->Position().z - z, 0.55 * 6);

    room.Player(1).Stall(3);
    Walk(room, room.Player(0), id, 420, [&] { EXPECT_GE(step(), 0); });
    EXPECT_LT(Smoother(room.Player(0), id)->Position().z - z, 0.55 * 6);
    ExpectEverywhereAt(room, id, Smoother(room.Player(0), id)->Position());
}

TEST(Smoother, FollowsWhoeverDrives) {
    NetRoom room{{.host = true}};
    room.Play();
    const NetId id =
        room.Server().Do([] { return NetIdOf(NetworkServer::Instance().Spawn(NetRoom::Prop(), Placement{})); });
    NetworkIdentity& prop = *Smoother(room.Server(), id)->Identity();
    Walk(room, room.Server(), id, 10);
    ExpectEverywhereAt(room, id, {0, 0, 1});

    for (int player = 2; player >= 0; --player) {
        const NetId owner = room.PlayerId(player);
        room.Server().Do([&] { prop.AssignClientAuthority(*FindSpawned(owner)->Owner()); });
        room.Settle();
        Walk(room, room.Player(player), id, 10);
        ExpectEverywhereAt(room, id, {0, 0, 4 - player});
    }
}

TEST(Smoother, ATeleportDoesNotGlide) {
    NetRoom room;
    room.Play();
    const NetId id = room.PlayerId(0);
    const Ref<TransformSmoother> seen = Smoother(room.Player(1), id);
    for (const Vec3 place : {Vec3{0, 4, 0}, Vec3{500, 0, -300}}) {
        const Quat tilted = Euler({20, 250, -40});
        const Vec3 before = seen->Position();
        room.Player(0).Do([&] { Smoother(room.Player(0), id)->Teleport(place, tilted); });
        ASSERT_TRUE(room.RunUntil([&] { return seen->Position() != before; }));
        EXPECT_EQ(seen->Position(), place);
        EXPECT_LT(Angle(seen->Self().Rotation(), tilted), 0.1);
    }
}

TEST(Smoother, SendsAtItsRateAndNothingWhileDisabled) {
    NetRoom room{{.players = 2}};
    room.Play();
    const NetId id = room.PlayerId(0);
    TransformSmoother& own = *Smoother(room.Player(0), id);
    const auto bytesToWalk = [&](int frames) {
        const std::size_t before = room.Player(0).Line().bytesSent;
        Walk(room, room.Player(0), id, frames);
        return static_cast<double>(room.Player(0).Line().bytesSent - before);
    };
    const double fast = bytesToWalk(300);
    own.sendRate = 5;
    EXPECT_NEAR(fast / bytesToWalk(300), 6, 0.6);

    const Vec3 stoppedAt = own.Position();
    room.Run(1);
    room.Player(0).Do([&] { own.SetEnabled(false); });
    bytesToWalk(60);
    EXPECT_LT(glm::distance(Smoother(room.Player(1), id)->Position(), stoppedAt), 0.01);
    room.Player(0).Do([&] { own.SetEnabled(true); });
    ExpectEverywhereAt(room, id, own.Position());
}

}  // namespace
}  // namespace support

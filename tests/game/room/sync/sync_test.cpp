/*
 * Checks what keeps objects in step between phones: pausing and resuming, switching the send rate,
 * following reported positions and putting widgets back in place. The network tests wire one
 * component onto each player, start the room and compare the copies of a player on different
 * phones. The widget test needs just one device and a single step.
 */
#include "game/core/players/smoother_controls.h"
#include "game/room/sync/simple_transforms.h"
#include "game/room/sync/ui_network_identity.h"
#include "support/net_room.h"

namespace game::room {
namespace {

using support::NetRoom;

TEST(PauseGuard, HoldsOnlyTheOwnersSmootherUntilASecondAfterResuming) {
    NetRoom room{{.players = 2, .wirePlayer = [](Object& player) { player.Add<SmoothSyncProcessOnPause>(); }}};
    room.Play();
    Device& phone = room.Player(0);
    const auto own = NetRoom::Copy<TransformSmoother>(phone, room.PlayerId(0));
    const auto other = NetRoom::Copy<TransformSmoother>(phone, room.PlayerId(1));

    // The second pause comes 0.9 seconds after the first resume, before the smoother is back. It
    // must still be off 1.8 seconds after that first resume, so the wait has to begin anew with
    // each one.
    for (int pause = 0; pause < 2; ++pause) {
        phone.Pause();
        EXPECT_TRUE(other->IsEnabled());
        phone.Resume();
        room.Run(0.9);
        EXPECT_FALSE(own->IsEnabled());
    }
    room.Run(0.2);
    EXPECT_TRUE(own->IsEnabled());
}

TEST(SendRateSwitch, SendsAtOnceWhateverTheRate) {
    NetRoom room{{.players = 1, .wirePlayer = [](Object& player) { player.Add<InGameSmoothSyncTurning>(); }}};
    room.Play();
    Device& phone = room.Player(0);
    const auto turning = NetRoom::Copy<InGameSmoothSyncTurning>(phone, room.PlayerId(0));
    const std::size_t before = phone.Line().bytesSent;
    turning->ChangeToStaticState();
    room.Step();
    // One step is enough for bytes to go out, so the switch doesn't wait for the next turn of the
    // slower rate.
    EXPECT_GT(phone.Line().bytesSent, before);
    EXPECT_EQ(turning->GetComponent<TransformSmoother>()->sendRate, 5);

    // With no smoother on the object, the call only has to return.
    phone.Do([] { CreateObject("No smoother").Add<InGameSmoothSyncTurning>().ChangeToDynamicState(); });
}

TEST(NetworkSyncTransform, OthersWalkToWhatTheOwnerReportedLast) {
    NetRoom room{{.players = 2, .wirePlayer = [](Object& player) {
                      // Switched off so that the movement seen comes from NetworkSyncTransform
                      // alone.
                      player.Require<TransformSmoother>().SetEnabled(false);
                      player.Add<NetworkSyncTransform>();
                  }}};
    room.Play();
    Object& own = NetRoom::Copy(room.Player(0), room.PlayerId(0))->Self();
    const Object& seen = NetRoom::Copy(room.Player(1), room.PlayerId(0))->Self();
    // The owner moves 0.04 at a time. Totals of 0.04 and 0.08 are not passed on, and 0.12 is, in
    // full.
    for (const float expected : {0.f, 0.f, 0.12f}) {
        own.Translate({0, 0, 0.04f});
        room.Run(0.3);
        EXPECT_FLOAT_EQ(seen.Position().z, expected);
    }
    own.Translate({0, 0, 3});
    ASSERT_TRUE(room.RunUntil([&] { return seen.Position().z > 0.13f; }));
    // The first step towards the far target covers 15 / 60 = 0.25, so the copy walks at 15 a
    // second from 0.12 to 0.37 and doesn't jump.
    EXPECT_NEAR(seen.Position().z, 0.12 + 15 / 60.0, 1e-4);
}

TEST(NetworkedWidget, ReturnsToItsDesignedOrFixedPlace) {
    support::TestDevice device;
    // A fixed place of zero means none, so the widget returns to the 5, 6 it had when the
    // component was added.
    for (const auto& [fixed, expected] : {std::pair{Vec2{0}, Vec2{5, 6}}, {Vec2{120, -40}, Vec2{120, -40}}}) {
        Object& widget = CreateObject("Box");
        Rect& rect = widget.Add<Rect>();
        rect.at = {5, 6};
        widget.Add<UI_NetworkIdentity>().hardCodeArchorPosition = fixed;
        rect.at = {900, 900};
        device.Step();
        EXPECT_EQ(rect.at, expected);
    }
}

}  // namespace
}  // namespace game::room

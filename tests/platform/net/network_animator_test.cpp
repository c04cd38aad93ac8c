/*
 * Checks who may change a player's animator parameters for everybody, once with a host and once
 * with a headless server. Set changes a parameter through the NetworkAnimator on one device, lets
 * the room settle and then collects the value from every device's copy, server first. The steps of
 * the test build on one another, since values set earlier stay in the copies.
 */
#include "platform/net/replication/network_animator.h"

#include "support/net_room.h"

namespace support {
namespace {

class AnimatorRelay : public testing::TestWithParam<bool> {
protected:
    void SetUp() override { room.Play(); }

    // Sets a parameter on one device's copy of player `of`, and says what every device's copy then reads.
    std::vector<float> Set(Device& device, int of, const std::function<void(NetworkAnimator&)>& set) {
        const NetId id = room.PlayerId(of);
        device.Do([&] { set(*NetRoom::Copy<NetworkAnimator>(device, id)); });
        room.Settle();
        std::vector<float> seen;
        for (const Device& each : room.Devices()) {
            // Read from the Animator itself, not from the component that relays it.
            seen.push_back(each.Do([&] { return NetRoom::Copy<Animator>(each, id)->GetFloat("Speed"); }));
        }
        return seen;
    }

    NetRoom room{{.host = GetParam(), .wirePlayer = [](Object& player) {
                      player.Add<Animator>();
                      player.Add<NetworkAnimator>();
                  }}};
};

INSTANTIATE_TEST_SUITE_P(, AnimatorRelay, testing::Bool(),
                         [](const auto& info) { return info.param ? "Host" : "Headless"; });

TEST_P(AnimatorRelay, WhatTheControllingDeviceSetsReachesEveryDeviceAndWhatAnotherSetsStaysThere) {
    const bool host = GetParam();
    // The devices are the server, then the phones, which are players 1 and 2 and, without a host, player 0.
    const std::size_t devices = room.Devices().size();
    const auto all = [&](float speed) { return std::vector<float>(devices, speed); };

    EXPECT_EQ(Set(room.Player(1), 1, [](NetworkAnimator& relay) { relay.SetFloat("Speed", 2); }), all(2));

    std::vector<float> alone = all(2);
    // Headless, players 0, 1 and 2 fill indexes 1 to 3; with a host only players 1 and 2 follow
    // the server, so player 2 moves up to index 2.
    const std::size_t secondPhone = host ? 2 : 3;
    alone[secondPhone] = 5;
    EXPECT_EQ(Set(room.Player(2), 1, [](NetworkAnimator& relay) { relay.SetFloat("Speed", 5); }), alone);

    const NetId id = room.PlayerId(1);
    room.Server().Do([&] { FindSpawned(id)->RemoveClientAuthority(); });
    room.Settle();
    // Compares only index 0, the server's copy, which must keep the 2 from the first step.
    EXPECT_EQ(Set(room.Player(1), 1, [](NetworkAnimator& relay) { relay.SetFloat("Speed", 7); })[0], 2)
        << "no longer its to say";
    // With the client's authority gone the server decides. True reads back as the float 1, which
    // also replaces the 5 that player 2's device held alone.
    EXPECT_EQ(Set(room.Server(), 1, [](NetworkAnimator& relay) { relay.SetBool("Speed", true); }), all(1));
}

}  // namespace
}  // namespace support

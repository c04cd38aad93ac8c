// Each of these runs on a host, on a headless server, and over real sockets.
#include "support/net_room.h"

namespace support {
namespace {

using Stories = std::vector<std::string>;

struct Setting {
    const char* name;
    bool host;
    bool realTcp;
};

class Replication : public testing::TestWithParam<Setting> {
protected:
    void SetUp() override { room.Play(); }

    // What each of the three players' copies has to tell.
    Stories Take(NetId id) {
        Stories stories;
        for (int i = 0; i < 3; ++i) stories.push_back(NetRoom::Copy(room.Player(i), id)->Take());
        return stories;
    }
    NetId FreshPlayer(int index) {
        const NetId id = room.PlayerId(index);
        Take(id);
        NetRoom::Copy(room.Server(), id)->Take();
        return id;
    }
    // Acts on a device's copy, and lets the consequences spread.
    void On(Device& device, NetId id, const std::function<void(Pawn&)>& action) {
        device.Do([&] { action(*NetRoom::Copy(device, id)); });
        room.Settle();
    }
    NetId SpawnProp(const std::function<void(Pawn&)>& prepare = [](Pawn&) {}) {
        const NetId id = room.Server().Do([&] {
            Pawn& prop = Instantiate(NetRoom::Prop()).Require<Pawn>();
            prepare(prop);
            NetworkServer::Instance().Spawn(prop.Self());
            return prop.GetNetId();
        });
        room.Settle();
        return id;
    }

    const bool host = GetParam().host;
    NetRoom room{{.host = host, .realTcp = GetParam().realTcp}};
};

INSTANTIATE_TEST_SUITE_P(, Replication,
                         testing::Values(Setting{"Host", true, false}, Setting{"Headless", false, false},
                                         Setting{"Tcp", false, true}),
                         [](const auto& info) { return info.param.name; });

TEST_P(Replication, StartHooksRunInOrderAndByRole) {
    const std::string plain = "create,client,start";
    EXPECT_EQ(Take(room.PlayerId(0)),
              (Stories{host ? "create,server,authority,client,local,start" : "create,authority,client,local,start",
                       plain, plain}));
    const NetId judge = room.Server().Do([] { return NetIdOf(Scenes::Instance().Find("GameA")->Find("Judge")); });
    EXPECT_EQ(Take(judge), (Stories{host ? "create,server,client,start" : plain, plain, plain}));
}

TEST_P(Replication, ASceneObjectAuthoredInactiveStartsWhenItIsShown) {
    room.Player(1).Do([] {
        Pawn& secret = Scenes::Instance().Find("GameA")->Find<Pawn>("Secret");
        EXPECT_NE(secret.GetNetId(), 0u);
        EXPECT_EQ(secret.Take(), "");
        secret.Show();
        EXPECT_EQ(secret.Take(), "create,client");
    });
}

TEST_P(Replication, ASpawnBringsPoseAndFieldsBeforeItsStartHooks) {
    const NetId friendId = room.PlayerId(2);
    const NetId id = SpawnProp([&](Pawn& prop) {
        prop.Self().SetPosition({4, 5, 6});
        prop.Self().SetLocalScale(Vec3{2});
        prop.score = 7;
        prop.cards = {1, 2};
        prop.partner = FindSpawned(friendId)->GetComponent<Pawn>();
    });
    Pawn& copy = *NetRoom::Copy(room.Player(1), id);
    EXPECT_EQ(copy.Take(), "create,score 0>7,client,start");
    EXPECT_EQ(copy.Position(), Vec3(4, 5, 6));
    EXPECT_EQ(copy.Self().Scale(), Vec3{2});
    EXPECT_EQ(copy.cards.Get(), (std::vector{1, 2}));
    EXPECT_EQ(copy.partner.Get(), NetRoom::Copy(room.Player(1), friendId));
}

TEST_P(Replication, FieldsFollowTheFramesCallsAndHooksRunOnlyOnChange) {
    const NetId id = FreshPlayer(0);
    On(room.Player(0), id, [](Pawn& pawn) {
        pawn.CmdSay("hi");
        EXPECT_EQ(pawn.score, 0);
    });
    const std::string remote = "hi,score 0>1";
    EXPECT_EQ(Take(id), (Stories{host ? "score 0>1,hi" : remote, remote, remote}));
    EXPECT_EQ(NetRoom::Copy(room.Server(), id)->Take(), "");

    On(room.Player(1), id, [](Pawn& pawn) { pawn.score = 2; });
    EXPECT_EQ(NetRoom::Copy(room.Server(), id)->score, 1);
    On(room.Server(), id, [](Pawn& pawn) {
        pawn.score = 2;
        pawn.cards.Add(9);
    });
    EXPECT_EQ(Take(id), (Stories{"score 1>2", "", "score 1>2"}));
    EXPECT_TRUE(NetRoom::Copy(room.Player(1), id)->cards.Contains(9));
}

// Player 1's phone owns its pawn: the server's later word on the stride does not undo what the phone has done since.
TEST_P(Replication, AFieldKeptByItsOwnerMirrorsTheServerEverywhereButOnTheOwner) {
    const NetId id = FreshPlayer(1);
    On(room.Player(1), id, [](Pawn& pawn) { pawn.stride = 2; });
    On(room.Server(), id, [](Pawn& pawn) { pawn.stride = 5; });
    const auto strides = [&] {
        std::vector<int> seen;
        for (int i = 0; i < 3; ++i) seen.push_back(NetRoom::Copy(room.Player(i), id)->stride);
        return seen;
    };
    EXPECT_EQ(strides(), (std::vector{5, 2, 5}));

    // What the owner is spawned with is still the server's.
    const NetId owned = room.Server().Do([&] {
        Pawn& prop = Instantiate(NetRoom::Prop()).Require<Pawn>();
        prop.stride = 7;
        NetworkServer::Instance().Spawn(prop.Self(), FindSpawned(id)->Owner());
        return prop.GetNetId();
    });
    room.Settle();
    EXPECT_TRUE(NetRoom::Copy(room.Player(1), owned)->HasAuthority());
    EXPECT_EQ(NetRoom::Copy(room.Player(1), owned)->stride, 7);
}

TEST_P(Replication, EachRemoteCallSkipsWhomItSays) {
    const NetId id = FreshPlayer(1);
    On(room.Server(), id, [](Pawn& pawn) {
        pawn.RpcSay("all");
        pawn.RpcNotServer("-server");
        pawn.RpcNotOwner("-owner");
        pawn.RpcNeither("-both");
        pawn.RpcOwner("owner");
    });
    const std::string bystander = "all,-server,-owner,-both";
    EXPECT_EQ(Take(id), (Stories{host ? "all,-owner" : bystander, "all,-server,owner", bystander}));
}

TEST_P(Replication, CallsThatMayNotBeMadeAreDroppedWithALogLine) {
    const NetId id = FreshPlayer(0);
    On(room.Player(1), id, [&](Pawn& pawn) {
        pawn.CmdSay("not mine");
        pawn.RpcSay("not the server");
        pawn.CmdPoke(NAN, nullptr);
        EXPECT_FALSE(RequireServer("void Pawn::Rule()"));

        Writer forged{Pack(wire::Call{.id = id})};
        forged.Write(std::string("forged"));
        NetworkClient::Instance().SendPacket(forged.bytes);
    });
    EXPECT_EQ(Take(id), Stories(3));
    EXPECT_EQ(room.Player(1).Logged("was not sent"), 3);
    EXPECT_EQ(room.Player(1).Logged("[Server] function 'void Pawn::Rule()' called when server was not active"), 1);
    EXPECT_EQ(room.Server().Logged("Command CmdSay was dropped"), 1);
}

TEST_P(Replication, AnOpenCommandKnowsItsSender) {
    const NetId target = room.PlayerId(2);
    const NetId sender = room.PlayerId(0);
    On(room.Player(0), target, [](Pawn& pawn) { pawn.CmdPoke(1, pawn); });
    const Ref<Pawn> poked = NetRoom::Copy(room.Server(), target);
    EXPECT_EQ(poked->pokedBy->Id(), sender);
    EXPECT_EQ(poked->pokedWith, poked);
}

TEST_P(Replication, ARelayActsAtOnceWhereItIsControlledAndOnceEverywhereElse) {
    const NetId mine = FreshPlayer(0);
    On(room.Player(0), mine, [](Pawn& pawn) {
        EXPECT_TRUE(pawn.Wave("wave"));
        EXPECT_EQ(pawn.Take(), "wave") << "before any message";
        EXPECT_FALSE(pawn.Wave(""));
    });
    EXPECT_EQ(Take(mine), (Stories{"", "wave", "wave"}));
    EXPECT_EQ(NetRoom::Copy(room.Server(), mine)->Take(), host ? "" : "wave");

    const NetId prop = SpawnProp();
    Take(prop);
    On(room.Server(), prop, [](Pawn& pawn) { EXPECT_TRUE(pawn.Wave("prop")); });
    EXPECT_EQ(Take(prop), (Stories{"prop", "prop", "prop"})) << "nobody owns it, so the server controls it";

    On(room.Player(1), mine, [](Pawn& pawn) {
        EXPECT_FALSE(pawn.Wave("not mine"));
        pawn.Wave.Ask("asked");
        pawn.Nudge.Ask();
    });
    EXPECT_EQ(Take(mine), (Stories{"nudged", "nudged", "nudged"}));
    EXPECT_EQ(NetRoom::Copy(room.Server(), mine)->Take(), host ? "" : "nudged");
    EXPECT_EQ(room.Player(1).Logged("CmdWave was not relayed"), 1);
    EXPECT_EQ(room.Player(1).Logged("Command CmdWave was not sent"), 1);
}

TEST_P(Replication, AuthorityPassesOnlyOverTransferableObjects) {
    const NetId id = SpawnProp();
    Take(id);
    const auto ask = [&](int player) {
        const NetId asker = room.PlayerId(player);
        On(room.Server(), id, [&](Pawn& prop) { prop.Identity()->TransferAuthority(*FindSpawned(asker)->Owner()); });
        return Take(id);
    };
    EXPECT_EQ(ask(0), Stories(3));
    NetRoom::Copy(room.Server(), id)->Identity()->transferable = true;
    EXPECT_EQ(ask(0), (Stories{"authority", "", ""}));
    EXPECT_EQ(ask(2), (Stories{"disowned", "", "authority"}));

    On(room.Player(2), id, [](Pawn& prop) { prop.CmdSay("mine"); });
    EXPECT_EQ(NetRoom::Copy(room.Player(1), id)->score, 1);
}

TEST_P(Replication, ADestroyedObjectVanishesAndCallsOnItAreDropped) {
    const NetId destroyed = SpawnProp();
    const NetId plainly = SpawnProp();
    room.Player(1).Do([&] { NetRoom::Copy(room.Player(1), destroyed)->CmdPoke(1, nullptr); });
    room.Server().Do([&] {
        NetworkServer::Instance().Destroy(FindSpawned(destroyed)->Self());
        FindSpawned(plainly)->Self().Destroy();
    });
    room.Settle();
    for (const NetId id : {destroyed, plainly}) {
        for (int i = 0; i < 3; ++i) {
            EXPECT_FALSE(NetRoom::Copy(room.Player(i), id));
            EXPECT_EQ(room.Player(i).Logged(fmt::format("pawn {} stopped", id)), 1);
        }
    }
}

TEST_P(Replication, ASeriesGivesFreshPlayersEachGameAndTheSeatsBackAfterwards) {
    std::set<NetId> ids;
    for (const char* scene : {"GameB", "GameB", "GameA"}) {
        room.Play(scene);
        std::set<float> starts;
        for (int i = 0; i < 3; ++i) {
            ids.insert(room.PlayerId(i));
            starts.insert(NetRoom::Copy(room.Player(1), room.PlayerId(i))->Position().x);
        }
        EXPECT_EQ(starts, (std::set{1.f, 2.f, 3.f}));
    }
    EXPECT_EQ(ids.size(), 9u);

    room.Server().Do([&] { NetRoom::ManagerOf(room.Server()).ServerChangeScene("Room"); });
    room.Settle();
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(NetRoom::ManagerOf(room.Player(i)).roomSlots.size(), 3u);
        EXPECT_EQ(NetRoom::Copy<NetworkRoomPlayer>(room.Player(i), room.PlayerId(i))->index, i);
    }
    room.Play();
    EXPECT_EQ(room.Player(2).Do([] { return FindComponents<TransformSmoother>().size(); }), 3u);
}

TEST_P(Replication, ALeaversObjectsOutlastTheHookAndThenGo) {
    const NetId leaver = room.PlayerId(2);
    room.Player(2).Kill();
    ASSERT_TRUE(room.RunUntil([&] { return !NetRoom::Copy(room.Player(1), leaver); }));
    room.Settle();
    EXPECT_EQ(room.Server().Logged("left: 2 remain, player true"), 1);
    EXPECT_EQ(NetRoom::ManagerOf(room.Player(1)).roomSlots.size(), 2u);
}

TEST_P(Replication, StoppingTheServerSendsEverybodyHome) {
    NetRoom::ManagerOf(room.Player(2)).isAtEndGameLeaderBoard = true;
    room.Server().Do([&] { NetRoom::ManagerOf(room.Server()).StopHost(); });
    ASSERT_TRUE(
        room.RunUntil([&] { return room.Player(1).Logged("lost, player true") && room.Player(2).Logged("lost"); }));
    room.Step(2);
    for (int i = 0; i < 3; ++i) {
        room.Player(i).Do([&] {
            EXPECT_EQ(Scenes::Instance().ActiveName(), i == 2 ? "GameA" : "Home");
            EXPECT_FALSE(NetworkClient::Active() || NetworkServer::Active() || FindComponent<NetworkRoomPlayer>());
        });
    }
}

}  // namespace
}  // namespace support

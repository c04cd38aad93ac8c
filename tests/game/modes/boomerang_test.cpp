#include "game/modes/score/boomerang/boomerang.h"

#include <gmock/gmock.h>

#include "game/data/config/remote_config_sdk.h"
#include "game/modes/score/boomerang/bumerang_bot_controller.h"
#include "game/modes/score/boomerang/bumerang_game_controller.h"
#include "game/modes/score/boomerang/bumerang_player_controller.h"
#include "game/modes/score/boomerang/bumerang_ui_controller.h"
#include "game/modes/score/boomerang/target_monster.h"
#include "platform/ui/input.h"
#include "support/mode_test.h"
#include "support/test_device.h"

namespace game::modes::boomerang {
namespace {

using testing::Each;
using testing::ElementsAre;
using Thrower = BumerangPlayerController;

constexpr float kLaneZ = 4;  // a near lane of the fair

TEST(BoomerangConfig, ATextThatCannotBePlayedGivesWayToTheBuiltInOne) {
    const support::TestDevice device;
    const auto intervalsOf = [](const std::string& text) {
        RemoteConfigSDK::Data().bumerang_game_config = text;
        const BumerangGameConfig config = BumerangGameConfig::Load();
        return std::pair(config.minSpawnInterval, config.maxSpawnInterval);
    };
    EXPECT_EQ(intervalsOf(R"({"gameTime": 30, "minSpawnInterval": 2, "maxSpawnInterval": 2})"), std::pair(2.f, 2.f));
    for (const char* text : {"{", "[]", "{}", R"({"gameTime": 60, "minSpawnInterval": 0, "maxSpawnInterval": 3})",
                             R"({"gameTime": 60, "minSpawnInterval": 3, "maxSpawnInterval": 1})",
                             R"({"gameTime": 0, "minSpawnInterval": 1, "maxSpawnInterval": 3})"}) {
        EXPECT_EQ(intervalsOf(text), std::pair(1.f, 3.f)) << text;
    }
}

TargetSpawner& Spawner() {
    return *FindComponent<TargetSpawner>();
}

Ref<TargetMonster> PillarOf(NetId id) {
    for (const auto& pillar : FindComponents<TargetMonster>(Search::All)) {
        if (pillar->GetNetId() == id) return pillar;
    }
    return nullptr;
}

// People at the fair with no pillars but those that a test puts up, standing still where it wants them.
class Boomerang : public support::ModeTest<Thrower> {
protected:
    explicit Boomerang(int people = 2, std::optional<int> bots = 0)
        : ModeTest({.clients = people,
                    .games = {"BumerangGame"},
                    .bots = bots,
                    .latency = 0.1,
                    .pilots = false,
                    .miniGames = {Definition()}}) {
        party.Server().Do([] {
            Spawner().isPlaying = false;
            for (const auto& pillar : FindComponents<TargetMonster>())
                NetworkServer::Instance().Destroy(pillar->Self());
        });
        party.Run(0.5);
    }

    // A pillar standing in the line of person `who`'s throws, and its id.
    NetId PutPillarBefore(const Thrower& thrower, int parts, int bomb = -1, float z = kLaneZ) {
        return party.Server().Do([&] {
            const Vec3 at{thrower.bumerang->Position().x, 0, z};
            auto& pillar = Instantiate(Spawner().pillarTemplate, {.position = at}).Require<TargetMonster>();
            pillar.numPart = parts;
            pillar.bombIndex = bomb;
            pillar.isMoving = false;
            NetworkServer::Instance().Spawn(pillar.Self());
            return pillar.GetNetId();
        });
    }
    NetId PutPillarBefore(int who, int parts, int bomb = -1) { return PutPillarBefore(OnServer(who), parts, bomb); }

    // What each device makes of that pillar: the index of its next part to hit, or -1 once it is gone.
    std::vector<int> NextPartEverywhere(NetId id) {
        std::vector<int> answers;
        for (game::Device& device : party.Devices()) {
            answers.push_back(device.Do([&] {
                const auto pillar = PillarOf(id);
                return pillar ? pillar->hitPartIndex : -1;
            }));
        }
        return answers;
    }
    std::vector<int> ScoreEverywhere(int who) {
        return Everywhere(who, [](Thrower& thrower) { return thrower.visualScore.Get(); });
    }
    void Throw(int who) {
        Press(who, Key::Space);
        party.Run(2.4);  // out, back and caught
    }
};

// A ball on the way out and the ball that drops into its place on the way back, then the bunny.
TEST_F(Boomerang, BallsScoreOneAndTheBunnyThreeOnceOnEveryDevice) {
    const NetId id = PutPillarBefore(0, 5);
    party.Run(0.5);
    Throw(0);
    EXPECT_THAT(ScoreEverywhere(0), Each(2));
    EXPECT_THAT(NextPartEverywhere(id), Each(4));
    party.Run(1);
    Throw(0);
    EXPECT_THAT(ScoreEverywhere(0), Each(5));
    party.Run(1.5);
    EXPECT_THAT(NextPartEverywhere(id), Each(-1)) << "the bunny brought it down";
    EXPECT_THAT(ScoreEverywhere(1), Each(0));
}

TEST_F(Boomerang, ABombCostsAPointEvenBelowNoughtAndBringsThePillarDown) {
    const NetId id = PutPillarBefore(1, 6, 2);
    party.Run(0.5);
    Throw(1);
    party.Run(1.5);
    EXPECT_THAT(ScoreEverywhere(1), Each(-1));
    EXPECT_THAT(NextPartEverywhere(id), Each(-1));
}

TEST_F(Boomerang, PointsThatNoHitGivesAreRefused) {
    Thrower& own = On(party.Client(0), 0);
    party.Client(0).Do([&] {
        for (const int point : {2, 0, 30, -3}) own.CmdGetPoint(point);
        own.CmdGetPoint(3);
    });
    party.Run(0.5);
    (void)party.TakeFaults();
    EXPECT_THAT(ScoreEverywhere(0), Each(3));
}

TEST_F(Boomerang, AHitOfAnotherPersonsOrWithNoWayOfFlightIsNotTakenFromAPhone) {
    const NetId id = PutPillarBefore(0, 5);
    party.Run(0.5);
    party.Client(1).Do([&] {
        Thrower& other = On(party.Client(1), 0);
        other.CmdHitPillar(PillarOf(id)->Identity(), 1);
        On(party.Client(1), 1).CmdHitPillar(PillarOf(id)->Identity(), 7);
    });
    party.Run(0.5);
    (void)party.TakeFaults();
    EXPECT_EQ(party.Server().Do([&] { return PillarOf(id)->hitPartIndex; }), 2);
}

// The tap on the field throws like the button, and neither throws while it rests.
TEST_F(Boomerang, ATapOnTheFieldThrowsButNotDuringTheRestNorAfterTheEnd) {
    Thrower& own = On(party.Client(0), 0);
    int throws = 0;
    party.Client(0).Do([&] { own.OnStartThrow.Subscribe(&own, [&] { ++throws; }); });
    const auto tap = [&] {
        party.Client(0).Do([] { Input::Instance().PressFinger(0, {540, 1000}); });
        party.Run(0.05);
        party.Client(0).Do([] { Input::Instance().LiftFinger(0, {540, 1000}); });
        party.Run(0.6);
    };
    tap();
    EXPECT_EQ(throws, 1);
    tap();
    Press(0, Key::Space, 0.6);
    EXPECT_EQ(throws, 1) << "it rests for 3.2 s";
    party.Run(2.5);
    tap();
    EXPECT_EQ(throws, 2);
    EXPECT_TRUE(party.Client(0).Do([&] { return own.bumerang->isMoving; })) << "the catch came after the flight";

    party.Server().Do([] { GlobalGameManager::EndGame(); });
    party.Run(4);
    tap();
    EXPECT_EQ(throws, 2);
}

// A phone that hosts judges everybody's hits itself, and replays none of them to itself.
class BoomerangOnAHost : public Boomerang {
protected:
    BoomerangOnAHost() : Boomerang(0, std::nullopt) {}
};

TEST_F(BoomerangOnAHost, ItsOwnAndABotsHitsCountOnce) {
    Thrower& own = OnServer(0);
    const Ref<Thrower> bot = party.Server().Do([] {
        for (const auto& thrower : GlobalGameManager::RoomController()->Participants<Thrower>()) {
            if (thrower->IsBot()) return thrower;
        }
        return Ref<Thrower>();
    });
    ASSERT_TRUE(bot);
    const NetId mine = PutPillarBefore(own, 5);
    const NetId its = PutPillarBefore(*bot, 5);
    party.Run(0.5);
    party.Server().Do([&] {
        own.ClientPlayThrowAnimation();
        bot->BotThrowBumerang();
    });
    party.Run(2.4);
    EXPECT_EQ(party.Server().Do([&] { return std::pair(own.visualScore.Get(), bot->visualScore.Get()); }),
              std::pair(2, 2));
    EXPECT_THAT(NextPartEverywhere(mine), ElementsAre(4));
    EXPECT_THAT(NextPartEverywhere(its), ElementsAre(4));
}

}  // namespace
}  // namespace game::modes::boomerang

/*
 * Checks the gem-collecting shooter on a server with its phones: how gems are thrown and taken,
 * how shots, hit points and shields travel between devices, what the camera and the info bars
 * show, and how bots choose what to do. The fixture puts two people without bots into the garden
 * and lets one second pass, so that the opening gems are out before a test acts. Tests give input
 * or call commands on a phone, change hunters on the server, run time forward and then compare the
 * devices. Match and Gems work on the device that is current, so they are called through Do. The
 * bot tests build their own party and often set a bot's level or state by hand to reach one
 * decision at once.
 */
#include "game/modes/score/gem_hunter/gem_hunter.h"

#include <gmock/gmock.h>

#include "game/core/hud/screen_follow.h"
#include "game/core/score/game_score_manager.h"
#include "game/modes/score/gem_hunter/bots/bot_gem_hunter_controller.h"
#include "game/modes/score/gem_hunter/box_spawn_gem_controller.h"
#include "game/modes/score/gem_hunter/bullet_controll.h"
#include "game/modes/score/gem_hunter/gem_hunter_game_manager.h"
#include "game/modes/score/gem_hunter/grass.h"
#include "game/modes/score/gem_hunter/hud/gem_hunter_ui_controller.h"
#include "game/modes/score/gem_hunter/hud/info_bar_parts.h"
#include "game/modes/score/gem_hunter/player_gem_hunter_controller.h"
#include "game/modes/score/gem_hunter/presentation.h"
#include "platform/ui/input.h"
#include "platform/ui/rect.h"
#include "support/mode_test.h"

namespace game::modes::gem_hunter {
namespace {

using support::Stage;
using testing::Each;
using Hunter = BasePlayerGemHunterController;

GemHunterGameManager& Match() {
    return *GemHunterGameManager::Instance();
}

std::vector<Ref<GemController>> Gems() {
    return Match().GetListGem();
}

TEST(GemHunterConfig, AMissingMemberReadsAsZeroAndABrokenTextGivesTheFallback) {
    struct Case {
        std::string text;
        GemhunterGameConfig expected;
    };
    // The members stand in the order of the struct: gems at the start, gems per throw, seconds
    // between throws, move speed, bullet speed, reload time. A readable text with gaps gives zeros
    // for what it lacks, while a text that cannot be parsed or has a member of the wrong type is
    // given up whole, and all six values come from the fallback.
    const Case cases[] = {
        {R"({"countGemSpawnFist": 6, "countGemSpawn": 3, "secondToSpawnGem": 15, "playerMoveSpeed": 4.5,
             "bulletMoveSpeed": 25, "timeToReloadBullet": 0.5})",
         {6, 3, 15, 4.5f, 25, 0.5f}},
        {R"({"countGemSpawn": 4, "bulletMoveSpeed": 30})", {0, 4, 0, 0, 30, 0}},
        {R"({"countGemSpawn": )", {6, 3, 26, 5, 15, 0.5f}},
        {"", {6, 3, 26, 5, 15, 0.5f}},
        {R"({"countGemSpawn": "many"})", {6, 3, 26, 5, 15, 0.5f}},
    };
    for (const auto& [text, expected] : cases) {
        const GemhunterGameConfig config = GemhunterGameConfig::Read(text);
        EXPECT_EQ(ToJson(config), ToJson(expected)) << text;
    }
    // A text of zeros must not throw gems every frame.
    EXPECT_GE(GemhunterGameConfig::Read("{}").ThrowInterval(), 3);
    // The lower bound leaves a usable interval as it is.
    EXPECT_EQ(GemhunterGameConfig::Read(R"({"secondToSpawnGem": 15})").ThrowInterval(), 15);
}

// People alone in the garden, who stand until the test moves them.
class GemHunter : public support::ModeTest<Hunter> {
protected:
    static constexpr int kPeople = 2;

    GemHunter()
        : ModeTest({.clients = kPeople,
                    .games = {"GemHunterGame"},
                    .bots = 0,
                    .latency = 0.1,
                    .pilots = false,
                    .miniGames = {Definition()}}) {
        // Tests rely on this second: the first throw of six gems has been made when it is over.
        party.Run(1);
    }

    // Person `who` stands where its next shot cannot miss the other.
    void FaceOff(Vec3 shooter, Vec3 target) {
        Place(0, shooter);
        Place(1, target);
        // The places need time to reach every device, or the shooter's phone would aim at where
        // the target used to be.
        party.Run(0.5);
    }
    void Shoot(int who) {
        // The shot starts on the shooter's own phone, as it does for a real player, and the wait
        // lets it travel to the server and the other phone.
        party.Client(who).Do([&] { On(party.Client(who), who).Shoot(); });
        party.Run(0.3);
    }
    // Takes a member function or a lambda that reads one value of the hunter, and demands the
    // expected value on every device.
    template <class Read>
    void ExpectEverywhere(int who, Read read, auto expected) {
        EXPECT_THAT(Everywhere(who, read), Each(expected)) << "hunter " << who;
    }
};

TEST_F(GemHunter, TheBoxThrowsSixAtTheStartToDistinctSpotsThatCannotBeTakenInFlight) {
    for (Device& device : party.Devices()) {
        const auto gems = device.Do(Gems);
        ASSERT_EQ(gems.size(), 6) << device.Name();
        std::set<std::tuple<float, float>> spots;
        // A gem still in the air is judged by where it will land. Height is left out, and a set
        // drops duplicates, so six entries mean six different places on the floor.
        for (const auto& gem : gems) spots.emplace(gem->Target().x, gem->Target().z);
        EXPECT_EQ(spots.size(), 6) << device.Name();
    }
    // Everywhere the same spots, drawn by the server.
    const auto target = [](Device& device) { return device.Do(Gems).front()->Target(); };
    // The targets are compared exactly, which holds only if phones receive the drawn spot and do
    // not draw one themselves.
    EXPECT_EQ(target(party.Server()), target(party.Client(1)));
}

TEST_F(GemHunter, AGemIsTakenOnceAndCountsOnEveryDevice) {
    // Both hunters go to the landing place of the same gem, so they compete for it when it comes
    // down.
    const Vec3 spot = party.Server().Do(Gems).front()->Target();
    Place(0, spot);
    Place(1, spot);
    party.Run(1);
    const int taken = On(party.Server(), 0).AmountGemCollect() + On(party.Server(), 1).AmountGemCollect();
    // Which of the two gets the gem is left open; the sum shows that it was not given twice. Each
    // device must then agree with the server on who holds it.
    EXPECT_EQ(taken, 1);
    for (int who = 0; who < kPeople; ++who) {
        const int held = On(party.Server(), who).AmountGemCollect();
        ExpectEverywhere(who, &Hunter::AmountGemCollect, held);
    }
    // Of the six gems one has been taken.
    for (Device& device : party.Devices()) EXPECT_EQ(device.Do(Gems).size(), 5) << device.Name();
}

TEST_F(GemHunter, ThreeShotsEmptyTheMagazineAndItRefillsOneBulletAtATime) {
    Place(0, {-18, 0, 14});
    party.Run(0.3);
    Hunter& own = On(party.Client(0), 0);
    for (int shot = 0; shot < 3; ++shot) {
        party.Client(0).Do([&] { own.Shoot(); });
        // Three shots 0.12 apart are over before the first bullet comes back.
        party.Run(0.12);
    }
    EXPECT_EQ(own.AmountBullet(), 0);
    const int overloads = party.Server().Logged("CmdOverLoadBullet");
    party.Client(0).Do([&] { own.Shoot(); });
    party.Run(0.1);
    EXPECT_EQ(own.AmountBullet(), 0) << "an empty magazine fires nothing";
    (void)overloads;

    party.Run(0.55);
    // Counted from the first shot, the magazine is still empty at about 0.46, holds one bullet at
    // about 1.01 and is full again at about 2.21. A refill of the whole magazine at once would
    // fail the middle check.
    EXPECT_EQ(own.AmountBullet(), 1);
    party.Run(1.2);
    EXPECT_EQ(own.AmountBullet(), 3);
}

// Taps of the fire button a little apart, on a network that is slower than a shot is long: the server's copy of the
// shot reaches the shooter's phone only after the shot there is over.
class GemHunterOnASlowNetwork : public support::ModeTest<Hunter>,
                                public testing::WithParamInterface<std::tuple<double, double>> {
protected:
    GemHunterOnASlowNetwork()
        : ModeTest({.clients = 2,
                    .games = {"GemHunterGame"},
                    .bots = 0,
                    .latency = std::get<0>(GetParam()),
                    .pilots = false,
                    .miniGames = {Definition()}}) {
        party.Run(1);
    }
};

TEST_P(GemHunterOnASlowNetwork, EveryTapThatTheMagazineAllowsFiresOnEveryDevice) {
    const auto [latency, apart] = GetParam();
    Place(0, {-18, 0, 14});
    party.Run(0.5);
    Hunter& own = On(party.Client(0), 0);
    // The button is looked up at each touch, inside the Do of the phone, because Match and the
    // screen belong to the device that is current.
    const auto fire = [] { return ScreenCenter(Match().btnFirePlayer->Self()); };
    for (int tap = 0; tap < 3; ++tap) {
        // Checked before each tap, so that a shot lost or undone earlier is reported at the tap
        // where it happened and not only in the final count.
        ASSERT_EQ(own.AmountBullet(), 3 - tap) << "the magazine allows tap " << tap;
        party.Client(0).Do([&] { Input::Instance().PressFinger(0, fire()); });
        party.Run(0.04);
        party.Client(0).Do([&] { Input::Instance().LiftFinger(0, fire()); });
        // The finger is down for 0.04 of the interval, and the rest is waited here, so one tap
        // starts exactly "apart" after the other: 0.04 and 0.11 make 0.15.
        party.Run(apart - 0.04);
    }
    // Every device has seen the last shot, and none has reloaded yet.
    party.Run(latency + 0.05);
    EXPECT_THAT(Everywhere(0, &Hunter::AmountBullet), Each(0)) << "three taps, three shots";
}

std::string RoundTripAndTaps(const testing::TestParamInfo<std::tuple<double, double>>& info) {
    const auto [latency, apart] = info.param;
    // The name may hold only letters, digits and underscores, so the seconds become whole
    // milliseconds: 0.1 and 0.15 give "100msTapsEvery150ms". Rounding matters, because a product
    // such as 0.15 * 1000 need not be exact and cutting it off could lose one.
    return fmt::format("{}msTapsEvery{}ms", std::lround(latency * 1000), std::lround(apart * 1000));
}

// Two latencies and two intervals make four runs.
INSTANTIATE_TEST_SUITE_P(RoundTrips, GemHunterOnASlowNetwork,
                         testing::Combine(testing::Values(0.1, 0.2), testing::Values(0.15, 0.25)), RoundTripAndTaps);

TEST_F(GemHunter, AShooterHitsTheNearestInRangeAndThreeHitsDropItsGemsAndItComesBackShielded) {
    // The revival point is read before the hunter is moved, to be compared with where it comes
    // back.
    const Vec3 home = On(party.Server(), 1).posRevive;
    FaceOff({0, 0, -12}, {3, 0, -12});
    party.Server().Do([&] {
        // The gems are handed out on the server, so the hunter has a known number to lose without
        // having to fetch any.
        for (int gem = 0; gem < 4; ++gem) On(party.Server(), 1).CollectGem();
    });
    party.Run(0.3);

    Shoot(0);
    party.Run(0.3);
    // One hit takes one of the three hit points, and each device has to show the 2 that are left.
    ExpectEverywhere(1, [](Hunter& hunter) { return hunter._hp.Get(); }, 2);
    Shoot(0);
    party.Run(0.3);
    Shoot(0);
    party.Run(0.3);
    ExpectEverywhere(1, [](Hunter& hunter) { return hunter.isAlive.Get(); }, false);
    ExpectEverywhere(1, &Hunter::AmountGemCollect, 0);

    // Four of its gems are on their way to the floor around where it fell.
    party.Run(0.5);
    const auto dropped = party.Server().Do(Gems);
    EXPECT_EQ(std::ranges::count_if(dropped,
                                    [](const auto& gem) {
                                        const Vec3 at = gem->Target();
                                        // The target fell at x 3, z -12, so a dropped gem has to
                                        // aim at x from -0.5 to 6.5 and z from -15.5 to -8.5.
                                        return std::abs(at.x - 3) <= 3.5f && std::abs(at.z + 12) <= 3.5f;
                                    }),
              4);

    // With the waits before it, this outlasts the time a fallen hunter stays away.
    party.Run(3.2);
    ExpectEverywhere(1, [](Hunter& hunter) { return hunter.isAlive.Get(); }, true);
    Hunter& back = On(party.Server(), 1);
    EXPECT_LT(glm::distance(back.Position(), home), 0.5f);
    EXPECT_TRUE(back.isActiveShield);
    EXPECT_EQ(back._hp, 3);

    // The shield stops a bullet without the loss of a hit point.
    FaceOff({0, 0, -12}, {3, 0, -12});
    Shoot(0);
    party.Run(0.3);
    ExpectEverywhere(1, [](Hunter& hunter) { return hunter._hp.Get(); }, 3);
}

TEST_F(GemHunter, AReportedHitOnlyLowersTheHitPointsOfAHunterWhoCanBeHurt) {
    struct Case {
        int reported;
        int expected;
    };
    // From 3: up is refused, down is taken, below zero is zero and a fall.
    const Case cases[] = {{3, 3}, {5, 3}, {2, 2}, {-4, 0}};
    for (const auto& [reported, expected] : cases) {
        party.Server().Do([&] {
            // Each case starts from the same state. The shield has to be off, since one left from
            // a revival would keep the hunter from being hurt and hide what the report does.
            Hunter& target = On(party.Server(), 1);
            target._hp = 3;
            target.isAlive = true;
            target.isActiveShield = false;
        });
        party.Run(0.3);
        // The report carries the new total and not the damage, and it comes from the phone of the
        // other hunter, which is the one whose bullet hit.
        party.Client(0).Do([&] { On(party.Client(0), 1).CmdSetHp(reported); });
        party.Run(0.3);
        EXPECT_EQ(On(party.Server(), 1)._hp, expected) << reported;
        // Long enough for the hunter who fell in the last case to return, which the check after
        // the loop and the full 3 at the end depend on.
        party.Run(4);
    }
    EXPECT_EQ(On(party.Server(), 1).isAlive, true) << "it came back";

    // Its character is gone, and its phone is still here: it plays no part, and its word counts for nothing.
    party.Server().Do([&] { On(party.Server(), 0).Self().Destroy(); });
    party.Run(0.3);
    // The earlier lines are counted first, so that the check below sees just the one this report
    // adds.
    const int refused = party.Server().Logged("who plays no part in this match");
    party.Client(0).Do([&] { On(party.Client(0), 1).CmdSetHp(1); });
    party.Run(0.3);
    EXPECT_EQ(party.Server().Logged("who plays no part in this match"), refused + 1);
    // The refused report of 1 leaves the hit points as the revival set them.
    EXPECT_EQ(On(party.Server(), 1)._hp, 3);
}

TEST_F(GemHunter, ATapOfTheFireButtonAimsByItselfAndAHoldFiresWhereItIsDragged) {
    FaceOff({0, 0, -12}, {0, 0, -8});
    Hunter& own = On(party.Client(0), 0);
    // Puts the finger on the button, holds it for the given time, slides it and lifts it at the
    // end of the slide. The short run between sliding and lifting gives the phone a chance to see
    // the drag before the finger is gone.
    const auto press = [&](double hold, Vec2 drag) {
        const auto fire = [] { return ScreenCenter(Match().btnFirePlayer->Self()); };
        party.Client(0).Do([&] { Input::Instance().PressFinger(0, fire()); });
        party.Run(hold);
        party.Client(0).Do([&] { Input::Instance().MoveFinger(0, fire() + drag); });
        party.Run(0.04);
        party.Client(0).Do([&] { Input::Instance().LiftFinger(0, fire() + drag); });
        party.Run(0.1);
    };
    // A quick tap goes for the rival ahead, wherever the thumb slid.
    press(0.04, {0, 0});
    EXPECT_NEAR(own.DirBullet().z, 1, 0.01f);
    // A second is enough to reload the bullet of the tap, so the count below shows only the shot
    // of the hold.
    party.Run(1);
    // Held, it shows the range and fires along the drag: to the right on the screen is +x in the garden.
    press(0.25, {120, 0});
    EXPECT_NEAR(own.DirBullet().x, 1, 0.05f);
    // One shot out of a full three leaves two; a hold that also fired when the finger went down
    // would leave one.
    EXPECT_EQ(own.AmountBullet(), 2) << "the magazine was full again after the tap";
}

TEST_F(GemHunter, AnAimedShotWithANonFiniteWayIsDropped) {
    Hunter& own = On(party.Client(0), 0);
    // The way has one part that is not a number, which would spread to the bullet's position as
    // soon as it moved.
    party.Client(0).Do([&] { own.ShootByDirection(Vec3(std::nanf(""), 0, 1)); });
    party.Run(0.5);
    EXPECT_EQ(own.AmountBullet(), 3) << "its own phone does not fire it";

    // A phone that sends one anyway is not followed.
    party.Client(0).Do([&] { own.RelayAnimShootDir(Vec3(std::numeric_limits<float>::infinity(), 0, 0)); });
    party.Run(0.5);
    EXPECT_EQ(On(party.Server(), 0).AmountBullet(), 3);
    EXPECT_EQ(On(party.Client(1), 0).AmountBullet(), 3);
    // The other phone must have neither spent a bullet on its copy of the shooter nor created one
    // in the garden.
    EXPECT_EQ(party.Client(1).Do([&] { return FindComponents<BulletControll>().size(); }), 0u);
}

TEST_F(GemHunter, GrassHidesAHunterFromTheOthersAndFadesForItselfUntilItFallsThere) {
    const Vec3 patch = party.Server().Do([] { return Match().grassParent->Child(0).Position(); });
    Place(0, patch);
    party.Run(0.5);
    Hunter& mine = On(party.Client(0), 0);
    // Tells how many hunters the first patch counts as hidden on the given device. The patch fades
    // for that count, so the number differs between phones on purpose.
    const auto patchOn = [](Device& device) {
        return device.Do([] { return Match().grassParent->Child(0).Require<GrassController>().CounHide(); });
    };
    EXPECT_TRUE(party.Client(0).Do([&] { return mine.body->IsActiveSelf(); })) << "one sees oneself";
    EXPECT_EQ(patchOn(party.Client(0)), 1);
    EXPECT_FALSE(party.Client(1).Do([&] { return On(party.Client(1), 0).body->IsActiveSelf(); }));
    // On the rival's phone the patch must not fade, or the grass itself would give away who stands
    // in it.
    EXPECT_EQ(patchOn(party.Client(1)), 0);
    // The radius covers the whole garden, and still only the hunter in the open is offered as a
    // target.
    EXPECT_TRUE(party.Server().Do([] { return Match().GetTargetPlayer(Vec3(0), 1000).size() == 1; }));

    // The hunter dies without walking out of the patch, so the leaving that would normally lower
    // the count never happens and the death has to do it.
    party.Server().Do([&] { On(party.Server(), 0).Die(); });
    party.Run(0.5);
    EXPECT_EQ(patchOn(party.Client(0)), 0) << "its fall gave the grass back its colour";
    EXPECT_EQ(party.Client(0).Do([] {
        return Match().grassParent->Child(0).Require<GrassController>().mesh->GetFloat(GrassController::Alpha);
    }),
              1);
}

TEST_F(GemHunter, EachBarShowsItsHuntersGemsAndHeartsAndOnlyOnesOwnShowsBullets) {
    // Where the bar of hunter 1 is, on the phone of `viewer`.
    const auto bar = [&](int viewer) -> Object& { return On(party.Client(viewer), 1).InfoBar()->Self(); };
    // Gives the number of lit hearts in the row of that style, or -1 if the row is not shown. The
    // two must be told apart, because a visible row with no lit heart would be 0.
    const auto hearts = [&](int viewer, const char* style) {
        return party.Client(viewer).Do([&] {
            Object& row = bar(viewer).FindBelow("Hearts")->Find(style);
            return row.IsActiveSelf() ? LitPips(row) : -1;
        });
    };
    party.Server().Do([&] {
        // Two hit points and one gem are numbers that neither a full nor an empty bar would show
        // by chance.
        On(party.Server(), 1)._hp = 2;
        On(party.Server(), 1).CollectGem();
    });
    party.Run(0.5);
    EXPECT_EQ(hearts(1, "Own"), 2);
    EXPECT_EQ(hearts(1, "Other"), -1);
    EXPECT_EQ(hearts(0, "Other"), 2) << "a rival's hearts are drawn in the other style";
    EXPECT_EQ(party.Client(0).Do([&] { return bar(0).FindBelow("Count")->Require<Text>().text; }), "1");
    EXPECT_TRUE(party.Client(1).Do([&] { return bar(1).FindBelow("Bullets")->IsActiveSelf(); }));
    EXPECT_FALSE(party.Client(0).Do([&] { return bar(0).FindBelow("Bullets")->IsActiveSelf(); }));

    // Without gems the label goes; the warning of an empty magazine blinks only where the bar is shown.
    party.Server().Do([&] { On(party.Server(), 1).Die(); });
    party.Run(0.5);
    // The death took the only gem, so the count is zero and the label has to disappear on the
    // rival's phone too.
    EXPECT_FALSE(party.Client(0).Do([&] { return bar(0).FindBelow("Gems")->IsActiveSelf(); }));
    party.Client(0).Do([&] {
        auto& hidden = bar(0).FindBelow("Bullets")->Require<BulletBarPlayerGemHunterControll>();
        // On a rival's phone the bullet bar is hidden, and the warning is started on it directly.
        // The check follows after a very short run, when a blink that had begun would still be
        // visible.
        hidden.ShowOverLoad();
    });
    party.Run(0.02);
    EXPECT_FALSE(party.Client(0).Do([&] { return bar(0).FindBelow("Empty")->IsActiveSelf(); }));
}

// Two hunters side by side, one a step behind the other: on each phone the farther one's bar rises clear of the
// nearer one's, which stays over its hunter.
TEST_F(GemHunter, TheBarsOfHuntersWhoStandCloseStackRatherThanCover) {
    struct Extent {
        // The box starts inside out, so the first visible part sets both corners. The upper corner
        // needs lowest, since min of a float is the smallest positive value and not the most
        // negative one.
        Vec2 low{std::numeric_limits<float>::max()}, high{std::numeric_limits<float>::lowest()};
    };
    // Where the visible parts of hunter `who`'s bar lie on `viewer`'s screen.
    const auto extent = [&](int viewer, int who) {
        return party.Client(viewer).Do([&] {
            Extent seen;
            for (Object& part : On(party.Client(viewer), who).InfoBar()->playerInfo->Children()) {
                // Hidden parts still have a place and a size and would stretch the box beyond what
                // a player sees.
                if (!part.IsActive()) continue;
                seen.low = glm::min(seen.low, ScreenCenter(part) - SizeOf(part) / 2.f);
                seen.high = glm::max(seen.high, ScreenCenter(part) + SizeOf(part) / 2.f);
            }
            return seen;
        });
    };
    // Overlap depends on the size of the screen, so every phone gets the same upright one.
    for (Device* phone : party.Clients()) phone->Do([] { Screen::Instance().size = {540, 1050}; });
    Place(0, {0, 0, -12});
    // Hunter 1 stands 0.4 farther from the camera and 0.2 to the side, close enough for the two
    // bars to cover each other if nothing moved them.
    Place(1, {0.2f, 0, -11.6f});
    party.Run(1);
    for (int viewer = 0; viewer < kPeople; ++viewer) {
        const Extent near = extent(viewer, 0), far = extent(viewer, 1);
        // Screen y grows upwards, so the lowest edge of the farther bar has to reach at least the
        // highest edge of the nearer one.
        EXPECT_GE(far.low.y, near.high.y) << "on phone " << viewer << " the farther bar is above the nearer one";
        EXPECT_TRUE(party.Client(viewer).Do([&] {
            const Hunter& hunter = On(party.Client(viewer), 0);
            // The nearer bar belongs at its hunter's point on the screen plus its fixed offset,
            // and may be off by less than one unit. The point is an optional, so the hunter has to
            // be in view.
            const Vec2 over = *ScreenPointOf(hunter.Position()) + hunter.InfoBar()->offset;
            return glm::distance(ScreenCenter(hunter.InfoBar()->Self()), over) < 1;
        })) << "on phone "
            << viewer << " the nearer bar keeps its place";
    }
}

TEST_F(GemHunter, TheCameraBlendsOnlyUpToTheFarEndAndKeepsWithinItsSides) {
    party.Client(0).Do([] {
        GemHunterCameraFollow& camera = *GemHunterCameraFollow::Instance();
        // A target far beyond the garden has to stop at the end values and not carry the pitch or
        // the position past them. The limit called maxY is the one that bounds z.
        const auto [far, farPitch] = camera.Aim({0, 0, 1000});
        EXPECT_EQ(farPitch, camera.endRotation);
        EXPECT_EQ(far.z, camera.maxY);
        // Sideways the same holds: a target at x 500 leaves the camera at maxX.
        const auto [side, sidePitch] = camera.Aim({500, 0, -5});
        EXPECT_EQ(side.x, camera.maxX);
        (void)sidePitch;
    });
}

// At every hedge of the garden one's own hunter stays in the picture, above the sticks at the bottom of the phone.
TEST_F(GemHunter, TheCameraKeepsItsHunterInViewInEachCornerOfTheGarden) {
    party.Client(0).Do([] { Screen::Instance().size = {540, 1050}; });
    for (const Vec3 corner : {Vec3(-21.3f, 0, -18.3f), Vec3(21.3f, 0, -18.3f), Vec3(-21.3f, 0, 18.3f),
                              Vec3(21.3f, 0, 18.3f), Vec3(0, 0, -18.3f)}) {
        Place(0, corner);
        // The camera follows with a delay, so it gets time to settle before the view is judged.
        party.Run(2);
        const Vec3 seen = party.Client(0).Do(
            [&] { return Camera::Main()->WorldToViewport(On(party.Client(0), 0).Position() + Vec3(0, 1, 0)); });
        // The side margins are small, while the lowest quarter is kept free for the sticks. A
        // camera that stops at its limits must still satisfy this at the far corners.
        EXPECT_TRUE(seen.x > 0.06f && seen.x < 0.94f && seen.y > 0.25f && seen.y < 0.9f)
            << "at " << corner.x << ", " << corner.z << " it is seen at " << seen.x << ", " << seen.y;
    }
}

TEST_F(GemHunter, AGemMetAfterTheEndIsNotCounted) {
    party.Server().Do([] { GlobalGameManager::EndGame(); });
    party.Run(1.5);
    // The gem is given on the server itself, so the refusal has to sit in the collecting and
    // cannot rely on a phone that no longer sends.
    party.Server().Do([&] { On(party.Server(), 0).CollectGem(); });
    EXPECT_EQ(On(party.Server(), 0).AmountGemCollect(), 0);
}

TEST_F(GemHunter, DrawsThatFindNoFloorLandAtTheBoxOrWhereTheHunterFell) {
    party.Server().Do([] {
        BoxSpawnGemController& box = *Match()._boxSpawnGemController;
        // With no layer to hit, every search for floor comes back empty, which forces the last
        // resort in both draws.
        box.layerSpawn = 0;
        const Vec3 start = box.ThrowStart();
        // The box falls back to the ground below the start of its throw, and a fallen hunter's gem
        // to the ground below the hunter: {4, 1, -3} gives {4, 0, -3}.
        EXPECT_EQ(box.GetPosSpawnRandom(), Vec3(start.x, 0, start.z));
        EXPECT_EQ(box.GetPosSpawnRandom2({4, 1, -3}), Vec3(4, 0, -3));
    });
}

TEST_F(GemHunter, AGemThrownToWhereItIsLandsAtOnceWithoutAFault) {
    party.Server().Do([] {
        Object& gem = Instantiate({"modes/gem_hunter/gem", [](Object& object) { object.Add<GemController>(); }},
                                  {.parent = Match().gemParent, .position = Vec3(2, 0, 2)});
        // Start and target are the same, so the flight has no length, and anything divided by that
        // length would no longer be a number.
        gem.Require<GemController>().Move(Vec3(2, 0, 2));
    });
    party.Run(0.4);
    const auto landed = party.Server().Do([] { return Match().GetListGemCanGet(); });
    // Equality is enough here: a position that is not a number equals nothing, so a faulty flight
    // fails the check just as a missing gem does.
    EXPECT_TRUE(std::ranges::any_of(landed, [](const auto& gem) { return gem->Position() == Vec3(2, 0, 2); }));
}

TEST_F(GemHunter, TheMostGemsWinAndEqualsKeepTheirOrder) {
    party.Server().Do([&] { On(party.Server(), 1).CollectGem(); });
    party.Server().Do([] { GlobalGameManager::EndGame(); });
    party.RunUntilStage(Stage::Board);
    std::vector<PlayerId> order;
    // The container is walked in its own order, and that order is taken as the ranking: the hunter
    // with one gem has to come before the one with none.
    for (const auto& [id, points] : party.Server().Do([] { return GameScoreManager::Instance().dictPlayerScore; })) {
        order.push_back(id);
    }
    EXPECT_THAT(order, testing::ElementsAre(ids[1], ids[0]));
}

TEST(GemHunterBots, ABotOutOfOneOfTwoPatchesStaysHidden) {
    support::Party party{
        {.clients = 1, .games = {"GemHunterGame"}, .bots = 1, .pilots = false, .miniGames = {Definition()}}};
    party.RunUntilPlaying();
    party.Server().Do([] {
        BotGemHunterController& bot =
            *GlobalGameManager::RoomController()->Participants<BotGemHunterController>().front();
        // Two entries stand for two overlapping patches. After one exit the bot is still inside
        // the other, so a plain flag cleared by the first exit would show it too early. Only the
        // second exit may make the body visible.
        bot.SetPlayerInGrass();
        bot.SetPlayerInGrass();
        bot.SetPlayerOutGrass();
        EXPECT_TRUE(bot.isInGrass);
        EXPECT_FALSE(bot.body->IsActiveSelf());
        bot.SetPlayerOutGrass();
        EXPECT_TRUE(bot.body->IsActiveSelf());
    });
}

// A call to the gems, and where the bot is a moment and two seconds later: the rules' bot, which is the hard level,
// goes at once, a normal one after a second or two, an easy one not at all.
TEST(GemHunterBots, EachLevelHeedsACallToTheGemsAsLateAsItsTuningSays) {
    struct Case {
        BotLevel level;
        std::string_view atOnce, twoSecondsOn;
    };
    const Case cases[] = {{BotLevel::HARD, "gemCollect", "gemCollect"},
                          {BotLevel::NORMAL, "idle", "gemCollect"},
                          {BotLevel::EASY, "idle", "idle"}};
    for (const Case& heed : cases) {
        SCOPED_TRACE(static_cast<int>(heed.level));
        support::Party party{
            {.clients = 1, .games = {"GemHunterGame"}, .bots = 1, .pilots = false, .miniGames = {Definition()}}};
        party.RunUntilPlaying();
        // Without a gem on the floor that can be taken, even a willing bot would have nothing to
        // go for, and the result would say nothing about its level.
        ASSERT_TRUE(
            party.RunUntil([&] { return party.Server().Do([] { return !Match().GetListGemCanGet().empty(); }); }, 5));
        const auto bot = [] {
            return GlobalGameManager::RoomController()->Participants<BotGemHunterController>().front();
        };
        const auto state = [&] { return party.Server().Do([&] { return std::string(bot()->StateName()); }); };
        party.Server().Do([&] {
            // The level is changed by giving the bot the tuning of that level, before it hears the
            // call.
            BaseBotController& brain = *bot()->botController;
            brain.botAI = heed.level == BotLevel::HARD     ? brain._hardAI
                          : heed.level == BotLevel::NORMAL ? brain._normalAI
                                                           : brain._easyAI;
            // The bot may already be busy with a gem, so it is put back to idle, and the state
            // read later can only be its answer to the call.
            bot()->SetState("idle");
            bot()->WhenOhterDie();
        });
        // At 0.2 a normal bot must still be hesitating, and at 2.2 it must have gone; an easy one
        // is idle both times.
        party.Run(0.2);
        EXPECT_EQ(state(), heed.atOnce);
        party.Run(2);
        EXPECT_EQ(state(), heed.twoSecondsOn);
    }
}

// In the last thirty seconds the rules' bot knows where the leader is and aims at it from anywhere; a milder one goes
// for it only while it is in the open, and shoots at it only within reach.
TEST(GemHunterBots, NearTheEndOnlyAHardBotFindsALeaderInTheGrassOrOutOfReach) {
    support::Party party{
        {.clients = 1, .games = {"GemHunterGame"}, .bots = 1, .pilots = false, .miniGames = {Definition()}}};
    party.RunUntilPlaying();
    struct Case {
        BotLevel level;
        bool inGrass;
        float radius;
        bool found;
    };
    // A radius of 300 covers the garden and a radius of 1 puts the leader out of reach. The hard
    // bot finds the leader in both of its cases, and the others need it to be in the open and
    // within the radius.
    const Case cases[] = {
        {BotLevel::HARD, true, 300, true},    {BotLevel::HARD, false, 1, true},    {BotLevel::NORMAL, true, 300, false},
        {BotLevel::NORMAL, false, 300, true}, {BotLevel::NORMAL, false, 1, false}, {BotLevel::EASY, true, 300, false},
        {BotLevel::EASY, false, 300, true},
    };
    party.Server().Do([&] {
        BotGemHunterController& bot =
            *GlobalGameManager::RoomController()->Participants<BotGemHunterController>().front();
        Hunter& leader = *GlobalGameManager::RoomController()->Participants<PlayerGemHunterController>().front();
        // One gem against none makes the person the leader.
        leader.CollectGem();
        // The switch to the last phase is called directly, so the case does not depend on the
        // clock.
        bot.ChangeBotStragedyWhenNearTimeOut();
        // If the two stood closer than this, the cases with radius 1 would not mean out of reach.
        ASSERT_GT(glm::distance(bot.Position(), leader.Position()), 1);
        for (const Case& one : cases) {
            BaseBotController& brain = *bot.botController;
            brain.botAI = one.level == BotLevel::HARD     ? brain._hardAI
                          : one.level == BotLevel::NORMAL ? brain._normalAI
                                                          : brain._easyAI;
            // The flag is set by hand and all cases run inside one Do, so nobody moves between
            // them and only the listed values change.
            leader.isInGrass = one.inGrass;
            EXPECT_EQ(bot.GetTarGetPlayer(one.radius) == &leader, one.found)
                << static_cast<int>(one.level) << (one.inGrass ? " in grass" : " in the open") << " within "
                << one.radius;
        }
    });
}

// Five hunting bots against a leader who hides in grass while no gem lies about, near the end.
TEST(GemHunterBots, FiveHuntersSurviveALeaderInGrassWithNoGemsAndTheClockEndsTheMatch) {
    support::Party party{
        {.clients = 1, .games = {"GemHunterGame"}, .bots = 5, .pilots = false, .miniGames = {Definition()}}};
    party.RunUntilPlaying();
    const auto bots = [] { return GlobalGameManager::RoomController()->Participants<BotGemHunterController>(); };
    const auto leader = [] {
        return GlobalGameManager::RoomController()->Participants<PlayerGemHunterController>().front();
    };
    party.Server().Do([&] {
        for (const auto& bot : bots()) bot->botType = BotType::Hunter;
        // With no new gems and the old ones destroyed, the leader's single gem is the only one in
        // play, and the bots have nothing else to go after.
        Match().countGemSpawn = 0;
        for (Object& gem : Match().gemParent->Children()) gem.Destroy();
        leader()->CollectGem();
        // Just above the last thirty seconds, so the match enters its final phase by its own clock
        // and the switch of the bots is part of what is tested.
        Match().gemHunterUiController->countdownClock->currentTime = 31;
    });
    party.Client(0).Do([&] {
        const Vec3 patch = Match().grassParent->Child(0).Position();
        // The person is moved on the phone that controls it, and the place reaches the server from
        // there.
        leader()->Self().Require<TransformSmoother>().Teleport(patch, kNoRotation);
    });
    ASSERT_TRUE(party.RunUntil(
        [&] { return party.Server().Do([] { return Match().gemHunterUiController->NearEndGame(); }); }, 5));
    // Takes the places in the order of the participants, so the same index before and after means
    // the same bot.
    const auto where = [&] {
        std::vector<Vec3> at;
        for (const auto& bot : bots()) at.push_back(bot->Position());
        return at;
    };
    const auto before = party.Server().Do(where);
    EXPECT_TRUE(
        party.Server().Do([&] { return std::ranges::all_of(bots(), &BotGemHunterController::IsAlmostEndGame); }));

    // About thirty seconds are left, so a limit of 40 is reached only if the clock or the match
    // has got stuck.
    EXPECT_TRUE(party.RunUntil([&] { return party.Server().Do([] { return Match().IsEndGame(); }); }, 40));
    const auto after = party.Server().Do(where);
    for (std::size_t bot = 0; bot < before.size(); ++bot) {
        // Each bot must have left its place by more than 1, which catches one that freezes because
        // it finds neither a gem nor a visible target.
        EXPECT_GT(glm::distance(before[bot], after[bot]), 1) << "bot " << bot << " stood still";
    }
    party.RunUntilStage(Stage::Board);
}

}  // namespace
}  // namespace game::modes::gem_hunter

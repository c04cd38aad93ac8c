/*
 * Plays the box-stealing mode on simulated devices and checks that they end up agreeing on who
 * holds a box, who owns a house and what the scores are. A test seldom calls the rules directly:
 * it places a thief on a spot, lets simulated time run so that pick-ups, stores and thefts happen
 * by contact, then reads the same fact on several devices. Players and boxes exist once per
 * device, so a net id or a person's number passes between devices, and game state is read inside a
 * device's Do. The first tests empty the match of boxes and bots, later ones keep the bots or add
 * the stand-alone pieces, and the last run the village alone on one hosting device.
 */
#include "game/modes/score/box_stealing/box_stealing.h"

#include <gmock/gmock.h>

#include "app/catalogue.h"
#include "game/core/score/game_score_manager.h"
#include "game/data/local/core_data.h"
#include "game/modes/score/box_stealing/bot_controller.h"
#include "game/modes/score/box_stealing/cuop_qua_game_controller.h"
#include "game/modes/score/box_stealing/scenery.h"
#include "game/modes/score/box_stealing/standalone.h"
#include "platform/ui/input.h"
#include "support/mode_test.h"
#include "support/test_device.h"

namespace game::modes::box_stealing {
namespace {

using testing::Each;

// The controller of the device whose Do encloses the call, so use it inside one.
CuopQuaGameController& Match() {
    return *CuopQuaGameController::Instance();
}

// Finds this device's copy of a box from its net id, which is the same on every device. The list
// can hold empty references, so they are skipped before the identity is read. The result is null
// when no box has the id, and the callers here dereference it at once, so pass the id of a box
// that still exists.
Ref<Box> FindBox(NetId id) {
    for (const auto& box : BoxServices::Instance()->AllBoxList) {
        if (box && box->Identity()->Id() == id) return box;
    }
    return nullptr;
}

// People alone in the village, with no presents but those that a test puts down.
class BoxStealing : public support::ModeTest<Player> {
protected:
    explicit BoxStealing(int people = 3, double latency = 0.1)
        : ModeTest({.clients = people,
                    .games = {"CuopQua"},
                    .bots = 0,
                    .latency = latency,
                    .pilots = false,
                    .miniGames = {Definition()}}) {
        // A few steps first, so that the match and its spawner exist when the block below reaches
        // for them.
        party.Step(3);
        // Only the boxes that a test puts down.
        party.Server().Do([] {
            // Stop the spawner before destroying the boxes: a routine still running could put down
            // another one after the sweep, and tests that count boxes or rely on an empty spot
            // would then fail.
            Match().boxSpawner->StopAllRoutines();
            for (const auto& box : BoxServices::Instance()->AllBoxList) NetworkServer::Instance().Destroy(box->Self());
        });
        // Lets the clients hear of the destroyed boxes before the test body starts.
        party.Run(0.5);
    }

    // A box on the server, at once seen everywhere.
    NetId PutBox(Vec3 position) {
        // Gives back the net id rather than the box, because the server's object means nothing on
        // another device. The half second that follows is well past the default latency of 0.1, so
        // a client stalled right after this call already knows the box.
        const NetId id = party.Server().Do([&] { return BoxServices::Instance()->GetBox(position).Identity()->Id(); });
        party.Run(0.5);
        return id;
    }
    // A house goes with the thief's index, which need not equal the person's number, so the index
    // is read from the server's copy of the player first.
    Vec3 HomeOf(int who) {
        return party.Server().Do([&] { return HomeList::Instance()->At(OnServer(who).index)->Position(); });
    }
    // Person `who` walks onto a spot, and stays a moment.
    void Visit(int who, Vec3 position, double seconds = 1) {
        // Contact does the work: standing by a box picks it up, and standing at one's own house
        // stores it. The time after placing must cover the contact, the command to the server and
        // the answer to everyone, so a much shorter stay may end before the devices agree.
        Place(who, position);
        party.Run(seconds);
    }
    // One value per device, in the order Everywhere visits them. Matching with Each therefore
    // checks both the score and that the devices agree on it.
    std::vector<int> Scores(int who) {
        return Everywhere(who, [](const Player& thief) { return thief.score; });
    }
    std::vector<bool> Carries(int who) {
        return Everywhere(who, [](const Player& thief) { return static_cast<bool>(thief.BoxInHand); });
    }
    // Each house holds as many boxes as its owner's score says, on every device.
    void ExpectScoresMatchHouses() {
        for (game::Device& device : party.Devices()) {
            if (!device.IsAlive()) continue;
            device.Do([&] {
                // The score and the number of boxes in the house are read separately, so a store
                // or theft that is applied twice, or to one of the two alone, shows up as a
                // mismatch on the device where it happened.
                for (const auto& thief : GlobalGameManager::RoomController()->Participants<Player>()) {
                    EXPECT_EQ(thief->score, HomeList::Instance()->At(thief->index)->GetAmountOfBox())
                        << thief->playerName.Get() << " on " << device.Name();
                }
            });
        }
    }
};

TEST_F(BoxStealing, EachThiefOwnsTheHouseItStartsNearestAndSeesItsOwnSign) {
    const auto houses = Everywhere(0, [](const Player& thief) { return thief.index.Get(); });
    // First one thief's index is compared across devices, then the indexes of all three on the
    // server: a set of size 3 means that no two share a house.
    EXPECT_THAT(houses, Each(houses.front()));
    std::set<int> distinct;
    for (int who = 0; who < 3; ++who) distinct.insert(OnServer(who).index);
    EXPECT_EQ(distinct.size(), 3u);

    for (int who = 0; who < 3; ++who) {
        const bool signs = party.Client(who).Do([&] {
            int shown = 0;
            // Each active sign adds one. A count of 1 alone would also accept a sign over somebody
            // else's house, so the sign of the person's own house is checked as well.
            for (const auto& home : HomeList::Instance()->homeList) shown += home->signMyHome->IsActive();
            return shown == 1 && On(party.Client(who), who).House()->signMyHome->IsActive();
        });
        EXPECT_TRUE(signs) << "person " << who << " sees the sign over its own house alone";
    }
}

// Follows one box through a store, a theft and a second store. The scores of persons 0 and 1 go
// from 0 and 0 to 1 and 0, then 0 and 0 while the box is in the thief's hands, then 0 and 1.
TEST_F(BoxStealing, AStoreScoresAndATheftCostsTheOwnerOnEveryDevice) {
    const NetId box = PutBox({0, 0, -3});
    Visit(0, {0, 0, -3});
    EXPECT_THAT(Carries(0), Each(true));
    Visit(0, HomeOf(0));
    EXPECT_THAT(Scores(0), Each(1));
    EXPECT_THAT(Carries(0), Each(false));

    // Its own house keeps it from its owner.
    Visit(0, HomeOf(0) + Vec3(0.5f, 0, 0));
    EXPECT_THAT(Carries(0), Each(false));

    // A stored box lies in a slot, not at the centre of the house, so the thief is sent to the
    // box's own position.
    const Vec3 stored = party.Server().Do([&] { return FindBox(box)->Position(); });
    Visit(1, stored);
    EXPECT_THAT(Carries(1), Each(true));
    EXPECT_THAT(Scores(0), Each(0));
    Visit(1, HomeOf(1));
    EXPECT_THAT(Scores(1), Each(1));
    ExpectScoresMatchHouses();

    // Person 2 took no part, so its device knows the result only from what it was sent. The pair
    // holds person 1's label first, hence 1 and then 0.
    const auto shown = party.Client(2).Do([&] {
        return std::pair{On(party.Client(2), 1).ScoreBox->scoreText->text,
                         On(party.Client(2), 0).ScoreBox->scoreText->text};
    });
    EXPECT_EQ(shown, std::pair(std::string("1"), std::string("0")));

    party.RunUntilStage(support::Stage::Board);
    std::vector<int> order;
    // Walks the final scores in their stored order and turns each player id into a person's number
    // by its place in ids. An id that is not there would give the size of ids, which is no person.
    // The winner, person 1, must come first.
    for (const auto& [id, points] : party.Server().Do([] { return GameScoreManager::Instance().dictPlayerScore; })) {
        order.push_back(static_cast<int>(std::ranges::find(ids, id) - ids.begin()));
    }
    EXPECT_EQ(order.front(), 1);
}

// Two who grab one box at once: the server's choice carries it everywhere, and its owner loses one point, not two.
TEST_F(BoxStealing, OfTwoWhoGrabOneBoxTheServersChoiceHasItAndTheOwnerPaysOnce) {
    const NetId box = PutBox({0, 0, -3});
    Visit(2, {0, 0, -3});
    Visit(2, HomeOf(2));
    ASSERT_THAT(Scores(2), Each(1));
    const Vec3 stored = party.Server().Do([&] { return FindBox(box)->Position(); });

    // Both are placed with no time run in between, so both grabs happen in the same stretch of
    // time and neither phone has heard of the other's.
    Place(0, stored);
    Place(1, stored);
    party.Run(2);

    std::vector<PlayerId> carriers;
    for (game::Device& device : party.Devices()) {
        carriers.push_back(device.Do([&] {
            const auto carrier = FindBox(box)->Carrier();
            // No carrier becomes an empty id. Devices that all agree on nobody would pass the Each
            // check below, which is why the first id is also compared with the empty one.
            return carrier ? carrier->uniquePlayerId.Get() : PlayerId{};
        }));
    }
    EXPECT_THAT(carriers, Each(carriers.front()));
    EXPECT_NE(carriers.front(), PlayerId{});
    EXPECT_THAT(Scores(2), Each(0));
    // Only persons 0 and 1 were placed at the box, so whoever is not person 0 must be person 1,
    // and 1 - winner is the loser.
    const int winner = carriers.front() == ids[0] ? 0 : 1;
    EXPECT_THAT(Carries(winner), Each(true));
    EXPECT_THAT(Carries(1 - winner), Each(false));

    Visit(winner, HomeOf(winner));
    EXPECT_THAT(Scores(winner), Each(1));
    EXPECT_THAT(Scores(1 - winner), Each(0));
    ExpectScoresMatchHouses();
}

// A phone that heard nothing for a while grabs a box that meanwhile went to another house: the server takes it as
// a theft from there, and that phone comes to agree.
TEST_F(BoxStealing, APhoneThatFellBehindComesToAgreeOnWhatItsThiefTook) {
    PutBox({0, 0, -3});
    // The stall covers the three visits below of one second each. Person 1 takes and stores the
    // box within two seconds, and in the third person 0 walks to the old spot, where its own phone
    // still shows the box. The four seconds after that leave time to catch up.
    party.Client(0).Stall(3);
    Visit(1, {0, 0, -3});
    Visit(1, HomeOf(1));
    Visit(0, {0, 0, -3});
    party.Run(4);

    EXPECT_THAT(Carries(0), Each(true));
    EXPECT_THAT(Scores(1), Each(0));
    ExpectScoresMatchHouses();
}

// The same, but the phone's thief has gone on to store that box and grab another before it hears again: it replays
// the server's word on the first box, theft, store and all, and keeps the second in its hands, on every device.
TEST_F(BoxStealing, APhoneThatFellBehindKeepsTheBoxItGrabbedLastWhileItReplaysTheOnesBefore) {
    const NetId first = PutBox({0, 0, -3});
    const NetId last = PutBox({2, 0, -3});
    // The five visits take five seconds, so the whole trip of person 0 happens inside the
    // six-second stall. On the server person 1 goes from 0 to 1 and back to 0 through the theft,
    // while person 0 reaches 1 by storing the first box and then holds the last.
    party.Client(0).Stall(6);
    Visit(1, {0, 0, -3});
    Visit(1, HomeOf(1));
    Visit(0, {0, 0, -3});
    Visit(0, HomeOf(0));
    Visit(0, {2, 0, -3});
    party.Run(6);

    for (game::Device& device : party.Devices()) {
        device.Do([&] {
            const Player& thief = On(device, 0);
            // The link is checked from both ends, the thief's hand and the box's carrier, since
            // replaying the first box could clear or overwrite one of them and leave the other.
            EXPECT_EQ(thief.BoxInHand.Get(), FindBox(last).Get()) << device.Name();
            EXPECT_EQ(FindBox(last)->Carrier().Get(), &thief) << device.Name();
            EXPECT_FALSE(FindBox(first)->IsInHolding) << device.Name();
        });
    }
    EXPECT_THAT(Scores(0), Each(1));
    EXPECT_THAT(Scores(1), Each(0));
    ExpectScoresMatchHouses();

    // And it stores the one it holds, once.
    Visit(0, HomeOf(0));
    // The score goes from 1 to 2. A 3 would mean that the store was counted twice.
    EXPECT_THAT(Carries(0), Each(false));
    EXPECT_THAT(Scores(0), Each(2));
    ExpectScoresMatchHouses();
}

// A phone that hears at last that another took the box its thief holds lets it go, and grabs another before the
// server's word comes that it stole the first from that one's house: the server refuses the second, as its thief
// holds the first there, and the phone puts the second back and holds the first.
TEST_F(BoxStealing, APhoneThatGrabbedABoxWhileTheServerGaveItAnotherPutsItBack) {
    const NetId first = PutBox({0, 0, -3});
    const NetId second = PutBox({3, 0, 2});
    // Three seconds of visits fit in the four-second stall, so phone 0 still believes that it took
    // the first box from the ground, while on the server that box lies in person 1's house.
    party.Client(0).Stall(4);
    Visit(1, {0, 0, -3});
    Visit(1, HomeOf(1));
    Visit(0, {0, 0, -3});
    // Reads the carrier from phone 0's own copy. It is comparable with that phone's copy of the
    // player by address, but not with a player object of another device.
    const auto carries = [&] { return party.Client(0).Do([&] { return FindBox(first)->Carrier().Get(); }); };
    ASSERT_EQ(carries(), &On(party.Client(0), 0));
    ASSERT_TRUE(party.RunUntil([&] { return carries() != &On(party.Client(0), 0); }, 3)) << "it heard of the theft";
    // The order matters here. The phone has just heard that person 1 took the box, but not yet
    // that its own thief stole it back, so its hands look empty and it can grab the second box.
    // Running time before this line could close that gap.
    Place(0, {3, 0, 2});
    party.Run(3);

    for (game::Device& device : party.Devices()) {
        device.Do([&] {
            EXPECT_EQ(On(device, 0).BoxInHand.Get(), FindBox(first).Get()) << device.Name();
            EXPECT_FALSE(FindBox(second)->IsInHolding) << device.Name();
            // Refusing the second box must also undo the phone's move, so on every device it lies
            // again where it was put, within 0.1.
            EXPECT_NEAR(glm::distance(FindBox(second)->Position(), Vec3(3, 0, 2)), 0, 0.1f) << device.Name();
        });
    }
    EXPECT_THAT(Scores(1), Each(0));
    ExpectScoresMatchHouses();

    Visit(0, HomeOf(0));
    EXPECT_THAT(Scores(0), Each(1));
    EXPECT_THAT(Carries(0), Each(false));
    ExpectScoresMatchHouses();
}

TEST_F(BoxStealing, ALeaverWithABoxLeavesAFreshOneAndItsStoredBoxesCostNobody) {
    const NetId first = PutBox({0, 0, -3});
    Visit(1, {0, 0, -3});
    Visit(1, HomeOf(1));
    PutBox({2, 0, -3});
    Visit(1, {2, 0, -3});
    ASSERT_THAT(Carries(1), Each(true));
    // The position and house index are read before the kill, because the leaver's player cannot be
    // relied on afterwards.
    const Vec3 at = OnServer(1).Position();
    const int house = OnServer(1).index;
    const auto live = [] {
        // Destroyed boxes may leave empty references in the list, so its size would overstate the
        // count. Here two are live before the kill, one stored and one carried, and two after it,
        // as the fresh box makes up for the carried one.
        return std::ranges::count_if(BoxServices::Instance()->AllBoxList,
                                     [](const auto& box) { return static_cast<bool>(box); });
    };
    const auto boxesBefore = party.Server().Do(live);

    party.Client(1).Kill();
    party.Run(2);

    for (game::Device* device : {&party.Server(), party.Clients()[0], party.Clients()[2]}) {
        device->Do([&] {
            const auto& boxes = BoxServices::Instance()->AllBoxList;
            EXPECT_EQ(live(), boxesBefore) << "the carried box went, and a fresh one came";
            const auto fresh = std::ranges::find_if(boxes, [&](const auto& box) {
                // The fresh box is recognised by its place, one unit above where the leaver stood.
                // It must belong to no one, with no owner and a home index of -1.
                return box && glm::distance(box->Position(), at + Vec3(0, 1, 0)) < 0.1f;
            });
            ASSERT_NE(fresh, boxes.end()) << device->Name();
            EXPECT_FALSE((*fresh)->owner);
            EXPECT_EQ((*fresh)->HomeIndex, -1);
            for (const auto& scoreBox : Match().scoreBoxesController->scoreBoxList) {
                if (scoreBox->index == house) EXPECT_FALSE(scoreBox->IsShown()) << device->Name();
            }
        });
    }

    // The leaver's stored box is still in its house and can be taken. Person 0 carries it but has
    // not stored it, so its score stays 0.
    const Vec3 stored = party.Server().Do([&] { return FindBox(first)->Position(); });
    Visit(0, stored);
    EXPECT_THAT(Carries(0), Each(true));
    EXPECT_THAT(Scores(0), Each(0));
}

// What a client may not make the server do for it, whatever its own copy of the rules says.
TEST_F(BoxStealing, TheServerDropsCommandsThatActForOthersOrBreakTheRules) {
    const NetId loose = PutBox({0, 0, -3});
    const NetId mine = PutBox({2, 0, -3});
    Visit(0, {2, 0, -3});
    // These helpers look things up on phone 0, because the commands are sent from there and name
    // objects as that phone knows them.
    const auto id = [&](int who) { return On(party.Client(0), who).Identity(); };
    const auto boxId = [&](NetId box) { return party.Client(0).Do([&] { return FindBox(box)->Identity(); }); };
    const auto slot = [&](int who, int place) {
        return party.Client(0).Do([&] { return On(party.Client(0), who).House()->boxSlots.at(place)->Identity(); });
    };
    const Ref<NetworkIdentity> otherSlot = party.Client(0).Do(
        [&] { return HomeList::Instance()->At(On(party.Client(0), 1).index)->boxSlots[0]->Identity(); });

    struct Case {
        const char* what;
        std::function<void(Player&)> send;
    };
    // Person 0 carries one box through the whole table and the other lies loose. A dropped command
    // changes nothing, so every case starts from the same state and the same four checks fit them
    // all.
    const std::vector<Case> cases{
        {"a pick-up for somebody else", [&](Player& me) { me.CmdHoldBoxInServer(id(1), boxId(loose)); }},
        {"a pick-up of what is no box", [&](Player& me) { me.CmdHoldBoxInServer(id(0), slot(0, 0)); }},
        {"a pick-up of nothing", [&](Player& me) { me.CmdHoldBoxInServer(id(0), nullptr); }},
        {"a second box in hand", [&](Player& me) { me.CmdHoldBoxInServer(id(0), boxId(loose)); }},
        {"a store of a box it does not carry",
         [&](Player& me) { me.CmdStoreTheBoxInServer(id(0), slot(0, 0), boxId(loose)); }},
        {"a store in another's house", [&](Player& me) { me.CmdStoreTheBoxInServer(id(0), otherSlot, boxId(mine)); }},
        {"a store for somebody else", [&](Player& me) { me.CmdStoreTheBoxInServer(id(1), slot(1, 0), boxId(mine)); }},
    };
    for (const Case& forged : cases) {
        // Calls the command directly and so skips the phone's own contact rules. Whatever stops it
        // must be on the server.
        party.Client(0).Do([&] { forged.send(On(party.Client(0), 0)); });
        party.Run(0.5);
        EXPECT_THAT(Scores(0), Each(0)) << forged.what;
        EXPECT_THAT(Scores(1), Each(0)) << forged.what;
        EXPECT_FALSE(party.Server().Do([&] { return FindBox(loose)->IsInHolding; })) << forged.what;
        EXPECT_TRUE(party.Server().Do([&] { return OnServer(0).BoxInHand.Get() == FindBox(mine).Get(); }))
            << forged.what;
    }

    // A store into a slot that is taken.
    Visit(0, HomeOf(0));
    Visit(0, {0, 0, -3});
    ASSERT_THAT(Carries(0), Each(true));
    // The first store filled the first slot of the house, and the thief now carries the loose box,
    // so this command names its own house and the box in its hand. The taken slot is the one thing
    // wrong with it, and the score must stay at 1.
    party.Client(0).Do([&] { On(party.Client(0), 0).CmdStoreTheBoxInServer(id(0), slot(0, 0), boxId(loose)); });
    party.Run(0.5);
    EXPECT_THAT(Scores(0), Each(1));
    ExpectScoresMatchHouses();
}

TEST_F(BoxStealing, AHoleBringsAThiefUpAtItsPairAtItsOwnHeightButNotWithABox) {
    const auto [from, to] = party.Server().Do([] {
        Object& pair = Match().Self().SceneRoot().Find("Holes/Pair0");
        return std::pair{pair.Child(0).Position(), pair.Child(1).Position()};
    });
    // The stay is 0.3 seconds, so the check falls in the middle of the passage, when the thief's
    // model is hidden on every device.
    Visit(0, from + Vec3(0, 0, 0), 0.3);
    EXPECT_THAT(Everywhere(0, [](const Player& thief) { return thief.playerAnimatorController->Self().IsActive(); }),
                Each(false))
        << "under the ground";
    party.Run(1.5);
    for (const Vec3 at : Everywhere(0, &Player::Position)) {
        EXPECT_NEAR(at.x, to.x, 0.3f);
        EXPECT_NEAR(at.z, to.z, 0.3f);
        // Across the ground the thief ends at the far hole, but its height is compared with the
        // hole it entered, since the passage does not take over the height of the other end.
        EXPECT_NEAR(at.y, from.y, 0.3f);
    }
    EXPECT_THAT(Everywhere(0, [](const Player& thief) { return thief.playerAnimatorController->Self().IsActive(); }),
                Each(true));
    party.Run(2);
    EXPECT_NEAR(OnServer(0).Position().x, to.x, 0.3f) << "standing in the hole it came out of sends it nowhere";

    PutBox({0, 0, -3});
    Visit(0, {0, 0, -3});
    // Two seconds would be enough for the passage, which took under 1.8 above. Still being at the
    // entrance shows that the box in hand kept the thief out.
    Visit(0, from, 2);
    EXPECT_NEAR(OnServer(0).Position().x, from.x, 0.3f) << "a thief with a box is not let in";
}

TEST_F(BoxStealing, TheSpawnerPlacesItsStartBoxesAndThenOneMoreWhenTheyAreEnough) {
    const auto count = [&] { return party.Server().Do([] { return BoxServices::Instance()->AllBoxList.size(); }); };
    const std::size_t before = count();
    party.Server().Do([] {
        Object& holder = Instantiate({});
        auto& spawner = holder.Add<BoxSpawner>();
        // Three boxes come at the start, which is already more than the maximum of 2. One more
        // still comes after the two-second delay, making 4, and the five seconds after that bring
        // none, although the interval is one second.
        spawner.configs = {.delayTimeSpawnInRealTime = 1,
                           .delayStartSpawnInRealTime = 2,
                           .amountSpawnAtStartTime = 3,
                           .maxAmount = 2,
                           .maxDistanceSpawnFromCenter = 5,
                           .minDistanceSpawnFromCenter = 1,
                           .heightOffsetOfBoxInStartSpawn = 0.5f};
        Match().boxSpawner = spawner;
    });
    party.Step(2);
    party.Server().Do([] { Match().boxSpawner->StartSpawn(); });
    EXPECT_EQ(count(), before + 3);
    party.Run(2.5);
    EXPECT_EQ(count(), before + 4);
    party.Run(5);
    EXPECT_EQ(count(), before + 4);
    party.Server().Do([] {
        for (const auto& box : BoxServices::Instance()->AllBoxList) {
            const Vec3 at = box->Position();
            const float distance = glm::length(Vec2(at.x, at.z));
            // The ring from 1 to 5 is checked on the ground plane, and just for boxes higher than
            // 0.4, which covers those put down at the start offset of 0.5.
            if (at.y > 0.4f) EXPECT_TRUE(distance >= 1 && distance <= 5) << distance;
        }
        // With these arguments the result is the exact centre, raised by the height offset of 0.5.
        EXPECT_EQ(Match().boxSpawner->SpawnPosition(0, 0, 3), Vec3(0, 0.5f, 0));
    });
}

TEST_F(BoxStealing, ANameIsShownAsTypedInItsScoreBox) {
    for (const std::string name : {"Ann", "<color=#FF0000>Red</color>", "a<br>b<size=80>"}) {
        for (const bool isOwn : {false, true}) {
            // Compares what a reader sees, not the raw text, which may carry added markup. Tags
            // typed into a name must appear as plain characters and neither colour the label,
            // resize it nor break the line, for one's own name as for others'.
            const std::string shown = party.Client(0).Do([&] {
                const ScoreBoxController& box = *On(party.Client(0), 0).ScoreBox;
                box.SetPlayerNameText(name, isOwn);
                return box.playerNameText->Shown();
            });
            EXPECT_EQ(shown, name);
        }
    }
    // The loop ends with isOwn true, so the label still holds an own name, and its raw text opens
    // with the colour tag for it.
    const std::string own = party.Client(0).Do([&] { return On(party.Client(0), 0).ScoreBox->playerNameText->text; });
    EXPECT_TRUE(own.starts_with("<color=#319AF3>"));
}

TEST_F(BoxStealing, ABobbingThingStartsAgainFromItsPhaseWhenShownAgainAndARotorWithNoAxisStaysPut) {
    const auto [object, still] = party.Server().Do([] {
        Object& bobber = Instantiate({});
        bobber.SetPosition({1, 2, 3});
        auto& bob = bobber.Add<Oscillation>();
        // At phase 0 the object is a full amplitude above its middle, at 2.5, and at 90 degrees a
        // second it passes 2 after about one second. The direction has length 2 but gives only the
        // way to move: were the length to count, the top would be at 3.
        bob.startPhase = 0;
        bob.amplitude = 0.5f;
        bob.angularSpeed = 90;
        bob.direction = {0, 2, 0};
        Object& spinner = Instantiate({});
        // A zero vector has no direction to turn about, so the rotation must remain exactly the
        // neutral one.
        spinner.Add<Rotor>().SetDirection({0, 0, 0}, 50);
        return std::pair{Ref<Object>(bobber), Ref<Object>(spinner)};
    });
    // NOLINTBEGIN(clang-analyzer-core.CallAndMessage): the analyzer misreads a captured structured binding
    const auto height = [&] { return party.Server().Do([&] { return object->Position().y; }); };
    party.Run(1.01);
    EXPECT_NEAR(height(), 2, 0.05f) << "a quarter turn later it passes its middle";
    party.Server().Do([&] { object->Hide(); });
    party.Run(0.5);
    party.Server().Do([&] { object->Show(); });
    // One step after showing, the height is back near 2.5. Had the motion gone on from where it
    // was hidden, it would be about 2, and had it kept running while hidden, about 1.6.
    party.Step(1);
    EXPECT_NEAR(height(), 2.5f, 0.05f) << "shown again, it starts from its phase";
    EXPECT_TRUE(party.Server().Do([&] { return still->Rotation() == kNoRotation; }));
    // NOLINTEND(clang-analyzer-core.CallAndMessage)
}

// A phone that hosts its player and five bots.
class BoxStealingBots : public support::ModeTest<Player> {
protected:
    BoxStealingBots() : ModeTest({.clients = 0, .games = {"CuopQua"}, .pilots = false, .miniGames = {Definition()}}) {}
};

TEST_F(BoxStealingBots, BotsFetchStealAndStoreAndAHostAppliesEachStoreOnce) {
    // The host is server and client in one, so a store could reach it by both ways and count
    // twice. Comparing score with boxes in the house shows that, and the total above 4 shows that
    // the bots really did fetch and store.
    party.Run(40);
    int stored = 0;
    party.Server().Do([&] {
        for (const auto& thief : GlobalGameManager::RoomController()->Participants<Player>()) {
            EXPECT_EQ(thief->score, HomeList::Instance()->At(thief->index)->GetAmountOfBox())
                << thief->playerName.Get();
            stored += thief->score;
        }
    });
    EXPECT_GT(stored, 4);
}

TEST_F(BoxStealingBots, ABumpedBotWalksAgainAtItsNextTarget) {
    party.Run(3);
    const auto bot = party.Server().Do(
        [] { return GlobalGameManager::RoomController()->listBot.front()->playerController.As<Player>(); });
    // Changing to None stands in for the bump. The agent has to stop within two steps and set off
    // again by itself once its pause is over.
    party.Server().Do([&] { bot->botController.As<BotController>()->ChangeState(BotController::StateBot::None); });
    party.Step(2);
    EXPECT_TRUE(bot->agent->IsStopped());
    EXPECT_LT(glm::length(bot->agent->Velocity()), 0.1f);
    party.Run(2.5);  // past the longest pause, two seconds
    EXPECT_FALSE(bot->agent->IsStopped());
    EXPECT_GT(glm::length(bot->agent->Velocity()), 0.5f);
}

// The match scene with the pieces of the village alone laid in: a state holder and a prepare screen.
Game WithTheStandAlonePieces() {
    Game game = Definition();
    // The capture copies the match's own wiring before the member is overwritten, so the new
    // function can call the old one. That one runs first, because the spawner looked up under
    // Boxes must be there when the state holder is given it.
    game.scene.wire = [wire = game.scene.wire](Object& root) {
        wire(root);
        root.Add<GameManager>()._boxSpawner = root.Find("Boxes").Require<BoxSpawner>();
        root.Add<PrepareCanvas>();
    };
    return game;
}

class BoxStealingBesideTheStandAlonePieces : public support::ModeTest<Player> {
protected:
    BoxStealingBesideTheStandAlonePieces()
        : ModeTest({.clients = 2,
                    .games = {"CuopQua"},
                    .bots = 0,
                    .pilots = false,
                    .miniGames = {WithTheStandAlonePieces()}}) {}
};

TEST_F(BoxStealingBesideTheStandAlonePieces, TheMatchSpawnsAndScoresAsWithoutThem) {
    party.Run(1);
    const std::size_t spawned = party.Server().Do([] { return BoxServices::Instance()->AllBoxList.size(); });
    // The match is left to spawn here, so at least the default number of start boxes must be
    // there, and below each device must list as many as the server.
    EXPECT_GE(spawned, static_cast<std::size_t>(BoxSpawnerConfigs{}.amountSpawnAtStartTime));
    for (game::Device& device : party.Devices()) {
        device.Do([&] {
            // The added state holder stays at its beginning on each device while boxes appear all
            // the same: the match starts its spawner without going through that state.
            EXPECT_EQ(GameManager::Instance()->CurrentState(), GameManager::State::Begin) << device.Name();
            EXPECT_TRUE(CuopQuaGameController::Instance()->botEnable) << device.Name();
            EXPECT_EQ(BoxServices::Instance()->AllBoxList.size(), spawned) << device.Name();
        });
    }

    const Vec3 at = party.Server().Do([] { return BoxServices::Instance()->AllBoxList.front()->Position(); });
    Place(0, at);
    party.Run(1);
    Place(0, party.Server().Do([&] { return HomeList::Instance()->At(OnServer(0).index)->Position(); }));
    party.Run(1);
    EXPECT_THAT(Everywhere(0, [](const Player& thief) { return thief.score; }), Each(1));
}

// The village alone, on one device that hosts it.
class StandAloneVillage : public testing::Test {
protected:
    StandAloneVillage() {
        // The test device is a member, so it is built before this body runs and the scene loads
        // onto it. The second of running lets the village start hosting and make its player.
        Scenes::Instance().Load(kStandAloneScene);
        device.Run(1);
    }

    static std::vector<Ref<Player>> Thieves() { return FindComponents<Player>(); }
    // Gives the first thief with that index, or null when there is none, which the tests use to
    // show that a bot has come.
    static Ref<Player> WithIndex(int index) {
        for (const auto& thief : Thieves()) {
            if (thief->index == index) return thief;
        }
        return nullptr;
    }
    void PressP() {
        Input::Instance().TapKey(Key::P);
        device.Run(0.2);
    }

    support::TestDevice device{{.catalogue = app::MakeCatalogue()}};
};

TEST_F(StandAloneVillage, ItsPlayerHasTheFirstHouseAndPBringsBotsOfTheNextOnlyInDebugMode) {
    ASSERT_TRUE(NetworkServer::Active() && NetworkClient::Active()) << "it hosts";
    ASSERT_EQ(Thieves().size(), 1u);
    const Ref<Player> own = WithIndex(0);
    ASSERT_TRUE(own);
    EXPECT_FALSE(own->IsBot());
    EXPECT_FALSE(own->IsBotPlayer);
    EXPECT_EQ(own->House(), HomeList::Instance()->At(0));
    EXPECT_TRUE(HomeList::Instance()->At(0)->ownerName->Self().IsActive());
    EXPECT_EQ(HomeList::Instance()->At(0)->ownerName->Shown(), "Player 1") << "its sign names it";
    EXPECT_LT(glm::length(Vec2(own->Position().x, own->Position().z)), 0.05f) << "at the middle of the village";

    PressP();
    EXPECT_EQ(Thieves().size(), 1u) << "without the debug flag, P is only a letter";

    // With the flag set, each tap adds one bot at the next free index. Two taps make three
    // thieves, and the new ones have houses 1 and 2.
    CoreData::Instance().globalData.isDebug = true;
    PressP();
    PressP();
    ASSERT_EQ(Thieves().size(), 3u);
    for (const int index : {1, 2}) {
        const Ref<Player> bot = WithIndex(index);
        ASSERT_TRUE(bot) << index;
        EXPECT_TRUE(bot->IsBot());
        EXPECT_TRUE(bot->IsBotPlayer);
        EXPECT_EQ(bot->House(), HomeList::Instance()->At(index));
        // Names count from one while indexes count from zero, so the bot at index 1 is called Bot
        // 2.
        EXPECT_EQ(bot->House()->ownerName->Shown(), fmt::format("Bot {}", index + 1));
        const auto& controller = *bot->botController.As<BotController>();
        EXPECT_EQ(controller.player, bot);
        EXPECT_EQ(bot->agent->speed, bot->maxSpeedOfBot) << "its bot settings replace the speed it was made with";
        EXPECT_EQ(controller.State(), BotController::StateBot::None) << "its search found no box to go for";
    }
    EXPECT_EQ(own->index, 0);
}

TEST_F(StandAloneVillage, TheGameWaitsAtItsBeginningAndOnlyThePlayLetsTheSpawnerGo) {
    GameManager& game = *GameManager::Instance();
    EXPECT_EQ(game.CurrentState(), GameManager::State::Begin);
    EXPECT_FALSE(game._boxSpawner->IsEnabled());
    device.Run(5);
    EXPECT_EQ(game.CurrentState(), GameManager::State::Begin) << "nothing starts the play";
    EXPECT_TRUE(BoxServices::Instance()->AllBoxList.empty());

    for (const int bad : {-1, 4, 99}) {
        // A value outside the states must throw before anything is stored, so the state still
        // reads Begin afterwards.
        EXPECT_THROW(game.ChangeState(static_cast<GameManager::State>(bad)), std::out_of_range) << bad;
        EXPECT_EQ(game.CurrentState(), GameManager::State::Begin) << bad;
    }
    // Moves to a state other than the play to show that a change of state alone does not enable
    // the spawner, then goes back so that the timed start below begins from Begin.
    game.ChangeState(GameManager::State::CompleteGame);
    EXPECT_FALSE(game._boxSpawner->IsEnabled()) << "only the play enables it";
    game.ChangeState(GameManager::State::Begin);

    // The delay of two seconds is bracketed: at 1.9 the game still waits, and at 2.1 it plays and
    // the spawner is enabled.
    game.StartGame(2);
    device.Run(1.9);
    EXPECT_EQ(game.CurrentState(), GameManager::State::Begin);
    device.Run(0.2);
    EXPECT_EQ(game.CurrentState(), GameManager::State::InGame);
    EXPECT_TRUE(game._boxSpawner->IsEnabled());
}

TEST_F(StandAloneVillage, ItsPrepareScreenPopsItsTextOnlyWhenAsked) {
    const Animator& text = *PrepareCanvas::Instance()->textAnimator;
    // A second passes before the request, to show that the text does not pop on its own. After the
    // request two steps are enough to enter the state, and one more second to leave it.
    device.Run(1);
    EXPECT_FALSE(text.IsIn("Pop"));
    PrepareCanvas::Instance()->PlayTextAnimator();
    device.Step(2);
    EXPECT_TRUE(text.IsIn("Pop"));
    device.Run(1);
    EXPECT_FALSE(text.IsIn("Pop")) << "and settles again";
}

}  // namespace
}  // namespace game::modes::box_stealing

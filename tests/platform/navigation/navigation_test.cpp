/*
 * Checks walking on a baked mesh, in an arena built from a JSON asset: where points lie on the
 * mesh, which way agents take, and how they stop, avoid one another and stay on it. The fixture
 * loads the arena before a test places its agents, and the tests then step the device and compare
 * positions, velocities and remaining distances. The replay test at the end needs no fixture: it
 * makes its own device from a seed and turns a whole run into text, so that two runs can be
 * compared.
 */
#include "platform/engine/random.h"
#include "platform/navigation/nav_mesh_agent.h"
#include "support/physics_stage.h"

namespace stage {
namespace {

using namespace platform::navigation;

// A wall across the middle, a deck up a ramp in the east, a block in the west and an island in the north.
constexpr std::string_view kArena = R"({"NavMeshSurface": {}, "children": [
    {"position": [0, -0.5, 0], "BoxCollider": {"size": [24, 1, 24]}},
    {"position": [0, 1, 0], "BoxCollider": {"size": [10, 2, 1]}},
    {"position": [10, 0, -4], "rotation": [-14.04, 0, 0], "BoxCollider": {"size": [4, 1, 8.25], "center": [0, -0.5, 4.12]}},
    {"position": [10, 1, 6], "BoxCollider": {"size": [4, 2, 4]}},
    {"position": [-9, 3, 9], "BoxCollider": {"size": 6}},
    {"position": [0, -0.5, 18], "CylinderCollider": {"radius": 3}},
    {"position": [0, 1, -8], "BoxCollider": {"size": [24, 2, 1], "isTrigger": true}},
    {"position": [3, 1, -10], "BoxCollider": {"size": 2}, "Rigidbody": {"isKinematic": true}},
    {"position": [-8, 0, -8], "NavMeshArea": {"area": "Bridge", "size": [4, 1, 4]}},
    {"position": [-9, 0, 0], "NavMeshArea": {"size": [3, 1, 3]}}]})";

void LoadArena(support::TestDevice& device) {
    device.AddAsset("arena.json", kArena);
    Instantiate({"arena"});
}

NavMeshAgent& Bot(Vec3 position) {
    NavMeshAgent& bot = Put<NavMeshAgent>("Bot", position);
    bot.speed = 6;
    bot.acceleration = 30;
    return bot;
}

class Navigation : public support::DeviceTest {
protected:
    Navigation() { LoadArena(device); }

    bool Arrives(const NavMeshAgent& agent, double seconds) {
        return device.RunUntil([&] { return agent.RemainingDistance() <= agent.stoppingDistance; }, seconds);
    }
};

TEST_F(Navigation, SamplesFindTheGroundAndItsAreas) {
    // An entry with no height expects no point at all; the others expect one straight above or
    // below the point asked for. The search radius is 1, so 1.5 up in the air finds nothing, while
    // the deck, 0.5 below its point, is found.
    const struct {
        const char* what;
        Vec3 point;
        std::string_view area;
        std::optional<float> height;
    } cases[] = {
        {"above the floor", {2, 0.5f, 5}, {}, 0},
        {"on the deck", {10, 2.5f, 6}, {}, 2},
        {"under a trigger", {0, 0, -8}, {}, 0},
        {"under a body", {3, 0, -10}, {}, 0},
        {"on the bridge", {-8, 0, -8}, "Bridge", 0},
        {"the bridge is not plain ground", {-8, 0, -8}, NavMeshArea::kWalkable, {}},
        {"off the bridge", {0, 0, -8}, "Bridge", {}},
        {"an unknown area", {0, 0, -8}, "Lava", {}},
        {"inside the block", {-9, 0, 9}, {}, {}},
        {"in the hole", {-9, 0, 0}, {}, {}},
        {"high in the air", {2, 1.5f, 5}, {}, {}},
    };
    for (const auto& each : cases) {
        const std::optional<Vec3> found = NavMesh::SamplePosition(each.point, 1, each.area);
        ASSERT_EQ(found.has_value(), each.height.has_value()) << each.what;
        if (found) EXPECT_THAT(*found, IsNear(Vec3(each.point.x, *each.height, each.point.z), 0.02f)) << each.what;
    }
}

TEST_F(Navigation, AnAgentKnowsTheWayAtOnceAndGetsAsNearAsItCan) {
    // The way is measured along the path from (0, 0, -5): over open ground it is sqrt(36 + 25) =
    // 7.8. The floor ends at 12 but the mesh 0.6 short of that, so a target at z = -40 ends at
    // -11.4, after 6.4.
    const struct {
        const char* what;
        Vec3 target, end;
        float way;
    } cases[] = {
        {"open ground", {6, 0, -10}, {6, 0, -10}, 7.8f},  {"round the wall", {0, 0, 5}, {0, 0, 5}, 15.6f},
        {"up the ramp", {10, 2, 6}, {10, 2, 6}, 17.5f},   {"off the mesh", {0, 0, -40}, {0, 0, -11.4f}, 6.4f},
        {"the island", {0, 0, 18}, {0, 0, 11.4f}, 20.8f},
    };
    for (const auto& each : cases) {
        for (const float acceleration : {8.f, 100.f}) {
            NavMeshAgent& bot = Bot({0, 0, -5});
            bot.acceleration = acceleration;
            bot.SetDestination(each.target);
            // No step has run since SetDestination, so the path must be found inside that call.
            EXPECT_NEAR(bot.RemainingDistance(), each.way, 0.7f) << each.what;
            EXPECT_TRUE(Arrives(bot, each.way / bot.speed + 2)) << each.what;
            device.Run(0.5);
            EXPECT_THAT(bot.Position(), IsNear(each.end, 0.25f)) << each.what;
            EXPECT_EQ(bot.Velocity(), Vec3(0)) << each.what;
            // Out of the way, since the next bot starts on the same spot.
            bot.Hide();
        }
    }
}

TEST_F(Navigation, ItStopsResumesAndKeepsItsDistance) {
    NavMeshAgent& bot = Bot({-5, 0, -5});
    bot.stoppingDistance = 2;
    bot.SetDestination({5, 0, -5});
    device.Run(1);
    EXPECT_THAT(bot.Velocity(), IsNear(Vec3(6, 0, 0), 0.01f));
    EXPECT_THAT(bot.Self().Forward(), IsNear(kRight, 0.01f));

    bot.Stop();
    const Vec3 stoppedAt = bot.Position();
    device.Run(1);
    EXPECT_EQ(bot.Position(), stoppedAt);

    bot.Self().SetPosition({0, 0.4f, 5});
    bot.Resume();
    device.Step();
    // The straight line from (0, 0, 5) to the target is 11.2 long, while from where the bot
    // stopped, near x = 0.4, less than 5 was left, so only a path from the new place passes.
    EXPECT_GT(bot.RemainingDistance(), 11) << "goes on from where it was put";
    EXPECT_TRUE(Arrives(bot, 4));
    device.Run(1);
    EXPECT_NEAR(glm::distance(bot.Position(), Vec3(5, 0, -5)), 2, 0.15f);
}

TEST_F(Navigation, ItTellsWhereItIsHeadedAndForgetsItAndAnyStopOnAReset) {
    NavMeshAgent& bot = Bot({0, 0, -5});
    EXPECT_EQ(bot.Destination(), bot.Position());
    bot.SetDestination({0, 0, -40});
    EXPECT_THAT(bot.Destination(), IsNear(Vec3(0, 0, -11.4f), 0.2f)) << "as near as it can get";
    bot.Stop();
    // Clears the stop together with the path, which is why the SetDestination below moves the bot
    // again.
    bot.ResetPath();
    EXPECT_FALSE(bot.HasPath());
    EXPECT_EQ(bot.Destination(), bot.Position());
    EXPECT_FALSE(bot.IsStopped());

    bot.updateRotation = false;
    bot.SetDestination({6, 0, -10});
    EXPECT_TRUE(Arrives(bot, 3)) << "moves again without a Resume";
    EXPECT_THAT(bot.Self().Forward(), IsNear(kForward, 1e-4f)) << "and leaves its turning to its owner";
}

TEST_F(Navigation, AStickOrABeltCannotTakeItOffTheMeshOrMoveItWhenDisabled) {
    NavMeshAgent& player = Bot({0, 0, -5});
    // A second at z speed 10 would carry it from -5 to 5, through the wall. It is held at -1.1,
    // 0.6 off the wall's face at -0.5, while x still advances by 2.
    for (int frame = 0; frame < 60; ++frame) {
        player.SetVelocity({2, 0, 10});
        device.Step();
    }
    EXPECT_THAT(player.Position(), IsNear(Vec3(2, 0, -1.1f), 0.25f));
    player.Move({0, 0, -30});
    EXPECT_NEAR(player.Position().z, -11.4f, 0.2f);

    player.SetEnabled(false);
    player.Self().SetPosition({0, 1, -5});
    player.SetDestination({5, 0, -5});
    player.SetVelocity({1, 0, 0});
    player.Move({1, 0, 0});
    device.Run(0.2);
    EXPECT_EQ(player.Position(), Vec3(0, 1, -5));
    EXPECT_FALSE(player.HasPath());
}

TEST_F(Navigation, AgentsPassTreesAndEachOther) {
    // The bots walk at z = -1.3, close to the mesh edge beside the wall at -1.1, and the tree
    // stands 0.1 off their line, so passing means swinging out to the open side.
    const NavMeshObstacle& tree = Put<NavMeshObstacle>("Tree", {-3, 0, -1.4f});
    NavMeshAgent& east = Bot({-5, 0, -1.3f});
    NavMeshAgent& west = Bot({5, 0, -1.3f});
    east.SetDestination(west.Position());
    west.SetDestination(east.Position());
    float closest = 9;
    EXPECT_TRUE(device.RunUntil(
        [&] {
            // Updated whenever the condition is asked, so it keeps the smallest gap of the walk,
            // not the one at its end.
            closest = std::min({closest, glm::distance(east.Position(), west.Position()),
                                glm::distance(east.Position(), tree.Position())});
            return !east.HasPath() && !west.HasPath();
        },
        4));
    EXPECT_GT(closest, 0.85f);
    EXPECT_NEAR(east.Position().x, 5, 0.01f);

    east.SetDestination(tree.Position());
    EXPECT_TRUE(Arrives(east, 3)) << "beside the tree";
}

TEST_F(Navigation, ACrowdSentToOneSpotAllArrives) {
    std::vector<NavMeshAgent*> bots;
    // They start at x = -5, -3, -1, 1, 3 and 5. One spot cannot hold all six, so those kept out
    // must give up their path near it instead of pushing on.
    for (int i = 0; i < 6; ++i) {
        bots.push_back(&Bot({2 * i - 5, 0, -5}));
        bots.back()->SetDestination({0, 0, 6});
    }
    EXPECT_TRUE(device.RunUntil([&] { return std::ranges::none_of(bots, &NavMeshAgent::HasPath); }, 8));
}

TEST_F(Navigation, ASurfaceWithNoGroundIsReportedOnce) {
    Put<NavMeshSurface>("Void", {0, 0, 0});
    NavMeshAgent& bot = Bot({0, 0, -5});
    bot.SetDestination({5, 0, -5});
    // At speed 6 the bot could cover 1.2 of the 5 units in this time, so a missing path means that
    // none was found, not that it has arrived. A single fault is expected for all the frames run.
    device.Run(0.2);
    EXPECT_FALSE(bot.HasPath());
    EXPECT_THAT(device.TakeFaults(), testing::ElementsAre(testing::HasSubstr("nothing to walk on")));
}

// Everything that happens in a scuffle of agents, walkers and falling balls, to the last bit.
std::string Scuffle(std::uint64_t seed) {
    support::TestDevice device({.seed = seed});
    LoadArena(device);
    const auto anywhere = [] { return Flat(Random::InsideUnitSphere() * 10.f); };

    std::vector<NavMeshAgent*> bots;
    std::vector<CharacterController*> walkers;
    std::vector<Witness*> witnesses;
    for (int i = 0; i < 4; ++i) {
        bots.push_back(&Bot(anywhere()));
        bots.back()->Self().Add<CapsuleCollider>().center = kUp;
        walkers.push_back(&Character("Walker", anywhere() + 3.f * kUp));
        Rigidbody& ball = Put<SphereCollider>("Ball", anywhere() + 5.f * kUp).Self().Add<Rigidbody>();
        // Entries in braces are evaluated left to right, so Zone draws its random place at a fixed
        // point of the sequence.
        witnesses.insert(witnesses.end(), {&Watch(*bots.back()), &Watch(*walkers.back()), &Watch(ball),
                                           &Watch(Zone("Zone", anywhere(), Vec3(5)))});
    }

    std::string story;
    for (int frame = 0; frame < 240; ++frame) {
        if (frame % 10 == 0) Random::Pick(bots)->SetDestination(anywhere());
        for (int i = 0; i < 4; ++i) {
            // Each walker chases the bot of the same index at 7, one faster than the bot's 6, and
            // the -5 below presses it down to the floor.
            const Vec3 heading = Normalize(bots[i]->Position() - walkers[i]->Position()) * 7.f;
            walkers[i]->Move(Vec3(heading.x, -5, heading.z) * Time::Delta());
        }
        device.Step();
        for (Witness* witness : witnesses) {
            const Vec3 at = witness->Position();
            // Hexadecimal floats are written without rounding, so equal text means equal
            // positions.
            story += fmt::format("{:a} {:a} {:a} {}\n", at.x, at.y, at.z, fmt::join(witness->Take(), ","));
        }
    }
    return story;
}

TEST(Replay, TheSameSeedGivesTheSameScuffle) {
    const std::string story = Scuffle(7);
    // Without any contacts, two equal stories would prove little.
    for (const char* event : {"enter Bot", "exit Walker", "hit Bot", "bump "}) {
        EXPECT_NE(story.find(event), std::string::npos) << event;
    }
    // The run with seed 8 lies between the two with seed 7, so state left over from it would show
    // as well. EXPECT_TRUE keeps a failure from printing both stories, thousands of lines each.
    EXPECT_TRUE(story != Scuffle(8));
    EXPECT_TRUE(story == Scuffle(7));
}

}  // namespace
}  // namespace stage

// What one frame of a busy arena costs with nothing drawn.
#include "platform/engine/animation/animator.h"
#include "platform/engine/catalogue.h"
#include "platform/engine/random.h"
#include "platform/engine/runtime.h"
#include "platform/engine/time.h"
#include "platform/navigation/nav_mesh_agent.h"
#include "platform/physics/character_controller.h"
#include "platform/physics/contacts.h"
#include "platform/physics/queries.h"
#include "support/figures.h"

namespace {

using namespace platform;
using namespace platform::navigation;
using namespace platform::physics;

// The arena's total, not the number of props: AddPropsUpTo subtracts what BuildArena has already
// made.
constexpr int kObjects = 2000;
// Counts the floor too, so the loop that scatters crates starts at 1 and makes 99.
constexpr int kSolids = 100;
constexpr int kTriggers = 30;
constexpr int kPlayers = 6;
constexpr float kSide = 40;
// At 1/60 s a frame this is 50 simulated seconds, in which a runner changes its goal about 25
// times.
constexpr int kFramesInABatch = 3000;

Vec3 Anywhere() {
    // Gives x and z within 0.45 * 40 = 18 of the centre. The floor reaches 20, so whatever is
    // placed here starts at least 2 units in from its edge.
    return Vec3{Random::Range(-0.45f, 0.45f), 0, Random::Range(-0.45f, 0.45f)} * kSide;
}

// Moves as a player does: by the stick each frame, and by gravity each physics step.
class Runner : public Component, public ContactListener {
    void OnStart() override {
        controller = GetComponent<CharacterController>();
        GetComponentInChildren<Animator>()->Play("Running");
        InvokeRepeating(0, 2, [this] { goal = Anywhere(); });
    }
    void OnUpdate() override {
        const Vec3 direction = Normalize(Flat(goal - Position()));
        Self().Face(direction);
        controller->Move(direction * 6.f * Time::Delta());
    }
    void OnPhysicsStep() override {
        // On the ground the speed restarts at one step's worth of gravity instead of zero, so each
        // step still pushes the character down onto the floor. In the air the speed builds up from
        // step to step.
        fallSpeed = (controller->IsGrounded() ? 0 : fallSpeed) + Physics::kGravity * Time::Delta();
        controller->Move(kUp * fallSpeed * Time::Delta());
    }

    Ref<CharacterController> controller;
    Vec3 goal{0};
    float fallSpeed = 0;
};

// Sets its destination anew each frame, as a bot does.
class Chaser : public Component {
public:
    Chaser(NavMeshAgent& agent, Object& prey) : agent(agent), prey(prey) {}

private:
    void OnUpdate() override { agent->SetDestination(prey->Position()); }

    Ref<NavMeshAgent> agent;
    Ref<Object> prey;
};

class Zone : public Component, public ContactListener {};
// Overrides nothing, so it stands for the objects that have a component but no work to do in a
// frame.
class Prop : public Component {};

Object& Scatter(Object& arena, std::string name) {
    Object& object = arena.AddChild(std::move(name));
    object.SetPosition(Anywhere());
    object.Rotate({0, Random::Range(0.f, 360.f), 0});
    return object;
}

void BuildArena() {
    Object& arena = CreateObject("Arena");
    arena.Add<NavMeshSurface>();
    BoxCollider& floor = arena.Add<BoxCollider>();
    floor.size = {kSide, 1, kSide};
    // The box is 1 thick and centred at -0.5, which puts its top at y = 0, the height at which
    // Anywhere places things.
    floor.center = {0, -0.5f, 0};
    for (int i = 1; i < kSolids; ++i) Scatter(arena, "Crate").Add<BoxCollider>().size = {1, 3, 1.5f};
    for (int i = 0; i < kTriggers; ++i) {
        BoxCollider& zone = Scatter(arena, "Zone").Add<BoxCollider>();
        zone.size = Vec3(3);
        zone.isTrigger = true;
        zone.Self().Add<Zone>();
    }
    // Each turn makes a pair, a runner and the bot that chases it, so six players mean twelve
    // moving characters.
    for (int i = 0; i < kPlayers; ++i) {
        Object& runner = Scatter(arena, "Runner");
        runner.Add<CharacterController>().center = kUp;
        // The character hangs below the runner because Runner looks for its Animator among its
        // children when it starts.
        Instantiate({"characters/character"}, {.parent = runner});
        runner.Add<Runner>();

        Object& bot = Scatter(arena, "Bot");
        bot.Add<CapsuleCollider>().center = kUp;
        bot.Add<Chaser>(bot.Add<NavMeshAgent>(), runner);
    }
}

// Counts every object that the world already holds and creates only the difference. Nothing is
// added when the world is at the target or past it.
void AddPropsUpTo(int objects) {
    int count = 0;
    WorldRoot().Visit(Search::All, [&](Object&) { ++count; });
    for (; count < objects; ++count) CreateObject("Prop").Add<Prop>();
}

// A runtime on a clock that moves only when told to. Members are initialised in the order of their
// declaration, so the clock exists before the runtime that takes it, and the scope, made last, is
// the first to go.
class Device {
public:
    explicit Device(bool drawn = false)
        : runtime({.catalogue = EngineCatalogue(), .clock = clock, .seed = 1, .drawn = drawn}) {}

    double FrameMilliseconds() {
        const double seconds = bench::CpuSecondsEach(kFramesInABatch, [&] {
            // The frame always sees 1/60 s, however long the processor took over the one before,
            // so the simulated work does not depend on the machine's speed.
            clock->Advance(1 / 60.0);
            runtime.Step();
        });
        // A hook that failed may have skipped its work and made the frames look cheap, so the
        // figure is dropped.
        if (runtime.FaultCount() > 0) throw std::runtime_error("a hook failed");
        return 1000 * seconds;
    }

private:
    static std::shared_ptr<Catalogue> EngineCatalogue() {
        auto catalogue = std::make_shared<Catalogue>();
        engine::RegisterComponents(catalogue->components);
        return catalogue;
    }

    std::shared_ptr<VirtualClock> clock = std::make_shared<VirtualClock>();
    Runtime runtime;
    Runtime::Scope scope{runtime};
};

void MeasureServer() {
    // Made before the arena, as BuildArena creates its objects without naming a runtime and relies
    // on the scope that this opens.
    Device device;
    BuildArena();
    AddPropsUpTo(kObjects);
    const double start = bench::CpuSeconds();
    // The bake is timed through this first query. It comes before any frame, so that its cost
    // lands here and not in the frame figure below.
    NavMesh::SamplePosition({}, 1);
    bench::Report("Baking a 40 x 40 arena", 1000 * (bench::CpuSeconds() - start), "ms");
    bench::Report("A frame of that arena, 2,000 objects", device.FrameMilliseconds(), "ms", bench::AtMost(0.15));
    bench::Report("Private memory of that process", bench::MemoryInUse().privateMiB, "MiB");
}

void MeasurePhone() {
    Device device(true);
    BuildArena();
    AddPropsUpTo(kObjects);
    bench::Report("The same frame with the bones posed", device.FrameMilliseconds(), "ms", bench::AtMost(0.15));
}

void MeasureIdleObjects() {
    Device device;
    const double empty = device.FrameMilliseconds();
    AddPropsUpTo(10 * kObjects);
    // Both batches run on the same device, so the cost of an empty frame cancels out. Noise can
    // make the second batch the cheaper one, hence the floor of zero.
    const double added = std::max(device.FrameMilliseconds() - empty, 0.0);
    bench::Report("What 20,000 objects with no frame hook add to a frame", added, "ms", bench::AtMost(0.001));
}

}  // namespace

int main() {
    MeasureServer();
    MeasurePhone();
    MeasureIdleObjects();
}

/*
 * Advances one device frame by frame, in a fixed order that hooks, systems and routines can rely
 * on. Step moves time and loads requested scenes, runs the phases from receiving to the frame's
 * end, then destroys, sends and saves. A Scope makes the runtime current meanwhile, which is how
 * Service finds it. Quitting goes through the pause hooks first.
 */
#include "platform/engine/runtime.h"

#include <random>

#include "platform/engine/catalogue.h"
#include "platform/engine/preferences.h"
#include "platform/engine/random.h"
#include "platform/engine/scenes.h"
#include "platform/engine/scheduler.h"
#include "platform/engine/time.h"
#include "platform/engine/world.h"

namespace platform::engine {
namespace {

// The one mutable static: which device this thread is being at the moment.
thread_local Runtime* current = nullptr;

std::uint64_t UnpredictableSeed() {
    std::random_device entropy;
    return std::uint64_t{entropy()} << 32 | entropy();
}

}  // namespace

// Scopes nest, each restoring the one it replaced, so they must end in reverse order.
Runtime::Scope::Scope(Runtime& runtime) : previous(std::exchange(current, &runtime)) {}

Runtime::Scope::~Scope() {
    current = previous;
}

Runtime& Runtime::Current() {
    if (!current) throw std::logic_error("no runtime is current on this thread");
    return *current;
}

Runtime* Runtime::TryCurrent() {
    return current;
}

Runtime::Runtime(RuntimeOptions given)
    : options(std::move(given)), scheduler(std::make_unique<Scheduler>()), world(std::make_unique<World>()) {
    if (!options.catalogue) options.catalogue = std::make_shared<Catalogue>();
    // Both begin at the present reading, so the first step measures from construction and not from
    // the clock's zero.
    time.startedAt = time.lastStepAt = options.clock->Now();

    Provide<RandomStream>(options.seed ? *options.seed : UnpredictableSeed());
    Provide<Preferences>(options.dataFolder.empty() ? "" : options.dataFolder / "preferences.json");
    Provide<Scenes>();
    Assets& assets = Provide<Assets>();
    for (const auto& folder : options.assetFolders) assets.Mount(folder);
}

Runtime::~Runtime() {
    // Hooks and destructors below may still ask for the current runtime and its services.
    const Scope scope(*this);
    world->DestroyEverything();
    scheduler->StopAll();
    while (!servicesByAge.empty()) {
        std::shared_ptr<void> newest = std::move(servicesByAge.back());
        // Popped before its destructor runs: a service first used in there is pushed at the back,
        // and popping afterwards would remove that one instead.
        servicesByAge.pop_back();
        // It can still be found while its destructor runs.
        void* const address = newest.get();
        newest.reset();
        std::erase_if(services, [&](const auto& entry) { return entry.second == address; });
    }
}

void Runtime::AddService(const void* key, std::shared_ptr<void> service) {
    // The pointer comes from a shared_ptr to T, even for a derived class, so FindService can cast
    // the stored address straight back to T.
    if (!services.emplace(key, service.get()).second) throw std::logic_error("the device has that service already");
    servicesByAge.push_back(std::move(service));
}

void Runtime::Step() {
    if (hasQuit) return;
    const Scope scope(*this);

    AdvanceTime();
    Service<Scenes>().LoadRequested();
    RunPhase(Phase::Receive);
    world->RunStarts();
    RunPhase(Phase::Input);
    StepPhysics();
    world->RunFrameHook(FrameHook::Update);
    scheduler->ResumeWaiting();
    RunPhase(Phase::Animate);
    world->RunFrameHook(FrameHook::LateUpdate);
    RunPhase(Phase::Layout);
    world->RunFrameHook(FrameHook::EndOfFrame);
    scheduler->ResumeAtEndOfFrame();
    world->RunDestructions();
    RunPhase(Phase::Send);
    Service<Preferences>().SaveChanges();

    if (quitRequested) Quit();
}

void Runtime::AdvanceTime() {
    const double now = options.clock->Now();
    // A longer gap is cut to the limit, yet `lastStepAt` takes the true reading, so the lost time
    // is never made up.
    const double elapsed = std::min<double>(now - std::exchange(time.lastStepAt, now), Time::kLongestFrame);
    ++time.frame;
    time.unscaledDelta = static_cast<float>(elapsed);
    time.delta = static_cast<float>(elapsed * time.scale);
    time.now += elapsed * time.scale;
    time.physicsOwed += elapsed * time.scale;
}

void Runtime::StepPhysics() {
    // During physics the hooks see the fixed step as their delta; the frame's own is put back
    // afterwards.
    const float frameDelta = std::exchange(time.delta, Time::kPhysicsStep);
    // The remainder carries over: were the step 0.02 s, 0.05 s owed would run two steps and leave
    // 0.01 s. A time scale of 0 adds nothing.
    for (; time.physicsOwed >= Time::kPhysicsStep; time.physicsOwed -= Time::kPhysicsStep) {
        world->RunFrameHook(FrameHook::PhysicsStep);
        RunPhase(Phase::Physics);
    }
    time.delta = frameDelta;
}

// A system added during a phase is appended to the list and still gets that phase.
void Runtime::RunPhase(Phase phase) {
    // By index: one system may be the first to use another.
    for (std::size_t i = 0; i < systems.size(); ++i) Guard("a system", [&] { systems[i]->OnPhase(phase); });
}

void Runtime::SetPaused(bool pause) {
    // Repeating the present state delivers no hooks, and after quitting `paused` stays as it was.
    if (hasQuit || std::exchange(paused, pause) == pause) return;
    const Scope scope(*this);
    world->NotifyPause(pause);
    onPause(pause);
    // No frame follows to send or save what those hooks did.
    RunPhase(Phase::Send);
    Service<Preferences>().SaveChanges();
}

void Runtime::RequestQuit(int status) {
    quitRequested = true;
    exitStatus = status;
}

void Runtime::Quit() {
    if (hasQuit) return;
    // Must come before `hasQuit` is set, or SetPaused would return at once. A device already
    // paused does not get the pause hooks again.
    SetPaused(true);
    // Set ahead of the quit hooks, so one that calls Quit again returns at once.
    hasQuit = true;
    const Scope scope(*this);
    world->NotifyQuit();
    onQuit();
    RunPhase(Phase::Send);
    Service<Preferences>().SaveChanges();
}

}  // namespace platform::engine

// One device. It owns everything the game calls process-wide, so that one process can step many.
#pragma once

#include <filesystem>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "platform/engine/assets.h"
#include "platform/engine/clock.h"
#include "platform/engine/event.h"
#include "platform/engine/log.h"
#include "platform/engine/system.h"

namespace platform::engine {

struct Catalogue;
class Scheduler;
class World;

struct RuntimeOptions {
    std::shared_ptr<const Catalogue> catalogue;
    std::shared_ptr<Clock> clock = std::make_shared<RealClock>();
    std::optional<std::uint64_t> seed;  // unpredictable when left out
    std::filesystem::path dataFolder;   // with none, nothing is stored
    std::vector<std::filesystem::path> assetFolders = BuiltInAssetFolders();
    std::vector<std::string> arguments;  // the command line, without the program
    LogSink log = ConsoleLog();
    bool headless = false;  // a server: no player sits at it
    bool drawn = false;     // somebody looks at it, so decor is loaded and clips pose their bones
};

class Runtime {
public:
    // Makes a runtime the current one on this thread for a while.
    class Scope {
    public:
        explicit Scope(Runtime& runtime);
        Scope(const Scope&) = delete;
        ~Scope();

    private:
        Runtime* previous;
    };

    // Throws when there is none.
    static Runtime& Current();
    static Runtime* TryCurrent();

    explicit Runtime(RuntimeOptions options);
    // Without a Quit before it, this is the device being killed: no pause or quit hook runs and nothing is saved.
    ~Runtime();

    const RuntimeOptions& Options() const { return options; }

    // Runs one frame, as long as the clock has moved since the last. It makes this runtime current meanwhile.
    void Step();

    // Delivers the pause hooks. Whoever drives the runtime stops stepping it while it is paused.
    void SetPaused(bool pause);
    bool IsPaused() const { return paused; }
    // Asks to quit: at the frame's end the pause and quit hooks run, and no frame follows.
    void RequestQuit(int status = 0);
    // The same at once, for whoever drives the runtime.
    void Quit();
    bool HasQuit() const { return hasQuit; }
    int ExitStatus() const { return exitStatus; }

    // For services; components have hooks.
    Event<bool> onPause;
    Event<> onQuit;

    // How many exceptions the guards have caught.
    int FaultCount() const { return faultCount; }

    // The device's one T, default-constructed on first use. Services end after the objects, the newest first.
    template <class T>
    T& Service() {
        T* found = FindService<T>();
        return found ? *found : Provide<T>();
    }
    template <class T>
    T* FindService() const {
        const auto found = services.find(&kServiceKey<T>);
        return found == services.end() ? nullptr : static_cast<T*>(found->second);
    }
    // Makes the service T ahead of its first use, from arguments or as a derived class. Throws when there is one.
    template <class T, std::derived_from<T> Actual = T, class... Args>
    Actual& Provide(Args&&... args) {
        const Scope scope(*this);
        auto service = std::make_shared<Actual>(std::forward<Args>(args)...);
        AddService(&kServiceKey<T>, std::shared_ptr<T>(service));
        if constexpr (std::derived_from<Actual, System>) systems.push_back(service.get());
        return *service;
    }

private:
    friend struct Time;
    friend class Scheduler;
    friend class World;
    friend void ReportFault(std::string_view, const std::exception&);

    // Only its address matters.
    template <class T>
    static constexpr char kServiceKey = 0;

    struct FrameTime {
        std::uint64_t frame = 0;
        double startedAt = 0;  // on the clock
        double lastStepAt = 0;
        double now = 0;
        double physicsOwed = 0;
        float delta = 0;
        float unscaledDelta = 0;
        float scale = 1;
    };

    void AddService(const void* key, std::shared_ptr<void> service);
    void AdvanceTime();
    void StepPhysics();
    void RunPhase(Phase phase);

    RuntimeOptions options;
    FrameTime time;
    std::unique_ptr<Scheduler> scheduler;
    std::unique_ptr<World> world;
    std::unordered_map<const void*, void*> services;
    std::vector<std::shared_ptr<void>> servicesByAge;
    std::vector<System*> systems;
    int faultCount = 0;
    int exitStatus = 0;
    bool paused = false;
    bool quitRequested = false;
    bool hasQuit = false;
};

// The current device's one T.
template <class T>
T& Service() {
    return Runtime::Current().Service<T>();
}

}  // namespace platform::engine

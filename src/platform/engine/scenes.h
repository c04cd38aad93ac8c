// Loads and unloads the catalogue's scenes.
#pragma once

#include <deque>
#include <string>

#include "platform/engine/event.h"
#include "platform/engine/future.h"
#include "platform/engine/object.h"

namespace platform::engine {

enum class LoadMode {
    Single,    // replaces every loaded scene and becomes the active one
    Additive,  // joins them
};

class Scenes {
public:
    static Scenes& Instance();

    // Loads happen in order at the start of the next frame. The result is false, and nothing was unloaded, when the
    // scene is unknown or cannot be built.
    Future<bool> Load(std::string name, LoadMode mode = LoadMode::Single);
    void Unload(std::string_view name);

    bool Exists(std::string_view name) const;
    bool IsLoading() const { return !requests.empty(); }
    // The root of a loaded scene.
    Ref<Object> Find(std::string_view name) const;
    // Empty before the first load.
    const std::string& ActiveName() const;

    // A scene's objects exist and none of their hooks has run.
    Event<Object&> onBuilt;
    // Its created and enabled hooks have run; its start hooks have not.
    Event<const std::string&, LoadMode> onLoaded;

private:
    friend class Runtime;

    struct Request {
        std::string name;
        LoadMode mode;
        Future<bool> done;
    };

    void LoadRequested();
    bool LoadNow(const Request& request);

    std::deque<Request> requests;
};

}  // namespace platform::engine

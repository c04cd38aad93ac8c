/*
 * Queues scene loads and carries them out when LoadRequested runs, building each scene from its
 * catalogue recipe under the world's root. Load only records a request and hands back its future,
 * which LoadRequested resolves with the outcome of LoadNow. Unload and Find don't use the queue:
 * they look by name among the root's children.
 */
#include "platform/engine/scenes.h"

#include "platform/engine/catalogue.h"
#include "platform/engine/runtime.h"
#include "platform/engine/world.h"

namespace platform::engine {

Scenes& Scenes::Instance() {
    return Service<Scenes>();
}

Future<bool> Scenes::Load(std::string name, LoadMode mode) {
    return requests.emplace_back(std::move(name), mode).done;
}

void Scenes::Unload(std::string_view name) {
    const Ref<Object> scene = Find(name);
    if (!scene) return;
    World& world = World::Instance();
    // Instantiate and CreateObject put objects under the active scene, so an empty one takes its
    // place before the old one goes.
    if (scene == world.activeScene) world.activeScene = world.root.AddChild("");
    scene->Destroy();
}

bool Scenes::Exists(std::string_view name) const {
    return Runtime::Current().Options().catalogue->scenes.contains(name);
}

Ref<Object> Scenes::Find(std::string_view name) const {
    for (Object& scene : WorldRoot().Children()) {
        if (scene.name == name && !scene.IsDoomed()) return scene;
    }
    return nullptr;
}

const std::string& Scenes::ActiveName() const {
    return World::Instance().activeScene->name;
}

void Scenes::LoadRequested() {
    // What these scenes ask for in turn waits for the next frame, so that each of them gets to start.
    for (std::size_t left = requests.size(); left > 0; --left) {
        // The request leaves the queue before it is built, so IsLoading no longer counts it while
        // its hooks run.
        const Request request = std::move(requests.front());
        requests.pop_front();
        request.done.Resolve(LoadNow(request));
    }
}

bool Scenes::LoadNow(const Request& request) {
    if (!Exists(request.name)) {
        Log::Error("There is no scene \"{}\"", request.name);
        return false;
    }

    World& world = World::Instance();
    const Ref<Object> previous = world.activeScene;
    const Template& recipe = Runtime::Current().Options().catalogue->scenes.at(request.name);
    const auto wire = [&](Object& root) {
        root.name = request.name;
        // What the wiring instantiates belongs to this scene.
        world.activeScene = root;
        if (recipe.wire) recipe.wire(root);
    };
    Ref<Object> scene;
    Guard("the scene " + request.name, [&] { scene = World::Build(world.root, request.name, {recipe.prefab, wire}); });
    // The wiring made the new root active; a failed or additive load hands that role back.
    if (!scene || request.mode == LoadMode::Additive) world.activeScene = previous;
    if (!scene) return false;

    // The old scenes go before the new one wakes, so its hooks don't find their objects.
    if (request.mode == LoadMode::Single) {
        // Counting down keeps the remaining indices right as children are removed.
        for (int i = world.root.ChildCount() - 1; i >= 0; --i) {
            Object& other = world.root.Child(i);
            if (scene != &other && world.kept != &other) World::DestroyNow(other);
        }
    }
    onBuilt(*scene);
    World::Wake(*scene);
    onLoaded(request.name, request.mode);
    return true;
}

}  // namespace platform::engine

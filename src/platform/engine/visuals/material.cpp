/*
 * Finds or adds an object's material, stores and reads its named floats, and on a drawn device
 * hands a newly created material to visuals that already run.
 */
#include "platform/engine/visuals/material.h"

#include "platform/engine/runtime.h"
#include "platform/engine/visuals/visual.h"

namespace platform::engine {

Material& Material::Of(Object& object) {
    const Ref<Material> existing = object.GetComponent<Material>();
    return existing ? *existing : object.Add<Material>();
}

void Material::SetFloat(std::string_view name, float value) {
    floats.insert_or_assign(std::string(name), value);
}

float Material::GetFloat(std::string_view name) const {
    const auto found = floats.find(name);
    if (found != floats.end()) return found->second;
    return name == kAlpha ? 1 : 0;
}

void Material::OnCreate() {
    if (!Runtime::Current().Options().drawn) return;
    // Visuals that are already running looked for their material before this one was there.
    for (const Ref<Visual>& visual : Self().GetComponentsInChildren<Visual>()) {
        // Searches upward again for each, so a visual with a nearer material keeps that one.
        if (visual->IsRunning()) visual->material = visual->GetComponentInParent<Material>();
    }
}

}  // namespace platform::engine

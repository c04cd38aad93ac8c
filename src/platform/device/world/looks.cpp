/*
 * Works out how each material looks, and keeps the result in `looks` for further requests. Advance
 * moves the blinking and sliding on, and Of reads them when it builds a look.
 */
#include "platform/device/world/looks.h"

#include <glm/gtc/constants.hpp>

namespace platform::device {

void Looks::Advance(float seconds) {
    constexpr float kBlinksPerSpeed = 2;
    std::erase_if(motions, [](const auto& entry) { return !entry.second.material; });
    for (auto& [material, motion] : motions) {
        // Only the fraction of a blink is kept, so precision does not fade with time. Speed 0.5
        // makes one blink a second.
        motion.blinks = glm::fract(motion.blinks + material->GetFloat(Material::kSpeed) * kBlinksPerSpeed * seconds);
        motion.slid += material->GetFloat(Material::kSlideSpeed) * seconds;
    }
}

const Look& Looks::Of(const Material& material) {
    if (const auto known = looks.find(&material); known != looks.end()) return known->second;

    const Motion& motion = motions.try_emplace(&material, Motion{material}).first->second;
    const float blink = 0.5f + 0.5f * std::cos(motion.blinks * glm::two_pi<float>());
    Look look{.nearest = &material,
              .tint = material.tint.ToVec4(),
              .redness = Clamp01(material.GetFloat(Material::kRedOpacity)) * blink,
              .percent = material.GetFloat(Material::kPercent),
              .slid = motion.slid};
    look.tint.a *= material.visible ? Clamp01(material.GetFloat(Material::kAlpha)) : 0;
    // Starting at the parent keeps a material from finding itself. Tints multiply up the tree, so
    // a hidden outer material hides those inside.
    if (const Ref<Object> parent = material.Self().Parent()) {
        if (const Ref<Material> outer = parent->GetComponentInParent<Material>()) look.tint *= Of(*outer).tint;
    }
    return looks.emplace(&material, look).first->second;
}

}  // namespace platform::device

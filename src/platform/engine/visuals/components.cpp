/*
 * Registers the visual component types in the table it is given, which is how prefabs come to know
 * them. A new visual component that prefabs should name needs its own Add line in RegisterVisuals.
 */
#include "platform/engine/visuals/components.h"

#include "platform/engine/prefab.h"
#include "platform/engine/visuals/camera.h"
#include "platform/engine/visuals/environment.h"
#include "platform/engine/visuals/image_effect.h"
#include "platform/engine/visuals/material.h"
#include "platform/engine/visuals/particle_system.h"
#include "platform/engine/visuals/shape.h"
#include "platform/engine/visuals/strokes.h"
#include "platform/engine/visuals/sway.h"
#include "platform/engine/visuals/virtual_camera.h"

namespace platform::engine {

void RegisterVisuals(ComponentTypes& types) {
    // Add gets the type only as a template argument, so its header belongs among the includes
    // above.
    types.Add<Batch>();
    types.Add<Camera>();
    types.Add<CameraBrain>();
    types.Add<ContactBlob>();
    types.Add<Environment>();
    types.Add<ImageEffect>();
    types.Add<Line>();
    types.Add<Material>();
    types.Add<ParticleSystem>();
    types.Add<Shape>();
    types.Add<Stage>();
    types.Add<Sway>();
    types.Add<Trail>();
    types.Add<VirtualCamera>();
}

}  // namespace platform::engine

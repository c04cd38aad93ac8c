/*
 * Registers the engine's own component types: the animator, the audio source and whatever
 * RegisterVisuals adds.
 */
#include "platform/engine/catalogue.h"

#include "platform/engine/animation/animator.h"
#include "platform/engine/audio/audio_source.h"
#include "platform/engine/visuals/components.h"

namespace platform::engine {

void RegisterComponents(ComponentTypes& types) {
    types.Add<Animator>();
    types.Add<AudioSource>();
    RegisterVisuals(types);
}

}  // namespace platform::engine

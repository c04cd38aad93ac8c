/*
 * Makes a template whose setup turns a prefab into a self-playing stage. It first dresses the
 * cast, then connects the cues of the timeline's start clip to the animators that they name, so
 * the timeline alone drives the actors.
 */
#include "game/modes/shared/demo_stage.h"

#include "game/core/costume/character_model.h"
#include "game/core/costume/character_selector.h"
#include "platform/engine/animation/animator.h"
#include "platform/engine/visuals/visual.h"

namespace game::modes {
namespace {

void DressCast(Object& cast, const std::vector<std::string>& skins) {
    for (int i = 0; i < cast.ChildCount(); ++i) {
        WireCharacterModel(cast.Child(i));
        // Three characters with two skins wear skins 0, 1 and 0. The list must not be empty when
        // the cast has children, as the remainder would divide by zero.
        cast.Child(i).Require<CharacterSelector>().ChooseItem(skins.at(i % skins.size()));
    }
}

void ConnectCues(Object& stage) {
    Animator& timeline = stage.Require<Animator>();
    for (const ClipEvent& cue : timeline.clips->Find(timeline.clips->start)->events) {
        // The first colon splits the cue: the path stands before it, the state after it.
        const std::size_t colon = cue.name.find(':');
        Animator& actor = stage.Find<Animator>(cue.name.substr(0, colon));
        Event<int>& signal = timeline.OnEvent(cue.name);
        // A clip may hold the same cue several times. One subscription answers them all, and a
        // second would play the state twice for each signal.
        if (signal.HasSubscribers()) continue;
        signal.Subscribe(&actor, [&actor, state = cue.name.substr(colon + 1)] { actor.Play(state); });
    }
}

}  // namespace

Template DemoStage(std::string prefab, std::vector<std::string> skins) {
    return {std::move(prefab), [skins = std::move(skins)](Object& stage) {
                stage.Add<Stage>();
                DressCast(stage.Find("Cast"), skins);
                ConnectCues(stage);
            }};
}

}  // namespace game::modes

// Plays a set of clips on the objects below its own. See docs/animation.md.
#pragma once

#include <map>
#include <string>
#include <vector>

#include "platform/engine/animation/skeleton.h"
#include "platform/engine/component.h"
#include "platform/engine/event.h"

namespace platform::engine {

// States, events and active flags run on every device. Bones are posed only where they are drawn or read.
// Unknown names are harmless, and an animator that is deactivated starts afresh.
class Animator final : public Component {
public:
    ClipSetRef clips;  // once it plays, change it with SetClips
    float speed = 1;
    bool alwaysPosed = false;  // for clips that move what the rules depend on, such as colliders

    // Carries on from the same point of the running state when the new set has it, and else starts the new set.
    void SetClips(ClipSetRef newClips);

    // Enters a state at once and drops the waiting triggers. Asking for the current state does not restart it.
    void Play(std::string_view state);
    // The same, but always from the beginning.
    void Restart(std::string_view state);
    // Back to the first state, with no blend and no parameter set.
    void Reset();

    // A trigger waits until the current state lets it through. Taking one drops those set before it.
    void SetTrigger(std::string_view name);
    void ClearTriggers() { triggers.clear(); }
    void SetBool(std::string_view name, bool value) { SetFloat(name, value ? 1 : 0); }
    void SetFloat(std::string_view name, float value) { parameters[std::string(name)] = value; }
    bool GetBool(std::string_view name) const { return GetFloat(name) != 0; }
    float GetFloat(std::string_view name) const;

    // Empty without clips.
    std::string_view State() const;
    bool IsIn(std::string_view state) const { return State() == state; }
    // The current clip does not loop and has reached its end.
    bool IsFinished() const { return current && !current->loop && phase >= 1; }
    // In seconds; 0 when there is no such clip.
    float Length(std::string_view clip) const;

    // The clip event or timeline signal of that name, with its integer: OnEvent("Stop").Subscribe(this, &Sloth::Stop).
    Event<int>& OnEvent(const std::string& name) { return events[name]; }

    // The object of that name below, posed from now on even where nothing is drawn. Throws when there is none.
    Object& Bone(std::string_view name);
    // Call it after adding objects that the clips drive.
    void FindBones();

    // Moves time on by hand. The frame does it for every running animator.
    void Advance(float seconds);

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    bool Prepare();
    void Enter(const Clip& clip);
    bool MayEnter(const Clip& clip) const;
    const Clip* FindWay(std::string_view trigger) const;
    void TakeTransitions();
    void RunClips(float seconds);
    bool RaiseEventsUpTo(float target);
    void Pose();
    void Forget();

    const Clip* current = nullptr;
    float phase = 0;  // share of the current clip's length
    float fadeLeft = 0;
    std::size_t nextEvent = 0;
    unsigned entries = 0;  // tells that an event's handler has changed the state
    bool bound = false;

    std::vector<std::string> triggers;
    std::map<std::string, float, std::less<>> parameters;
    std::map<std::string, Event<int>> events;
    Skeleton skeleton;
};
BOOST_DESCRIBE_STRUCT(Animator, (), (clips, speed, alwaysPosed))

}  // namespace platform::engine

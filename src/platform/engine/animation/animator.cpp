/*
 * Runs an animator as a state machine whose state is a clip and a phase within it. In the Animate
 * phase the service calls Advance, which takes transitions, spends the time on clips while raising
 * their events, and then poses the skeleton. Event handlers run in the middle of this and may
 * change the state, disable the animator or swap its clips; the entries counter tells the running
 * loops that the state has changed.
 */
#include "platform/engine/animation/animator.h"

#include <algorithm>
#include <numbers>

#include "platform/engine/runtime.h"
#include "platform/engine/time.h"

namespace platform::engine {
namespace {

// Advances the running animators, in the order in which they were enabled.
class Animators final : public System {
public:
    void Add(Animator& animator) { running.emplace_back(animator); }
    // Blanks the entry rather than erasing it, since a handler may disable an animator while
    // OnPhase walks the list by index; the end of the phase erases the blanks.
    void Remove(const Animator& animator) {
        std::replace_if(running.begin(), running.end(), [&](const auto& entry) { return entry == &animator; }, nullptr);
    }

    // Starting points that lie well apart, drawn without touching the game's random numbers.
    float NextScatter() {
        scatter = std::fmod(scatter + std::numbers::phi_v<float>, 1.f);
        return scatter;
    }

    void OnPhase(Phase phase) override {
        if (phase != Phase::Animate) return;
        // Those that an event enables on the way start with the next frame.
        for (std::size_t i = 0, count = running.size(); i < count; ++i) {
            if (Animator* animator = running[i].Get()) Guard("an animator", [&] { animator->Advance(Time::Delta()); });
        }
        std::erase(running, nullptr);
    }

private:
    std::vector<Ref<Animator>> running;
    float scatter = 0;
};

}  // namespace

void Animator::OnEnable() {
    Service<Animators>().Add(*this);
    if (Prepare()) Pose();
}

void Animator::OnDisable() {
    if (auto* animators = Runtime::Current().FindService<Animators>()) animators->Remove(*this);
    Forget();
}

void Animator::Forget() {
    current = nullptr;
    ++entries;
    triggers.clear();
    parameters.clear();
}

void Animator::Reset() {
    Forget();
    Advance(0);
}

bool Animator::Prepare() {
    if (!clips) return false;
    if (!bound) FindBones();
    if (!current) Enter(*clips->Find(clips->start));
    return true;
}

void Animator::FindBones() {
    bound = clips != nullptr;
    if (bound) skeleton.Bind(Self(), *clips);
}

Object& Animator::Bone(std::string_view name) {
    const Ref<Object> bone = Self().FindBelow(name);
    if (!bone) throw std::runtime_error(fmt::format("{} has no bone \"{}\"", Self().Path(), name));
    if (!std::exchange(alwaysPosed, true) && Prepare()) Pose();
    return *bone;
}

void Animator::SetClips(ClipSetRef newClips) {
    if (newClips == clips) return;
    // Holds the old set while current still points into it.
    const ClipSetRef oldClips = std::exchange(clips, std::move(newClips));
    bound = false;
    if (!clips || !current) return Forget();

    const Clip* same = clips->Find(current->name);
    const float reached = phase;
    // At phase 0 with no event raised, the events at 0 are still due, so Enter's fresh start
    // stands. Otherwise marks up to the reached phase count as raised: with marks at 0.2, 0.5 and
    // 0.8 and 0.5 reached, nextEvent becomes 2.
    const bool begun = reached > 0 || nextEvent > 0;
    Enter(same ? *same : *clips->Find(clips->start));
    if (!same || !begun) return;
    phase = reached;
    nextEvent = std::ranges::upper_bound(same->events, phase, {}, &ClipEvent::phase) - same->events.begin();
}

void Animator::Play(std::string_view state) {
    if (current && current->name == state) {
        ClearTriggers();
    } else {
        Restart(state);
    }
}

void Animator::Restart(std::string_view state) {
    const Clip* clip = clips ? clips->Find(state) : nullptr;
    if (!clip) return;
    ClearTriggers();
    Enter(*clip);
}

void Animator::Enter(const Clip& clip) {
    fadeLeft = current ? clip.fade : 0;
    skeleton.HoldPose();
    current = &clip;
    phase = clip.scatter ? Service<Animators>().NextScatter() : 0;
    // A mark exactly at the starting phase is still due; those before a scattered start are
    // skipped.
    nextEvent = std::ranges::lower_bound(clip.events, phase, {}, &ClipEvent::phase) - clip.events.begin();
    ++entries;
}

void Animator::SetTrigger(std::string_view name) {
    if (name.empty()) return;
    // Setting a waiting trigger again moves it to the back, so that it counts as the newest.
    std::erase(triggers, name);
    triggers.emplace_back(name);
}

float Animator::GetFloat(std::string_view name) const {
    const auto found = parameters.find(name);
    return found == parameters.end() ? 0 : found->second;
}

std::string_view Animator::State() const {
    if (current) return current->name;
    return clips ? clips->start : std::string_view();
}

float Animator::Length(std::string_view clip) const {
    const Clip* found = clips ? clips->Find(clip) : nullptr;
    return found ? found->length : 0;
}

void Animator::Advance(float seconds) {
    if (!Prepare()) return;
    // A handler may swap the set whose event it is handling.
    const ClipSetRef playing = clips;
    TakeTransitions();
    RunClips(seconds * speed);
    // A handler may have left no current clip, or a new set whose bones are not bound yet.
    if (!current || !Prepare()) return;
    fadeLeft = std::max(0.f, fadeLeft - seconds);
    Pose();
    skeleton.ShowAndHide(*current, phase);
}

bool Animator::MayEnter(const Clip& clip) const {
    const auto& [trigger, when, from] = clip.entry;
    if (!when.empty() && (when.starts_with('!') ? GetBool(when.substr(1)) : !GetBool(when))) return false;
    if (&clip == current) return true;
    if (current->busy && !clip.urgent && !IsFinished()) return false;
    return from.empty() || std::ranges::find(from, current->name) != from.end();
}

// With no trigger, the way that a bool alone opens.
const Clip* Animator::FindWay(std::string_view trigger) const {
    // The first match in set order wins. The current clip can match too, and then holds its place
    // against later ones.
    for (const Clip& clip : clips->clips) {
        // Without this, a clip with neither trigger nor bool would match the empty trigger and
        // start by itself.
        if (trigger.empty() && clip.entry.when.empty()) continue;
        if (clip.entry.trigger == trigger && MayEnter(clip)) return &clip;
    }
    return nullptr;
}

void Animator::TakeTransitions() {
    const auto follow = [this](const Clip* way) {
        if (way && way != current) Enter(*way);
        return way != nullptr;
    };
    follow(FindWay({}));
    for (auto trigger = triggers.begin(); trigger != triggers.end();) {
        // With A blocked and B open in A, B, C, taking B erases A and B, and C is tried next from
        // the new state.
        trigger = follow(FindWay(*trigger)) ? triggers.erase(triggers.begin(), trigger + 1) : trigger + 1;
    }
}

// Spends the time on the current clip and on those that follow it, so that a long frame skips no event.
void Animator::RunClips(float seconds) {
    for (;;) {
        const Clip& clip = *current;
        const float rate = (clip.speed.empty() ? 1 : GetFloat(clip.speed)) / clip.length;
        const float target = phase + std::max(0.f, seconds * rate);
        if (!std::isfinite(target) || !RaiseEventsUpTo(std::min(target, 1.f)) || target < 1 || rate <= 0) return;

        // The surplus goes back into seconds: length 0.5, phase 0.8 and 0.2 seconds give rate 2
        // and target 1.2, so 0.1 seconds remain for what follows.
        seconds = (target - 1) / rate;
        if (clip.loop) {
            phase = 0;
            nextEvent = 0;
        } else if (!clip.next.empty()) {
            Enter(*clips->Find(clip.next));
            TakeTransitions();
        } else {
            return;
        }
    }
}

// False when a handler has changed the state.
bool Animator::RaiseEventsUpTo(float target) {
    const unsigned entry = entries;
    const std::vector<ClipEvent>& marks = current->events;
    while (nextEvent < marks.size() && marks[nextEvent].phase <= target) {
        const ClipEvent& mark = marks[nextEvent++];
        // The phase moves on before the handler runs, so that SetClips called there carries on
        // from just after this mark.
        phase = mark.phase;
        if (const auto event = events.find(mark.name); event != events.end()) event->second(mark.value);
        if (entries != entry) return false;
    }
    phase = target;
    return true;
}

void Animator::Pose() {
    if (!alwaysPosed && !Runtime::Current().Options().drawn) return;
    // With a fade of 0.4 and 0.1 left, Eased gets 0.75. fadeLeft starts at the clip's own fade, so
    // it is above 0 only when the divisor is.
    skeleton.Pose(*current, phase, fadeLeft > 0 ? Eased(Ease::InOutSine, 1 - fadeLeft / current->fade) : 1);
}

}  // namespace platform::engine

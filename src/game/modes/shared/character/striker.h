// A character's blow: a hit box that its clip's events open and close, on the devices that judge its hits, the check
// of whom the box has met, and the stun that a blow leaves, with its timed recovery.
#pragma once

#include "game/core/match/game.h"
#include "game/core/sensors/hit_box.h"
#include "game/foundation/named_calls.h"
#include "game/modes/shared/character/character_states.h"
#include "platform/engine/animation/animator.h"
#include "platform/net/replication/relay.h"

namespace game::modes {

class Striker {
public:
    // The clip's "EnableHitBox" opens `box` where `judgesHere` says this device judges the blow, and
    // "DisableHitBox" closes it everywhere. A headless server, which runs the clips too, may judge or not.
    void Attach(Component& character, Animator& clips, HitBox& box, std::function<bool()> judgesHere);
    void Close() const;

    // The character of type T behind what the box met: absent unless it carries the players' tag, is not `self`,
    // and `mayBeHit` lets it be hit (a stunned or finished one is usually spared).
    template <class T, class MayBeHit>
    static Ref<T> VictimBehind(const Collider& met, const T& self, MayBeHit mayBeHit) {
        if (!met.HasTag(core::GameTags::PLAYER_TAG)) return nullptr;
        const auto victim = met.GetComponentInParent<T>();
        return victim && victim != &self && mayBeHit(*victim) ? victim : nullptr;
    }

private:
    Ref<HitBox> box;
    std::function<bool()> judgesHere;
};

// What the server asks of a command that is open to any player (From::AnyPlayer): that its sender plays in this
// match, as a person whose character is here. A host's own client is one of them.
bool SentByParticipant(const NetworkConnection& sender);

// The longest stun that a command may ask for, in seconds.
inline constexpr float kLongestStun = 10;
// Finite, above nought and no longer than kLongestStun.
bool IsStunDuration(float seconds);

// A stun for `seconds`, and the recovery that each device times for itself. It is relayed (relay.h) as "CmdStun" and
// "RpcStun": the device that controls the character calls it for what it met itself (a trap), and any participant
// who saw a blow land asks for it (`Ask`), as each judges the blows it sees. The server admits the command only from
// a participant of the match and for a duration that `IsStunDuration`; the remote call passes by the server only.
//
//     RelayedStun<CharacterState> TakeStun{this, state, calls, {CharacterState::Stunned, CharacterState::Idle}, {
//         .blow = [this](float) { return FeelsTheBlow(); },
//         .stunned = [this](float) { ShowStun(); },
//         .recovered = [this] { EndStun(); }}};
//
// The states decide: a character that is already stunned, or dead or finished, is not stunned again, and a recovery
// that comes due after a death leaves it dead. A second blow during a stun does not lengthen it.
template <class State>
class RelayedStun {
public:
    struct States {
        State stunned;
        State recovered;  // where the stun's end leaves it, and only from `stunned`
    };
    struct Hooks {
        // Every blow that is heard, before the state is judged: what any blow shows, and whether this one may stun
        // (a finished character feels nothing; a holder is hit but not stunned). Absent: every blow may.
        std::function<bool(float seconds)> blow;
        // It has just been stunned: the clip, the effect, the bot's state.
        std::function<void(float seconds)> stunned;
        // The stun has run out, and the state is `recovered`: the recovery clip, and what the controlling device
        // tells the others.
        std::function<void()> recovered;
        // The stun has run out after something else had already moved the state on, short of a terminal one (a
        // bot's mind stands it idle while it is stunned): only what the stun showed goes.
        std::function<void()> outlasted;
    };

    template <class Character>
    RelayedStun(Character* character, CharacterStates<State>& states, foundation::NamedCalls& calls, States rules,
                Hooks hooks)
        : states(states),
          calls(calls),
          rules(rules),
          hooks(std::move(hooks)),
          relay(
              character, {"CmdStun", From::AnyPlayer}, {"RpcStun", Skip::Server},
              [this](float seconds) { return Take(seconds); },
              [](const NetworkConnection& sender, float seconds) {
                  return SentByParticipant(sender) && IsStunDuration(seconds);
              }) {}

    RelayedStun(const RelayedStun&) = delete;

    // On the device that controls the character. True when it was heard.
    bool operator()(float seconds) const { return relay(seconds); }
    // From any device, for a blow that it saw land.
    void Ask(float seconds) const { relay.Ask(seconds); }
    // Here alone, for a blow that each device judges for itself.
    void HereOnly(float seconds) const { relay.HereOnly(seconds); }
    // Its recovery is still to come.
    bool IsRecovering() const { return calls.IsPending(kRecovery); }

private:
    static constexpr std::string_view kRecovery = "EndStun";

    bool Take(float seconds) {
        if (!IsStunDuration(seconds)) {
            Log::Error("A stun of {} seconds was not taken", seconds);
            return false;
        }
        if (hooks.blow && !hooks.blow(seconds)) return true;
        if (states.Is(rules.stunned) || !states.To(rules.stunned)) return true;
        if (hooks.stunned) hooks.stunned(seconds);
        // One that stands idle through its stun can be stunned again before it ends: the later stun's end counts.
        calls.Cancel(kRecovery);
        calls.Invoke(std::string(kRecovery), seconds, [this] { Recover(); });
        return true;
    }

    void Recover() {
        if (states.From(rules.stunned, rules.recovered)) {
            if (hooks.recovered) hooks.recovered();
        } else if (!states.IsOver() && hooks.outlasted) {
            hooks.outlasted();
        }
    }

    CharacterStates<State>& states;
    foundation::NamedCalls& calls;
    States rules;
    Hooks hooks;
    Relay<float> relay;
};

}  // namespace game::modes

// Delayed calls that a component names, so that one word cancels every copy still waiting: each stun schedules its
// end, and a death that follows must cancel them all.
#pragma once

#include "game/prelude.h"

namespace game::foundation {

class NamedCalls {
public:
    // Usually a member of `actor`, whose end ends the calls too.
    explicit NamedCalls(Actor& actor) : actor(actor) {}
    NamedCalls(const NamedCalls&) = delete;

    // In scaled seconds, like Actor::Invoke: it survives deactivation, not destruction.
    void Invoke(std::string name, double delay, std::function<void()> call);
    void Cancel(std::string_view name);
    bool IsPending(std::string_view name) const;

private:
    Actor& actor;
    std::vector<std::pair<std::string, RoutineHandle>> pending;
};

}  // namespace game::foundation

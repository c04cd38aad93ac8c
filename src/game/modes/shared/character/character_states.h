// A character's state, whose terminal states (dead, finished) ignore every later transition: a stun's end or a late
// idle that arrives after a death must never bring the character back. Only a reset, when it is hidden or made again,
// leaves a terminal state.
#pragma once

#include <algorithm>
#include <initializer_list>
#include <vector>

namespace game::modes {

template <class State>
class CharacterStates {
public:
    CharacterStates(State initial, std::initializer_list<State> terminal) : current(initial), terminal(terminal) {}

    State Current() const { return current; }
    bool Is(State state) const { return current == state; }
    bool IsOver() const { return std::ranges::find(terminal, current) != terminal.end(); }

    // Moves to `next`, unless the state is terminal. True when it moved, or already was there.
    bool To(State next) {
        if (IsOver()) return current == next;
        current = next;
        return true;
    }
    // Moves to `next` only from `from`, as a stun's end leaves only a stun.
    bool From(State from, State next) { return current == from && To(next); }
    void Reset(State initial) { current = initial; }

private:
    State current;
    std::vector<State> terminal;
};

}  // namespace game::modes

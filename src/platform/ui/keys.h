// The keys that the game can ask about.
#pragma once

#include "platform/engine/describe.h"

namespace platform::ui {

BOOST_DEFINE_ENUM_CLASS(Key, None, A, B, C, D, E, F, G, H, I, J, K, L, M, N, O, P, Q, R, S, T, U, V, W, X, Y, Z, Digit0,
                        Digit1, Digit2, Digit3, Digit4, Digit5, Digit6, Digit7, Digit8, Digit9, Left, Right, Up, Down,
                        Space, Escape, Enter, Backspace, Tab, Shift, Control)

}  // namespace platform::ui

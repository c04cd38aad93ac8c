// Whose progress goes on after a guest has signed in: the guest's or the account's.
#pragma once

#include "game/prelude.h"

namespace game::frontend {

// Does nothing unless a guest with coins has just signed in. The player is asked when the account has anything to lose.
void ChooseDataAfterAccountLink();

}  // namespace game::frontend

// The 3-2-1-GO, which runs wherever its object is shown. At its end the server starts the match.
#pragma once

#include "game/prelude.h"

namespace game::core {

// Its object has a Group, by which it fades.
class StartGameCountdownController : public Component {
public:
    static constexpr int TIME_COUNT_DOWN = 3;

    std::array<Ref<Object>, TIME_COUNT_DOWN> digits;  // in the order shown
    Ref<Object> go;

protected:
    void OnEnable() override { StartRoutine(StartCountDown()); }

private:
    Routine StartCountDown();
};

}  // namespace game::core

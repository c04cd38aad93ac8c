// Keeps a screen's counters at the player's balances. Each of them may be left out.
#pragma once

#include "game/prelude.h"
#include "platform/ui/text.h"

namespace game::meta {

class CurrencyPanel : public Component {
public:
    Ref<Text> coinTxt;
    Ref<Text> diamondTxt;
    Ref<Text> staminaTxt;  // "7/20"

    void UpdateUIData() const;

protected:
    void OnCreate() override;
    void OnEnable() override { UpdateUIData(); }
};

}  // namespace game::meta

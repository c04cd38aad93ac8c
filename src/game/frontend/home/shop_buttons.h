// The home panel's ways to the shops and the gifts, and the decision to offer the daily gift on arriving, which the
// home panel takes once it knows whether the first-launch tutorial runs.
#pragma once

#include "game/prelude.h"
#include "platform/ui/button.h"

namespace game::frontend {

class ShopButtons : public Component {
public:
    // On the object made from "home/shop_buttons".
    static ShopButtons& Wire(Object& buttons);

    Ref<Button> skinShopButton;
    Ref<Button> avaShopButton;
    Ref<Button> outfitButton;
    Ref<Button> adRewardButton;  // the daily gift
    Ref<Button> mysteryButton;

    // Shows the gift button while gifts remain, and whether today's waits.
    void CheckBtnDaily() const;
    // Opens the gift screen once a calendar day, or at every arrival with auto-collect.
    static void CheckShowDailyReward();

protected:
    void OnStart() override;

private:
    void LoadAdditive(Button& button, const char* scene);
};

}  // namespace game::frontend

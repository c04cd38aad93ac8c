// The one opener of the home scene's out-of-energy, out-of-coins and out-of-diamonds panels.
#pragma once

#include "game/foundation/singleton.h"
#include "game/meta/currency/out_of_resource_panels.h"

namespace game::meta {

class PopUpPanelsController : public FastSingleton<PopUpPanelsController> {
public:
    // The three panels and the flying coins, on canvases of their own.
    static Template Recipe();

    void ActiveEnergyPanel(EnergyPanelState title);
    void ActiveMoneyPanel(int moneyNeeded);
    void ActiveDiamondPanel(int diamondNeeded);
    void ActiveVideoUnavailablePanel(std::string somethingWrong);

    bool AnyPopUpActive() const;

protected:
    void OnStart() override;

private:
    void Open(Component& panel);
    void FollowStamina() const;
    bool IsNoticeOnTop() const;

    Ref<OutOfEnergyPanelController> notEnoughEnergyPanel;
    Ref<OutOfMoneyPanelController> notEnoughMoneyPanel;
    Ref<OutOfDiamondPanelController> notEnoughDiamondPanel;
    Ref<Component> currentActivePanel;
};

}  // namespace game::meta

// The top bar, which all panels of the home scene share: who is playing, the counters and the way to the settings.
#pragma once

#include "game/frontend/account/rename_popup.h"
#include "game/frontend/home/ui_sequence_controller.h"

namespace game::frontend {

class UISharedComponentController : public FastSingleton<UISharedComponentController> {
public:
    // For an object made from "home/top_bar".
    static void Wire(Object& bar);

    // Shows the items of that state, and no others.
    void SwitchStateTo(UIState state) const;
    // The name, the avatar and the crowns.
    void UpdateUserInfo() const;

protected:
    void OnCreate() override;
    void OnStart() override;

private:
    void OnUpdate() override;
    void OpenSettings();
    void OpenRename();

    Ref<Object> nameAvaObject;
    Ref<Text> nameTxt;
    Ref<Image> avatarImg;
    Ref<Text> crownTxt;
    Ref<Button> editNameButton;
    Ref<Object> coinHolder;
    Ref<Button> energyButton;
    Ref<Button> settingButton;
    // Made when they are first opened.
    Ref<RenamePopup> renamePopup;
    Ref<CreateNamePopup> createNamePopup;
};

}  // namespace game::frontend

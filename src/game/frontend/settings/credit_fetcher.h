// The about panel: the credits, the version, and the hidden way to the developer menu.
#pragma once

#include "game/prelude.h"
#include "platform/ui/text_input.h"

namespace game::frontend {

// It goes on an object made from "settings/about".
class CreditFetcher : public Component {
public:
    // Somebody with the debug flag or the access code wants the developer menu.
    Event<> onShowCheatMenu;

protected:
    void OnCreate() override;
    void OnEnable() override;
    void OnStart() override;

private:
    void CleanUp() const;
    void CreateNew() const;
    void OnButtonCreditClick();
    void CheckAccessCode();
    void ShowCheatMenu() const;

    Ref<Object> creditListTransform;
    Ref<Object> passwordPanel;
    Ref<TextInput> passwordInput;
    int creditClick = 0;
};

}  // namespace game::frontend

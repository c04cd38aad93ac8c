// The base of the panels that have a title, a message and a button that hides them.
#pragma once

#include "game/prelude.h"
#include "platform/ui/button.h"
#include "platform/ui/text.h"

namespace game::kit {

class BasePopUpController : public Component {
public:
    Ref<Text> title;
    Ref<Text> content;
    Ref<Button> quitButton;

protected:
    void OnStart() override { SetUpUI(); }

    virtual void SetUpUI() {
        quitButton->onClick.Subscribe(this, [this] { Hide(); });
    }
};

}  // namespace game::kit

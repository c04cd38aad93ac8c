// Joins the room that a friend's six letters stand for, locked or not.
#pragma once

#include "game/prelude.h"
#include "platform/ui/button.h"
#include "platform/ui/text_input.h"

namespace game::frontend {

// It goes on an object made from "rooms/code_popup".
class JoinWithCodePopup : public Component {
public:
    void Close() const;

protected:
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    void OnInputFieldChanged(const std::string& text) const;
    void OnEnter();
    Routine IEJoin(std::string code);

    Ref<TextInput> roomCodeInputField;
    Ref<Button> enterBtn;
};

}  // namespace game::frontend

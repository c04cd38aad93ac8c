// The list of languages. It stores the choice; the game's texts are not translated yet.
#pragma once

#include "game/prelude.h"

namespace game::frontend {

// It goes on an object made from "settings/languages", whose buttons are named for their languages.
class LanguageSelectionPanelController : public Component {
public:
    // One that is missing or has no button is replaced by English.
    std::string StoredLanguage() const;

protected:
    void OnStart() override;

private:
    Object& LanguageButtonList() const { return Self().Find("Window/Languages"); }
    void Choose(Object& button);
    void TurnCurrentButton(bool on) const;

    Ref<Object> currentButton;
};

}  // namespace game::frontend

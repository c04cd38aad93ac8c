/*
 * Shows which language is chosen and stores a new choice under one preference key. The button
 * names serve as language names, as labels and as stored values, so renaming a button makes an
 * older stored choice fall back to English.
 */
#include "game/frontend/settings/language_selection_panel_controller.h"

#include "game/frontend/settings/setting_panel_controller.h"
#include "platform/engine/preferences.h"
#include "platform/ui/text.h"

namespace game::frontend {
namespace {

constexpr std::string_view kLanguageSetting = "LanguageSetting";

}  // namespace

std::string LanguageSelectionPanelController::StoredLanguage() const {
    Preferences& preferences = Preferences::Instance();
    const std::string stored = preferences.GetString(kLanguageSetting);
    const auto isStored = [&](const Object& button) { return button.name == stored; };
    // A value that names no button is overwritten, not just ignored, so this getter can write to
    // the preferences. The list needs a button named English for OnStart to find.
    if (std::ranges::none_of(LanguageButtonList().Children(), isStored)) {
        preferences.SetString(kLanguageSetting, "English");
    }
    return preferences.GetString(kLanguageSetting);
}

void LanguageSelectionPanelController::OnStart() {
    Self().Find<Button>("Window/Close").onClick.Subscribe(this, [this] { Hide(); });
    for (Object& button : LanguageButtonList().Children()) {
        button.Find<Text>("Label").text = button.name;
        button.Require<Button>().onClick.Subscribe(this, [this, &button] { Choose(button); });
    }
    currentButton = LanguageButtonList().Find(StoredLanguage());
    TurnCurrentButton(true);
}

void LanguageSelectionPanelController::Choose(Object& button) {
    // The old button has to be turned off while currentButton still points to it. Choosing the
    // same button again turns it off and back on.
    TurnCurrentButton(false);
    currentButton = button;
    Preferences::Instance().SetString(kLanguageSetting, button.name);
    GetComponentInParent<SettingPanelController>()->ChangeLanguageButtonText(button.name);
    TurnCurrentButton(true);
}

void LanguageSelectionPanelController::TurnCurrentButton(bool on) const {
    currentButton->Require<Box>().tone = on ? "green" : "white";
    currentButton->Find<Text>("Label").color = on ? Color{} : kInk;
    currentButton->Find("Selected").SetActive(on);
}

}  // namespace game::frontend

// The settings screen: a scene that is laid over the home scene and unloads itself.
#pragma once

#include "game/foundation/singleton.h"
#include "platform/ui/button.h"

namespace game::frontend {

class SettingPanelController : public FastSingleton<SettingPanelController> {
public:
    static Template Scene();

    void ChangeLanguageButtonText(std::string text) const;

protected:
    // Runs at each enabling, so the switches and the language label are read from storage again.
    void OnEnable() override { SetUpSettingPlayerPrefs(); }
    void OnStart() override;

private:
    void WireSwitches();
    void WireAccountButtons();
    void SetUpUI() const;
    void SetUpSettingPlayerPrefs() const;
    // Shows the state and stores the preference. SetMusicButtonUIToSetting calls it last, after
    // setting the volume and saving GlobalData.
    void TurnMusicButton(bool on) const;
    void SetMusicButtonUIToSetting(bool on) const;
    void SetAudioButtonUIToSetting(bool on) const;
    void OnClick(std::string_view button, std::function<void()> action);

    // Scene binds these references, and the methods dereference them without a check.
    Ref<Object> window;
    Ref<Toggle> musicButton;
    Ref<Toggle> audioButton;
    Ref<Object> loginGroup;
    Ref<Object> accountGroup;
    Ref<Button> logoutBtn;
    Ref<Object> languagePanel;
    Ref<Object> aboutPanel;
};

}  // namespace game::frontend

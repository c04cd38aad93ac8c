// The player's two switches, and the components that apply them to a scene's audio sources.
#pragma once

#include "game/prelude.h"
#include "platform/engine/describe.h"

namespace game::core {

// Preferences; 1 is on.
inline constexpr std::string_view kMusicSetting = "MusicSetting";
inline constexpr std::string_view kAudioSetting = "AudioSetting";

BOOST_DEFINE_ENUM_CLASS(AudioEnum, Audio, Music)

// A switch that was never stored is on.
bool IsSwitchedOn(AudioEnum which);

// Belongs in the first scene: it turns both switches on at the first start.
class InitSetting : public Component {
protected:
    void OnStart() override;
};
BOOST_DESCRIBE_STRUCT(InitSetting, (), ())

// Sets the volume of its object's audio sources by a switch, each time it is shown.
class AudioSettingPolice : public Component {
public:
    AudioEnum audioEnum = AudioEnum::Audio;
    bool isCustomVolume = false;
    float customVolume = 1;

protected:
    void OnEnable() override;
};
BOOST_DESCRIBE_STRUCT(AudioSettingPolice, (), (audioEnum, isCustomVolume, customVolume))

}  // namespace game::core

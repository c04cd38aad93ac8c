/*
 * Reads the two stored switches, fills in their defaults and turns them into volumes.
 */
#include "game/core/audio/sound_settings.h"

#include "platform/engine/audio/audio_source.h"
#include "platform/engine/preferences.h"

namespace game::core {

bool IsSwitchedOn(AudioEnum which) {
    // The order must follow AudioEnum, whose value is the index: Audio is 0, Music is 1.
    constexpr std::array kKeys{kAudioSetting, kMusicSetting};
    return Preferences::Instance().GetInt(kKeys.at(static_cast<std::size_t>(which)), 1) == 1;
}

void InitSetting::OnStart() {
    Preferences& preferences = Preferences::Instance();
    for (const std::string_view key : {kMusicSetting, kAudioSetting}) {
        if (!preferences.HasKey(key)) preferences.SetInt(key, 1);
    }
    preferences.Save();
}

// A switch changed while the object is shown takes effect here only at its next showing.
void AudioSettingPolice::OnEnable() {
    const float whenOn = isCustomVolume ? customVolume : 1;
    const float volume = IsSwitchedOn(audioEnum) ? whenOn : 0;
    for (Component& component : Self().Components()) {
        if (auto* source = dynamic_cast<AudioSource*>(&component)) source->volume = volume;
    }
}

}  // namespace game::core

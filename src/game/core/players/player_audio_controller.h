// The sounds of a character's actions that everybody hears.
#pragma once

#include "game/core/audio/sound_manager.h"
#include "platform/net/net.h"

namespace game::core {

// Each is called like a function on the device that controls the character: it plays there at once, and everybody
// else hears it once, through the server. A bot is controlled on the server, and a person on their own phone.
class PlayerAudioController : public NetworkBehaviour {
    using Sound = void (SoundManager::*)();

public:
    Relay<> PlayPunchBombSound{
        this, {"CmdPlayPunchBombSound"}, {"RpcPlayPunchBombSound"}, Heard(&SoundManager::PlayKickBomb)};
    Relay<> PlayDieSound{this, {"CmdPlayDieSound"}, {"RpcPlayDieSound"}, Heard(&SoundManager::PlayDie)};
    Relay<> PlayMathWrongSound{
        this, {"CmdPlayMathWrongSound"}, {"RpcPlayMathWrongSound"}, Heard(&SoundManager::PlayWrongSound)};
    Relay<> PlayMathTrueSound{
        this, {"CmdPlayMathTrueSound"}, {"RpcPlayMathTrueSound"}, Heard(&SoundManager::PlayCorrectSound)};
    Relay<> PlayBumerangHitBallSound{
        this, {"CmdPlayBumerangHitBallSound"}, {"RpcPlayBumerangHitBallSound"}, Heard(&SoundManager::PlayHitBall)};
    Relay<> PlayBumerangHitBunnySound{
        this, {"CmdPlayBumerangHitBunnySound"}, {"RpcPlayBumerangHitBunnySound"}, Heard(&SoundManager::PlayHitRabbit)};
    Relay<> PlayBumerangHitBombSound{
        this, {"CmdPlayBumerangHitBombSound"}, {"RpcPlayBumerangHitBombSound"}, Heard(&SoundManager::PlayHitBomb)};
    Relay<> PlayDiBombExplosions{
        this, {"CmdPlayDiBombExplosions"}, {"RpcPlayDiBombExplosions"}, Heard(&SoundManager::PlayDiBombExplosions)};

    // Heard on this device only.
    void PlayShieldUpSound() const { SoundManager::Instance().PlayShieldUp(); }

private:
    // Only where somebody listens: a headless server passes the sound on in silence.
    static std::function<void()> Heard(Sound sound) {
        return [sound] {
            if (NetworkClient::Active()) (SoundManager::Instance().*sound)();
        };
    }
};

}  // namespace game::core

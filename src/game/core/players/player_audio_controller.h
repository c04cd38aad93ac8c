// The sounds of a character's actions that everybody hears.
#pragma once

#include "game/frontend/sound/sound_manager.h"
#include "platform/net/net.h"

namespace game::core {

// Called like a function: it plays at once, and has the server pass it on to the remote clients.
class RelayedSound {
public:
    using Sound = void (SoundManager::*)();

    RelayedSound(NetworkBehaviour* character, const char* commandName, const char* rpcName, Sound sound)
        : sound(sound),
          command(character, commandName, [this] { rpc(); }),
          rpc(character, rpcName, Skip::Server, [this] { Play(); }) {}

    void operator()() const {
        Play();
        command();
    }

private:
    void Play() const { (SoundManager::Instance().*sound)(); }

    Sound sound;
    Command<> command;
    Rpc<> rpc;
};

class PlayerAudioController : public NetworkBehaviour {
public:
    RelayedSound PlayPunchBombSound{this, "CmdPlayPunchBombSound", "RpcPlayPunchBombSound",
                                    &SoundManager::PlayKickBomb};
    RelayedSound PlayDieSound{this, "CmdPlayDieSound", "RpcPlayDieSound", &SoundManager::PlayDie};
    RelayedSound PlayMathWrongSound{this, "CmdPlayMathWrongSound", "RpcPlayMathWrongSound",
                                    &SoundManager::PlayWrongSound};
    RelayedSound PlayMathTrueSound{this, "CmdPlayMathTrueSound", "RpcPlayMathTrueSound",
                                   &SoundManager::PlayCorrectSound};
    RelayedSound PlayBumerangHitBallSound{this, "CmdPlayBumerangHitBallSound", "RpcPlayBumerangHitBallSound",
                                          &SoundManager::PlayHitBall};
    RelayedSound PlayBumerangHitBunnySound{this, "CmdPlayBumerangHitBunnySound", "RpcPlayBumerangHitBunnySound",
                                           &SoundManager::PlayHitRabbit};
    RelayedSound PlayBumerangHitBombSound{this, "CmdPlayBumerangHitBombSound", "RpcPlayBumerangHitBombSound",
                                          &SoundManager::PlayHitBomb};
    RelayedSound PlayDiBombExplosions{this, "CmdPlayDiBombExplosions", "RpcPlayDiBombExplosions",
                                      &SoundManager::PlayDiBombExplosions};

    // Heard on this device only.
    void PlayShieldUpSound() const { SoundManager::Instance().PlayShieldUp(); }
};

}  // namespace game::core

// The sounds of a character's actions that everybody hears.
#pragma once

#include "game/core/audio/sound_manager.h"
#include "platform/net/net.h"

namespace game::core {

// Called like a function on the device that controls the character: it plays at once, and everybody else hears it
// once, through the server. A bot is controlled on the server, and a person on their own phone.
class RelayedSound {
public:
    using Sound = void (SoundManager::*)();

    RelayedSound(NetworkBehaviour* character, const char* commandName, const char* rpcName, Sound sound)
        : sound(sound),
          character(character),
          command(character, commandName, [this] { Relay(); }),
          rpc(character, rpcName, Skip::ServerAndOwner, [this] { Play(); }) {}

    void operator()() const {
        Play();
        character->IsServer() ? rpc() : command();
    }

private:
    void Play() const { (SoundManager::Instance().*sound)(); }
    // A phone that hosts hears a guest's sound here, for the call to the others passes it by.
    void Relay() const {
        if (NetworkClient::Active()) Play();
        rpc();
    }

    Sound sound;
    const NetworkBehaviour* character;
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

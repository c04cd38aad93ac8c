// The game's short effects. From its first use on, it also gives every button its click.
#pragma once

#include "game/prelude.h"

namespace game::core {

class SoundManager : public Actor {
public:
    static SoundManager& Instance();

    SoundManager();

    void PlayGameButton(float volume = 1) { PlaySingleSound("click.mp3", 1, volume); }
    void PlayGameCompleted() { PlaySingleSound("gameover.mp3", 1, 0.3f); }
    void PlayDie() { PlaySingleSound("player_die.mp3"); }
    void PlayHitBomb() { PlaySingleSound("hit_bomb.mp3"); }
    void PlayHitBall() { PlaySingleSound("hit_ball.mp3"); }
    void PlayHitRabbit() { PlaySingleSound("hit_rabbit.mp3"); }
    void PlayKickBomb() { PlaySingleSound("kick_bomb.mp3"); }
    void PlayShieldUp() { PlaySingleSound("ShieldUp.mp3", 1, 0.5f); }
    void PlayRespawn() { PlaySingleSound("respawn.mp3"); }
    void PlayCount1() { PlaySingleSound("count1.mp3"); }
    void PlayCount2() { PlaySingleSound("count2.mp3"); }
    void PlayUpRank() { PlaySingleSound("upRank.mp3"); }
    void PlayDownRank() { PlaySingleSound("downRank.mp3"); }
    void PlayWrongSound() { PlaySingleSound("Wrong.mp3"); }
    void PlayCorrectSound() { PlaySingleSound("Correct.mp3"); }
    void PlayMagicExplosion() { PlaySingleSound("Magic_Explosion.mp3"); }
    void PlayBombDapTuong() { PlaySingleSound("Bomb_Dap_Tuong.mp3"); }
    void PlayDiBombExplosions() { PlaySingleSound("DiBomb_Explosions.mp3"); }

    // Any clip of assets/sounds by its name, after `delay` seconds.
    void PlaySfx(std::string clip, float volume = 1, float delay = 0);
    // Takes the pool's channels in turn, so that the oldest effect is the one to be cut.
    void PlaySingleSound(const std::string& clip, float pitch = 1, float volume = 1);

private:
    int currentChannel = 0;
};

}  // namespace game::core

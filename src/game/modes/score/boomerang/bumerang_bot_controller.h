// A bot of the boomerang game does not aim: a sensor notices a pillar walking into its line of fire, and its level
// decides whether and when it throws. Only the server's copy thinks.
#pragma once

#include "game/core/config/range.h"
#include "game/core/players/base_bot_controller.h"
#include "platform/physics/contacts.h"

namespace game::modes::boomerang {

class BumerangPlayerController;
class TargetMonster;

class BumerangBotController : public BaseBotController {
public:
    bool isPlaying = false;  // its session runs
    Ref<BumerangPlayerController> bumerangPlayerController;

    void OnBotStartGame() override;
    void OnBotCompletedGame() override;
    // A throw, unless one is under way.
    void Throw() const;
    void OnDetectTarget(const TargetMonster& pillar) const;

protected:
    void OnStart() override;
};

// A strip in front of the bot, over the lanes and wide enough to lead a pillar: it meets the legs of each pillar that
// walks into it. Each level has its own.
class BumerangBotSensor : public Component, public ContactListener {
public:
    Ref<BumerangBotController> bumerangBotController;

private:
    void OnTriggerEnter(Collider& other) override;
};

class BumerangBotAI : public BaseBotAI {
public:
    Ref<Object> sensor;  // through which it sees pillars coming, switched on while its bot plays

    // Whether it means to throw at that pillar; the throw may come later.
    virtual bool CheckToThrowBumerang(const TargetMonster& pillar);

protected:
    Routine IEThrow(float delay);
    // Past the line beyond which the hard bot thinks a throw is wasted.
    bool TargetTooFar(const TargetMonster& pillar) const;
    void Throw() const;
    // The bomb comes first on a fresh pillar.
    static bool BombComesFirst(const TargetMonster& pillar);
};

// Throws at once only some of the time, and otherwise late.
class EasyBumreangAI : public BumerangBotAI {
public:
    float percentThrowCorrect = 0;
    Range rangeDelayThrow;  // seconds

    bool CheckToThrowBumerang(const TargetMonster& pillar) override;
};

// Often leaves a pillar alone whose first part is a bomb.
class NormalBumerangAI : public BumerangBotAI {
public:
    float percentSmartVoidBomb = 0;

    bool CheckToThrowBumerang(const TargetMonster& pillar) override;
};

// Also leaves the far lanes alone, where it would miss.
class HardBumerangAI : public BumerangBotAI {
public:
    float percentSmartVoidBomb = 0;

    bool CheckToThrowBumerang(const TargetMonster& pillar) override;
};

}  // namespace game::modes::boomerang

// The three levels of bot. They differ in how readily they hide in a tree, and in how stubbornly a turned one keeps
// after somebody who has hidden.
#pragma once

#include "game/core/players/base_bot_controller.h"

namespace game::modes::zombie {

class ZombieBotController;

class BaseZombieBotAI : public BaseBotAI {
public:
    // A zombie came near.
    virtual void PerformTransformTree() = 0;
    // The one it chased hid in a tree, or was caught.
    virtual void NoticeTargetDissappear() = 0;

protected:
    ZombieBotController& Bot() const;
    bool TargetIsZombie() const;
};

// Slow to hide, and lets go of whoever disappears.
class EasyZombieBotAI : public BaseZombieBotAI {
public:
    float percentTransformTreeIfDanger = 0.35f;

    void PerformTransformTree() override;
    void NoticeTargetDissappear() override;
};

class NormalZombieBotAI : public EasyZombieBotAI {
public:
    float percentLooseTarget = 0.5f;

    void NoticeTargetDissappear() override;
};

// Hides at once, and waits out a tree.
class HardZombieBotAI : public BaseZombieBotAI {
public:
    void PerformTransformTree() override;
    void NoticeTargetDissappear() override;
};

}  // namespace game::modes::zombie

// The gauges of the bar that floats over each hunter: its gems, its hit points and, over one's own, its bullets.
#pragma once

#include "game/prelude.h"
#include "platform/ui/text.h"

namespace game::modes::gem_hunter {

class UIGemCollectControll : public Component {
public:
    Ref<Object> objGem;  // the icon and the count, hidden at none
    Ref<Text> txtCounGem;

    int Shown() const { return gemCollect; }
    void ShowCollectGemUi(int amount);

private:
    int gemCollect = 0;
};

// Two rows of pips: one's own in one style, everybody else's in another.
class HpBarPlayerGemHunterControll : public Component {
public:
    Ref<Object> hpPlayer;
    Ref<Object> hpTarget;

    // Lights the first `hp` pips of the style it is drawn in; the rest stay dark.
    void SetHp(int hp, bool isPlayer) const;
};

class BulletBarPlayerGemHunterControll : public Component {
public:
    std::vector<Ref<Object>> lisGoHp;  // one pip for each bullet
    Ref<Object> overLoadObj;           // the empty magazine's warning

    void SetBullet(int count) const;
    void ReloadBullet() const;
    // Three quick blinks, while the bar is shown.
    void ShowOverLoad();

protected:
    void OnStart() override { overLoadObj->Hide(); }

private:
    Routine IEOverLoad();
};

// How many of a row's pips are lit.
int LitPips(Object& row);

}  // namespace game::modes::gem_hunter

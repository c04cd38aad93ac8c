/*
 * Draws the gauges over a hunter by switching objects on and off: a number for gems, rows of pips
 * for hit points and bullets, and a blinking warning.
 */
#include "game/modes/score/gem_hunter/hud/info_bar_parts.h"

namespace game::modes::gem_hunter {
namespace {

// Each pip has a lit face above a dark socket.
void Light(Object& pip, bool lit) {
    pip.Find("Lit").SetActive(lit);
}

void LightFirst(Object& row, int count) {
    int index = 0;
    // A count of 2 on a row of 3 lights pips 0 and 1 and darkens pip 2. A count beyond the row
    // lights them all.
    for (Object& pip : row.Children()) Light(pip, index++ < count);
}

}  // namespace

void UIGemCollectControll::ShowCollectGemUi(int amount) {
    gemCollect = amount;
    objGem->SetActive(amount > 0);
    // At zero the old number stays in the text, unseen because its parent object is hidden.
    if (amount > 0) txtCounGem->text = std::to_string(amount);
}

void HpBarPlayerGemHunterControll::SetHp(int hp, bool isPlayer) const {
    hpPlayer->SetActive(isPlayer);
    hpTarget->SetActive(!isPlayer);
    LightFirst(isPlayer ? *hpPlayer : *hpTarget, std::max(hp, 0));
}

void BulletBarPlayerGemHunterControll::SetBullet(int count) const {
    for (int index = 0; index < std::ssize(lisGoHp); ++index) Light(*lisGoHp[index], index < count);
}

void BulletBarPlayerGemHunterControll::ReloadBullet() const {
    SetBullet(3);
    overLoadObj->Hide();
}

void BulletBarPlayerGemHunterControll::ShowOverLoad() {
    // A hidden bar starts no routine at all.
    if (Self().IsActive()) StartRoutine(IEOverLoad());
}

Routine BulletBarPlayerGemHunterControll::IEOverLoad() {
    for (int blink = 0; blink < 6; ++blink) {
        // Even steps show and odd ones hide: 6 steps of 0.05 seconds make three blinks in 0.3
        // seconds.
        overLoadObj->SetActive(blink % 2 == 0);
        co_await Seconds(0.05);
    }
    overLoadObj->Hide();
}

int LitPips(Object& row) {
    int lit = 0;
    // Reads each face's own switch, so a row hidden as a whole still gives its count.
    for (Object& pip : row.Children()) lit += pip.Find("Lit").IsActiveSelf() ? 1 : 0;
    return lit;
}

}  // namespace game::modes::gem_hunter

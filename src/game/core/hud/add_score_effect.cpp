/*
 * Shows a score change as a text that pops up over its target, rises and fades out. The manager
 * reuses an idle text first, and creates another only while the pool is below its limit; beyond
 * that the score is logged as an error and not shown.
 */
#include "game/core/hud/add_score_effect.h"

#include "game/core/hud/screen_follow.h"
#include "platform/engine/tween.h"

namespace game::core {

Template TxtAddScore::Recipe() {
    return {"match/add_score", [](Object& text) { text.Add<TxtAddScore>().txtAddScore = text.Require<Text>(); }};
}

void TxtAddScore::Show(const Object& target, int score) {
    txtAddScore->text = fmt::format("{:+}", score);
    // Negative scores take the first colour, 0 and 1 the second, and 2 or more the third.
    txtAddScore->color = listColors[score < 0 ? 0 : score <= 1 ? 1 : 2];
    Object& text = Self();
    // A reused text may still have tweens, which would work against the new ones.
    text.StopTweens();
    text.Show();
    PlaceOver(text, target.Position(), offsetOnScreenPos);
    text.SetLocalScale(Vec3(0.4f));
    TweenScale(text, Vec3(1), {.seconds = 0.25f, .ease = Ease::OutBack});
    // The end point is worked out from the current place, so this has to come after PlaceOver.
    TweenLocalPosition(text, text.LocalPosition() + kUp * moveOffset, {.seconds = moveTime});
    Tween(text, 1.f, 0.f, [this](float alpha) { SetAlpha(alpha); },
          {.speed = fadeSpeed, .ease = Ease::InBack, .onComplete = [this] { Hide(); }});
}

void AddScoreEffectManager::ShowAddScoreEffect(const Object& target, int score) {
    const auto idle = std::ranges::find_if(scoreEffectPool, [](const auto& text) { return !text->isUsing(); });
    if (idle != scoreEffectPool.end()) return (*idle)->Show(target, score);
    if (std::ssize(scoreEffectPool) == NUM_IN_POOL) return Log::Error("Not enough eff in pool!");
    AddEffectToPool().Show(target, score);
}

TxtAddScore& AddScoreEffectManager::AddEffectToPool() {
    return *scoreEffectPool.emplace_back(Instantiate(scoreEffectPrefab, {.parent = Self()}).Require<TxtAddScore>());
}

}  // namespace game::core

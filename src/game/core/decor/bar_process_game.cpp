/*
 * On enabling, the bar either jumps to the current number of finished games or, on the
 * leaderboard, grows there from the game before. Both ways end in Arrive, which shows the markers,
 * sets the width and fires the box's trigger. A count outside 0 to kGames leaves the markers
 * hidden and the width as it was.
 */
#include "game/core/decor/bar_process_game.h"

#include "platform/engine/tween.h"

namespace game::core {
namespace {

constexpr float kHeight = 32;
constexpr float kGrowDelay = 0.35f;
constexpr float kGrowSeconds = 0.75f;
constexpr std::array kTriggers{"game2", "game3", "final"};

bool IsOnTheBar(int games) {
    return games >= 0 && games <= BarProcessGame::kGames;
}

}  // namespace

void BarProcessGame::OnEnable() {
    StopTweens();
    for (const Ref<Object>& marker : markers) marker->Hide();
    if (isInLeaderBoard) {
        StartRoutine(ShowEff());
    } else if (const int games = currentGameIndex(); IsOnTheBar(games)) {
        Arrive(games);
    }
}

Routine BarProcessGame::ShowEff() {
    co_await Seconds(kGrowDelay);
    const int games = currentGameIndex();
    if (!IsOnTheBar(games)) co_return;
    // For 2 games it starts with one marker at widths[0] and grows to widths[1]. For 0 games the
    // loop shows nothing and both widths are 0.
    ShowFinished(games - 1);
    co_await Tween(*this, WidthAfter(games - 1), WidthAfter(games), [this](float width) { SetWidth(width); },
                   {.seconds = kGrowSeconds});
    Arrive(games);
}

void BarProcessGame::ShowFinished(int games) {
    for (int game = 0; game < games; ++game) markers[game]->Show();
    SetWidth(WidthAfter(games));
}

void BarProcessGame::Arrive(int games) {
    ShowFinished(games);
    // One finished game fires "game2", the next to come, and three fire "final".
    if (games > 0 && animBox) animBox->SetTrigger(kTriggers[games - 1]);
}

void BarProcessGame::SetWidth(float width) const {
    imgSlider->size = {width, kHeight};
}

}  // namespace game::core

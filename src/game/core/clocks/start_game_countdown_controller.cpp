/*
 * Shows each digit for a second and then the GO picture, with a sound for each. After that the
 * match starts or ends on the server, while the whole group fades out on each device that runs the
 * routine.
 */
#include "game/core/clocks/start_game_countdown_controller.h"

#include "game/core/audio/sound_manager.h"
#include "game/core/match/base_room_controller.h"
#include "platform/engine/tween.h"
#include "platform/ui/canvas.h"

namespace game::core {
namespace {

void PopUp(Object& picture) {
    picture.Show();
    picture.SetLocalScale(Vec3(0.3f));
    // OutBack overshoots full size briefly before it settles, which makes the pop.
    TweenScale(picture, Vec3(1), {.seconds = 0.35f, .ease = Ease::OutBack});
}

void StartOrSkipMatch() {
    const auto game = GlobalGameManager::GameController();
    const bool isAlone = game->roomController->Participants().size() == 1;
    // A lone participant gets a match only if the game allows single play; otherwise the game ends
    // here.
    if (isAlone && !game->canPlaySinglePlayer) return GlobalGameManager::EndGame();
    GlobalGameManager::StartGame();
}

}  // namespace

Routine StartGameCountdownController::StartCountDown() {
    for (const Ref<Object>& digit : digits) {
        PopUp(*digit);
        SoundManager::Instance().PlayCount1();
        co_await Seconds(1);
        digit->Hide();
    }
    PopUp(*go);
    SoundManager::Instance().PlayCount2();
    co_await Seconds(1);

    if (NetworkServer::Active()) StartOrSkipMatch();
    Group& group = Self().Require<Group>();
    // GO is never hidden by itself, so it vanishes only with this fade.
    Tween(group, 1.f, 0.f, [&group](float alpha) { group.alpha = alpha; }, {.seconds = 1, .ease = Ease::Linear});
}

}  // namespace game::core

#include "game/modes/score/gem_hunter/pilot.h"

#include "game/modes/score/gem_hunter/gem_hunter_game_manager.h"
#include "game/modes/score/gem_hunter/player_gem_hunter_controller.h"
#include "platform/ui/input.h"

namespace game::modes::gem_hunter {
namespace {

Vec2 Toward(Vec3 from, Vec3 to) {
    const Vec2 way(to.x - from.x, to.z - from.z);
    return glm::length(way) > 0.2f ? glm::normalize(way) : Vec2(0);
}

}  // namespace

Routine GemSeeker() {
    const auto hunter = GlobalGameManager::GetLocalPlayerController<PlayerGemHunterController>();
    const auto game = GemHunterGameManager::Instance();
    for (;;) {
        if (!hunter || !game) co_return;
        if (Random::Value() < 0.05f) {
            const Vec2 wander = Toward(Vec3(0), Random::InsideUnitSphere());
            Input::Instance().Steer(wander);
            co_await Seconds(Random::Range(0.5f, 1.5f));
            continue;
        }
        const auto gem = hunter->GetNearEsTransform(game->GetListGemCanGet());
        Input::Instance().Steer(gem ? Toward(hunter->Position(), gem->Position()) : Vec2(0));
        const bool isRivalNear = static_cast<bool>(hunter->GetTarGetPlayer(hunter->attackRange));
        if (isRivalNear && Random::Value() < 0.3f) Input::Instance().TapKey(Key::Space);
        co_await Seconds(Random::Range(0.2f, 0.4f));
    }
}

}  // namespace game::modes::gem_hunter

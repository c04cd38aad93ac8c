// The wiring that every game scene shares. See docs/modes.md.
#pragma once

#include "game/core/clocks/count_down_clock_controller.h"
#include "game/core/hud/base_ui_controller.h"
#include "game/core/match/base_room_controller.h"
#include "game/core/match/game.h"
#include "game/core/match/spectating.h"

namespace game::core {

// For a scene whose prefab has a child "Hud" made from the prefab "match/hud".
class MatchScene {
public:
    MatchScene(Object& root, const Game& definition);

    // Adds the mode's three controllers, and returns them for tuning.
    template <class GameController, class RoomController, class UIController>
    std::tuple<GameController&, RoomController&, UIController&> AddControllers() {
        auto& game = match.Add<GameController>();
        auto& room = match.Add<RoomController>();
        auto& ui = hud.Add<UIController>();
        Connect(game, ui);
        return {game, room, ui};
    }

    // What a mode may add afterwards. Each shows its part of the HUD.
    void AddCountdown() const;
    CountDownClockController& AddClock(int gameTime) const;
    SpectatingModeController& AddSpectating(ICamFollow& camera) const;
    void AddAliveCounter() const;
    // For a course that runs 100 along +z from there.
    void AddRacingPositions(float startZ = 0, const std::vector<float>& checkPointsZ = {}) const;
    // The sorted list of scores, and the points that float over whoever scores. Each is reached as its Instance().
    void AddScoreBoard() const;
    void AddScoreEffects() const;
    // Hangs the banner of who finished or died that far below the top, for when it would hide what matters.
    void PlaceNotices(float depth) const;

    Object& hud;
    // Holds the controllers. It is networked, so on a client it wakes when the server has spawned it.
    Object& match;

private:
    void Connect(BaseGameController& game, BaseUIController& ui) const;

    GameEnum title;
};

}  // namespace game::core

// Stamina, which players know as energy: the check before a series, and the clock that gives it back.
#pragma once

#include <optional>

#include "game/data/config/config_records.h"

namespace game::meta {

class StaminaConfigDataHolder : public Actor {
public:
    // A preference: the instant from which the next point is counted.
    static constexpr std::string_view LastAddStaminaTime = "lastAddStaminaTime";

    static StaminaConfigDataHolder& Instance() { return Service<StaminaConfigDataHolder>(); }
    static int GetMaxStamina() { return Instance().GetStaminaConfigData().maxPlayerStamina; }

    // Regeneration begins once the configuration and the player's records are there. Checks work without it.
    void Start();

    // Fixed from the first call after the configuration has loaded.
    StaminaConfigData GetStaminaConfigData();
    bool IsFull();

    // It pays nothing. The panel opens only in a scene that has one.
    bool CheckStamina(int staminaToCheck, bool isShowPopup) const;
    void SpendStamina(int staminaToSpend) const;

    int currentCountDownTimer = 0;  // seconds to the next point
    Event<> timerChange;

private:
    Routine IEStartUp();
    void Init();
    void StartCountingTimer();
    // Adds the points that came due while the app was away, and answers the seconds to the next one.
    int CalculateAccumulatedStamina();
    void AddStaminaByTime(int staminaRestoreTime);
    Routine IECountDown();
    void StopCounting();
    void OnStaminaChangeEvent();
    int Interval() { return GetStaminaConfigData().staminaRestoreInterval; }

    std::optional<StaminaConfigData> rules;
    bool isOnTimer = false;
    bool isAddingStamina = false;
};

}  // namespace game::meta

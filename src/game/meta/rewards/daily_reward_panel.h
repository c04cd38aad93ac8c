// An older daily popup with one reward a day, read from the same remote key in another shape. Nothing in the game
// opens it; its time stamp is what the developer menu clears.
#pragma once

#include <optional>

#include "game/kit/popup_ui.h"
#include "platform/ui/button.h"
#include "platform/ui/graphics.h"
#include "platform/ui/text.h"

namespace game::meta {

enum class DailyRewardType { COIN, DIAMON, STAMINA, COMBINE };
BOOST_DESCRIBE_ENUM(DailyRewardType, COIN, DIAMON, STAMINA, COMBINE)

struct DailyRewardData {
    DailyRewardType type = DailyRewardType::COIN;
    int day = 0;
    int coin = 0;
    int diamon = 0;
    int stamina = 0;
};
BOOST_DESCRIBE_STRUCT(DailyRewardData, (), (type, day, coin, diamon, stamina))

struct DailyRewardConfig {
    std::vector<DailyRewardData> listReward;
};
BOOST_DESCRIBE_STRUCT(DailyRewardConfig, (), (listReward))

// The time stamp of the last claim, kept in the device's settings as the device writes a date and time.
struct SystemTimeHelper {
    static std::tm GetCurrTime();
    static void SaveTimeGetDailyReward();
    // None while nothing is stored, or what is stored is no time.
    static std::optional<std::tm> GetLastTimeGetDailyReward();
    static void ClearDailyRewardTime();
    // "M/D/YYYY h:mm:ss AM", and back.
    static std::string Format(const std::tm& time);
    static std::optional<std::tm> Parse(const std::string& text);
};

class DailyRewardButton : public Component {
public:
    Color purpleColor{0.64f, 0.45f, 1, 1};
    Color pinkColor{1, 0.56f, 0.78f, 1};
    Color greyColor{0.6f, 0.6f, 0.68f, 1};
    Ref<Object> tick;
    Ref<Text> dayTxt;
    Ref<Text> rewardTxt;
    Ref<Box> backgroundImg;
    Ref<Image> rewardIconImg;
    std::string pastBgSprite = "grey";
    std::string presentBgSprite = "yellow";
    std::string futureBgSprite = "white";
    std::string diamonSprite = "icons/diamond";
    std::string staminaSprite = "icons/stamina";
    std::string lilCoinSprite = "rewards/coins_small";
    std::string normalCoinSprite = "rewards/coins_medium";
    std::string biggieCoinSprite = "rewards/coins_large";

    virtual void SetData(const DailyRewardData& data);
    void MarkCollected() const;
    void MarkCurrent() const;
    void MarkFuture() const;
};

class BigDailyRewadButton : public DailyRewardButton {
public:
    Ref<Image> coinImg;
    Ref<Image> diamonImg;
    Ref<Image> staminaImg;
    Ref<Text> coinTxt;
    Ref<Text> diamonTxt;
    Ref<Text> staminaTxt;

    // Only a COMBINE reward shows its three amounts.
    void SetData(const DailyRewardData& data) override;
};

class DailyRewardPanel : public kit::PopupUI<DailyRewardPanel> {
public:
    static constexpr int SECOND_PER_DAY = 86400;
    static constexpr int SECOND_PER_HOUR = 3600;
    static constexpr int SECOND_PER_MINUTE = 60;

    static Template Recipe();

    int currDay = 1;
    std::vector<Ref<DailyRewardButton>> dailyRewardButtons;
    std::optional<DailyRewardConfig> dailyRewardDatas;
    Ref<Button> claimBtn;
    Ref<Object> shiningEffect;
    Ref<Text> clockTxt;
    int delayToClosePanel = 3;
    int timeToOpenAgainInSeconds = 0;

    void Claim();
    // Hours, minutes and seconds with two digits each.
    static std::string ClockText(int seconds);

protected:
    void OnCreate() override;
    void OnEnable() override;

private:
    Routine IECountDown();
};

}  // namespace game::meta

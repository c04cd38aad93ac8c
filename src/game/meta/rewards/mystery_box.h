// A present that opens for a rewarded video: coins, diamonds or an outfit that the player lacks, drawn by weight.
#pragma once

#include <optional>

#include "game/core/decor/spine_animation_controller.h"
#include "game/data/records/shop_data.h"
#include "game/kit/popup_ui.h"
#include "platform/ui/button.h"
#include "platform/ui/graphics.h"
#include "platform/ui/text.h"

namespace game::meta {

enum class MysteryRewardType { COIN, DIAMON, SKIN };
BOOST_DESCRIBE_ENUM(MysteryRewardType, COIN, DIAMON, SKIN)

struct MysteryRewardData {
    // Exactly one of the three names, case included. Throws std::invalid_argument on another.
    MysteryRewardType Type() const;

    std::string type;
    int value = 0;   // coins or diamonds
    float rate = 0;  // percent of the draw
};
BOOST_DESCRIBE_STRUCT(MysteryRewardData, (), (type, value, rate))

// The remote key "mystery_reward", in draw order.
struct MysteryRewardConfig {
    std::vector<MysteryRewardData> rewards;
};
BOOST_DESCRIBE_STRUCT(MysteryRewardConfig, (), (rewards))

class MysteryBoxPanel : public kit::PopupUI<MysteryBoxPanel> {
public:
    static constexpr float Time_To_Enable_Video_Button_Again = 3;
    static constexpr float TIME_SHAKE_INTERVAL = 4;
    // A draw that keeps finding nothing gives up after this many.
    static constexpr int kMostDraws = 100;

    static Template Recipe();
    // The live one, or a new one under `parent`.
    static MysteryBoxPanel& Open(Object& parent);

    Ref<SpineAnimationController> spineAnimationController;
    std::string unlockAnim = "Unlock";
    std::string lockAnim = "Lock";
    std::string loopUnlockedAnim = "OpenLoop";
    std::string shakingAnim = "Shake";
    Ref<Object> rewardGroup;
    Ref<Image> rewardImg;
    Ref<Text> rewardTxt;
    Ref<Object> lockedButtonGroup;
    Ref<Button> closeButton;
    Ref<Button> videoButton;
    Ref<Object> skinRewardEff;
    Ref<Object> openNowImage;
    float timeShowReward = 1;
    float timeShowCloseButton = 1.6f;

    std::optional<MysteryRewardConfig> mysteryRewardConfig;  // none when the key has no text
    std::optional<MysteryRewardData> reward;                 // the last draw
    std::optional<ItemData> skinReward;                      // the outfit that it gave

    // Asks for a video, and opens the box when it was watched.
    void UnlockVideo();
    void Unlock();
    // False when nothing could be drawn.
    bool PrepareReward();
    // r from 0 to 99; none when it falls past the rates.
    std::optional<MysteryRewardData> RandomMysteryReward() const;
    std::optional<MysteryRewardData> RandomMysteryReward(int r) const;
    // Whether some entry could come out of a draw now: a video is asked for only then.
    bool HasDrawableReward() const;
    void ShowReward();
    void Reset();
    void EnableVideoButtonAgain();

protected:
    void OnCreate() override;
    void OnStart() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    Routine IEShaking();
    Routine IEUnlock();
    bool MayComeOut(const MysteryRewardData& entry) const;
    // Pays coins or diamonds that were drawn and not paid yet; nothing otherwise.
    void Credit();

    RoutineHandle shaking;
    std::optional<MysteryRewardData> owed;
};

}  // namespace game::meta

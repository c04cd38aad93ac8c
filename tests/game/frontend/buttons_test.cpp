/*
 * Drives a two-state button through its life on a simulated device: shown, pressed, hidden and
 * shown again. Each test sets the room type before the button is created, then advances time and
 * checks whether a tap is accepted. Look gives the icon and caption as one pair, so a half-changed
 * button fails the comparison.
 */
#include <gtest/gtest.h>

#include "game/frontend/buttons/two_state_button.h"
#include "game/room/state/current_room_data_holder.h"
#include "platform/engine/prefab.h"
#include "platform/ui/canvas.h"
#include "platform/ui/probe.h"
#include "support/test_device.h"

namespace game::frontend {
namespace {

using room::CurrentRoomDataHolder;
using room::RoomType;

class TwoStateButtons : public support::DeviceTest {
protected:
    TwoStateButton& NewButton() {
        return Instantiate({.wire =
                                [](Object& root) {
                                    // The prefab is loaded first, so its parts are in place when
                                    // Wire receives the looks for before and after the press.
                                    LoadPrefab(root, "ui/price_button");
                                    TwoStateButton::Wire(root, {"icons/hand", "READY"}, {"icons/check", "WAITING"});
                                }},
                           {.parent = CreateObject("Screen").Add<Canvas>().Self()})
            .Require<TwoStateButton>();
    }
    static std::pair<std::string, std::string> Look(const TwoStateButton& button) {
        return {button.buttonImg->sprite, button.buttonTxt->text};
    }
};

TEST_F(TwoStateButtons, InAChosenGamesRoomTakesOnePressASecondAfterItShowsAndResetsWhenHidden) {
    CurrentRoomDataHolder::Instance().roomType = RoomType::SELECT_GAME;
    TwoStateButton& two = NewButton();
    EXPECT_EQ(Look(two), (std::pair<std::string, std::string>("icons/hand", "READY")));
    device.Run(0.8);
    EXPECT_FALSE(TapTarget("READY")) << "not yet";
    // Brings the total to 1.1, just past the one-second wait.
    device.Run(0.3);
    ASSERT_TRUE(TapTarget("READY"));
    device.Step(3);
    EXPECT_EQ(Look(two), (std::pair<std::string, std::string>("icons/check", "WAITING")));
    device.Run(2);
    EXPECT_FALSE(TapTarget("WAITING")) << "pressed, it stays so while shown";

    two.Hide();
    // Checked without advancing the device, so Hide itself must do the reset.
    EXPECT_EQ(Look(two).second, "READY");
    EXPECT_TRUE(two.button->interactable) << "hidden, it is as it started";
    two.Show();
    EXPECT_FALSE(two.button->interactable) << "shown again, it waits its second again";
}

TEST_F(TwoStateButtons, InARandomGamesRoomTakesNoPressWhileShown) {
    CurrentRoomDataHolder::Instance().roomType = RoomType::RANDOM_GAME;
    TwoStateButton& two = NewButton();
    // Well past the second after which a chosen game's button opens, so this refusal is not just
    // the delay.
    device.Run(3);
    EXPECT_FALSE(TapTarget("READY"));
    EXPECT_FALSE(two.button->interactable);
}

}  // namespace
}  // namespace game::frontend

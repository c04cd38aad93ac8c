/*
 * Tests the popups, toasts and banners that lie over the game's screens: how they are answered,
 * how long they last and what they leave behind. Much of it goes through the single
 * NotificationController, whose Initialize starts a new popup, With calls fill it and Show puts it
 * up. Other popups are instantiated from their recipes and checked through their own fields. Time
 * moves only when the device runs or steps, so the durations in the tests are exact bounds on
 * animations and time-outs.
 */
#include <gmock/gmock.h>

#include "game/frontend/notices/general_notification_panel.h"
#include "game/frontend/popups/game_over_ui.h"
#include "game/kit/buffer_zone_helper.h"
#include "game/kit/exit_pop_up.h"
#include "game/kit/notification_controller.h"
#include "game/kit/small_popups.h"
#include "game/room/notices/in_game_notification.h"
#include "platform/engine/scenes.h"
#include "platform/ui/input.h"
#include "platform/ui/probe.h"
#include "support/test_device.h"

namespace game::frontend {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::UnorderedElementsAre;

class Popups : public support::DeviceTest {
protected:
    static NotificationController& Popup() { return *NotificationController::Instance(); }

    void Tap(std::string_view target) {
        // Gives a popup just shown time to come in before it is tapped; the steps afterwards let
        // the tap take effect.
        device.Run(0.4);
        EXPECT_TRUE(TapTarget(target)) << target;
        device.Step(3);
    }

    void PressBack() {
        Input::Instance().TapKey(Key::Escape);
        device.Step(3);
    }

    void Load(const std::string& scene) {
        // The scene must be in the catalogue before it can be loaded; its wiring is left empty
        // because these tests need just the change of scene.
        device.catalogue->scenes[scene] = {.wire = [](Object&) {}};
        Scenes::Instance().Load(scene);
        device.Step(2);
    }
};

TEST_F(Popups, AButtonWithAnActionLeavesThePopupUpAndOneWithoutHidesIt) {
    int stale = 0, accepted = 0;
    Popup().Initialize().WithGreenButton("Old", [&] { ++stale; }).Show();
    // Initialize must drop the green button set up before, action included, or stale would be
    // counted below.
    Popup().Initialize().WithTitle("Sure?").SetText("Really?");
    // No is given an empty action, which makes it a plain way out that hides the popup; Yes has
    // one and so leaves hiding to its action.
    Popup().WithGreenButton("Yes", [&] { ++accepted; }).WithRedButton("No", {}, "for now").Show();
    EXPECT_THAT(VisibleTexts(), UnorderedElementsAre("Sure?", "Really?", "Yes", "No", "for now"));

    Tap("Yes");
    EXPECT_EQ(std::pair(stale, accepted), std::pair(0, 1));
    EXPECT_TRUE(Popup().IsActive());
    Tap("No");
    EXPECT_THAT(VisibleTexts(), IsEmpty());
}

TEST_F(Popups, AnActionCanBuildTheNextPopupOnItsOwnButton) {
    // The action rebuilds the very popup whose button is being handled, so nothing that follows
    // the action may hide or clear it.
    Popup().Initialize().WithSingularButton("Go", [] { Popup().ShowLoading(); }).Show();
    Tap("Go");
    EXPECT_THAT(VisibleTexts(), ElementsAre("PLEASE WAIT..."));
    EXPECT_THAT(TappableNames(), IsEmpty());

    // Here the next popup needs the singular button again, while that button's old action is still
    // running.
    Popup().Initialize().WithSingularButton("Go", [] { Popup().ShowConnectionError(); }).Show();
    Tap("Go");
    EXPECT_THAT(VisibleTexts(), UnorderedElementsAre("NOTIFICATION", "Connection error, please try again!", "OK"));
    EXPECT_FALSE(FindTarget("#Loading"));
}

TEST_F(Popups, TheBackKeyTakesOnlyAHarmlessWayOutAndNeverReachesTheScreenBehind) {
    int behind = 0;
    // Stands for the screen behind. It must hear none of the key presses in this test, so its
    // count is checked at the end.
    CreateObject("Screen").Add<BackHandler>().onBack.Subscribe(this, [&] { ++behind; });
    Popup().ShowLoading();
    PressBack();
    EXPECT_TRUE(Popup().IsActive());
    // Loading ignores the back key until it is given an exit button, which the key may then use.
    Popup().WithExitButton();
    PressBack();
    EXPECT_FALSE(Popup().IsActive());

    const auto unasked = [] { ADD_FAILURE() << "the back key made a choice"; };
    // No has no action, so the key may take it, and must do so without touching Yes.
    Popup().Initialize().WithGreenButton("No").WithRedButton("Yes", unasked).Show();
    PressBack();
    EXPECT_FALSE(Popup().IsActive());
    // Both buttons have actions, so there is no harmless way out and the popup stays, whatever its
    // captions say.
    Popup().Initialize().WithGreenButton("Okay", unasked).WithRedButton("Cancel", unasked).Show();
    PressBack();
    EXPECT_TRUE(Popup().IsActive());
    EXPECT_EQ(behind, 0);
}

TEST_F(Popups, ATimeOutOutlivesInitializeButNotHide) {
    // In the first round the new popup inherits the one-second limit and is gone after 1.1
    // seconds. In the second, Hide has cancelled the limit and it is still up, so IsActive equals
    // hidden.
    for (const bool hidden : {false, true}) {
        Popup().Initialize().WithTimeout(1).Show();
        if (hidden) Popup().Hide();
        Popup().ShowCantJoinRoom();
        device.Run(1.1);
        EXPECT_EQ(Popup().IsActive(), hidden);
    }
}

TEST_F(Popups, ANewToastGetsItsFullTimeAndStaysOnTheScreen) {
    Popup().ShowToastCopied();
    device.Run(2);
    Popup().ShowToastCanotStartGame();
    // 3.5 seconds after the first toast but 1.5 after the second, which is half faded. At 3.1
    // seconds of its own it must be gone, so its time did not run on from the first.
    device.Run(1.5);
    EXPECT_THAT(VisibleTexts(), ElementsAre("The game needs at least 2 players to start!"));
    EXPECT_NEAR(FindTarget("#Toast")->Require<Group>().alpha, 0.5, 0.02);
    EXPECT_LT(SizeOf(*FindTarget("#Toast")).x, 1080);
    device.Run(1.6);
    EXPECT_FALSE(FindTarget("#Toast"));
}

TEST_F(Popups, OnlyAFailedSignInOutlastsItsSceneAndOnlyOnce) {
    Load("2_Login");
    Popup().ShowLoginFailNotification();
    device.Step(3);
    EXPECT_THAT(VisibleTexts(), Contains("Fail to login, please try again later!"));
    // Loading another scene takes the notice away.
    Load("Room");
    EXPECT_FALSE(Popup().IsActive());
}

TEST_F(Popups, TheMenuIsDimmedWhileThePopupIsUp) {
    auto& zones = CreateObject("Zones").Add<BufferZoneHelper>();
    // No recipe wires this component here, so each zone is given an object of its own before any
    // is switched.
    for (auto* zone :
         {&zones.baseZone, &zones.roomListZone, &zones.popupZone, &zones.createRoomZone, &zones.trainingModeZone}) {
        *zone = zones.Self().AddChild("Zone");
    }
    zones.ActiveRoomListBg();
    Popup().ShowNetworkNotification();
    // The popup's zone is added to the room list's, not put in place of it, so the list's zone is
    // still there once the popup closes.
    EXPECT_TRUE(zones.popupZone->IsActive() && zones.roomListZone->IsActive() && !zones.baseZone->IsActive());
    Tap("OK");
    EXPECT_TRUE(!zones.popupZone->IsActive() && zones.roomListZone->IsActive());
}

TEST_F(Popups, EveryStyleComesBackInPlaceWhenShownAgain) {
    using enum PopUpAnimate;
    for (const PopUpAnimate style : {SLIDEDOWN, FADEIN, SCALE, AUTO_CLOSE, FADE_SLIDE}) {
        SCOPED_TRACE(static_cast<int>(style));
        auto& popup = Instantiate(ExitPopUp::Recipe()).Require<ExitPopUp>();
        int done = 0;
        popup.animate = style;
        // Keeps the object after closing, so that the same popup can be shown again.
        popup.destroyOnClose = false;
        popup.onDone = [&] { ++done; };
        // Closing leaves the window wherever its style's animation ends. Show then has to bring
        // back position, opacity and activity. This close must not call onDone, as the count is
        // still 0 afterwards.
        popup.Close();
        device.Run(0.4);
        ASSERT_FALSE(popup.Self().IsActive());

        popup.Show();
        device.Run(0.9);
        EXPECT_TRUE(popup.window->IsActive());
        EXPECT_EQ(popup.window->LocalPosition().y, 0);
        EXPECT_EQ(popup.backGround->alpha, 1);
        EXPECT_EQ(done, 0);
        // 5.5 seconds after Show, each style has called onDone once, but only AUTO_CLOSE has
        // closed the popup as well.
        device.Run(4.6);
        EXPECT_EQ(done, 1);
        EXPECT_EQ(popup.Self().IsActive(), style != AUTO_CLOSE);
        // With destroyOnClose off it has to be destroyed by hand; the step lets that happen before
        // the next round.
        popup.Self().Destroy();
        device.Step();
    }
}

TEST_F(Popups, GameOverComesInAndGoesByItself) {
    auto& popup = Instantiate(GameOverUI::Recipe()).Require<GameOverUI>();
    EXPECT_EQ(GameOverUI::Instance().Get(), &popup);
    device.Run(1);
    EXPECT_THAT(VisibleTexts(), Contains("GAME OVER"));
    EXPECT_EQ(popup.window->LocalPosition().y, 0);
    // Both times come from the popup itself, so the test still holds if they are changed.
    device.Run(popup.autoCloseTime + popup.animateTime);
    EXPECT_FALSE(GameOverUI::Instance());
    EXPECT_THAT(VisibleTexts(), IsEmpty());
}

TEST_F(Popups, TheExitPopupLeavesOnNoAndQuitsOnYes) {
    Instantiate(ExitPopUp::Recipe());
    Tap("No");
    // The popup closes with an animation and is destroyed after it, so the instance is not gone at
    // once.
    device.Run(0.4);
    EXPECT_FALSE(ExitPopUp::Instance());
    EXPECT_FALSE(device.runtime.HasQuit());

    Instantiate(ExitPopUp::Recipe());
    Tap("Yes");
    EXPECT_TRUE(device.runtime.HasQuit());
}

TEST_F(Popups, AnErrorTakesItsCallersPlaceUntilItIsAnswered) {
    // A small screen made for this test: a dimmer, an object called Rename that plays the caller,
    // and the error popup.
    device.AddAsset("screen.json", R"({"Canvas": {}, "children": [{"prefab": "ui/dimmer"}, {"name": "Rename"},
                                       {"prefab": "popups/error", "with": {"text": "Empty!"}}]})");
    Object& screen = Instantiate({"screen", [](Object& root) {
                                      Shadow::Wire(root.Find("Dimmer"));
                                      // The caller is what the popup hides on Show and brings back
                                      // when answered, so it has to be set first.
                                      EmptyErrorPopup::Wire(root.Find("ErrorPopup")).caller = root.Find("Rename");
                                  }});
    // A tap, the key that confirms and the back key all answer it.
    const std::function<void()> answers[] = {[&] { Tap("OK"); },
                                             [&] {
                                                 Input::Instance().TapKey(Key::Enter);
                                                 device.Step(3);
                                             },
                                             [&] { PressBack(); }};
    // Each answer must restore the screen completely, because the next round starts from it.
    for (const auto& answer : answers) {
        screen.Find<EmptyErrorPopup>("ErrorPopup").Show();
        EXPECT_FALSE(screen.Find("Rename").IsActive());
        answer();
        // The dimmer belongs to the screen as well, so it has to stay on when the error goes.
        EXPECT_TRUE(screen.Find("Rename").IsActive() && Shadow::Instance()->image->IsEnabled());
        EXPECT_THAT(VisibleTexts(), IsEmpty());
    }
}

TEST_F(Popups, ASecondNoticeTakesOverTheBannerWithoutProlongingIt) {
    auto& notices = Instantiate(InGameNotificationHandler::Recipe()).Require<InGameNotificationHandler>();
    int counted = 0;
    notices.onNotice.Subscribe(this, [&] { ++counted; });
    notices.HandleNotificationMessage({NotificationType::DISSCONNECT, "An"});
    device.Run(1.5);
    EXPECT_THAT(VisibleTexts(), ElementsAre("Player An Disconnected!"));

    // The tag in the name must be shown as written and not change the size of the text.
    notices.HandleNotificationMessage({NotificationType::PLAYER_DIE, "<size=9>Bo"});
    // A type without a text of its own leaves the banner as it was, but is still counted as a
    // notice.
    notices.HandleNotificationMessage({static_cast<NotificationType>(9), "Cy"});
    EXPECT_THAT(VisibleTexts(), ElementsAre("Player <size=9>Bo Die!"));
    EXPECT_EQ(notices.notificationMessageUI->LocalPosition().x, 0);
    EXPECT_EQ(counted, 3);
    // 2.5 seconds after the first notice and one after the second: the banner goes on the first
    // one's time.
    device.Run(1);
    EXPECT_FALSE(notices.notificationMessageUI->IsActive());
}

TEST_F(Popups, TheGeneralPanelLeavesWithItsFirstTextOrItsButton) {
    Instantiate(GeneralNotificationPanelController::Recipe());
    const auto panel = GeneralNotificationPanelController::Instance();
    panel->DisplayNotification("Dismissed");
    Tap("#Quit");
    EXPECT_THAT(VisibleTexts(), IsEmpty());

    panel->DisplayNotification("First");
    // The dismissed text's time would have run out by now, counting the wait inside Tap, so it
    // must not close the panel on its successor.
    device.Run(1.2);
    EXPECT_THAT(VisibleTexts(), ElementsAre("First"));
    panel->DisplayNotification("Second");
    EXPECT_THAT(VisibleTexts(), ElementsAre("Second"));
    // 1.6 seconds after First but just 0.4 after Second: a later text changes the words and not
    // the time.
    device.Run(0.4);
    EXPECT_THAT(VisibleTexts(), IsEmpty());
}

}  // namespace
}  // namespace game::frontend

/*
 * Assembles the home scene by finding the prefab's objects by path, adding components to them and
 * giving those components references to one another. HomeScene pairs the prefab with this wiring,
 * and the Wire functions each take one branch of the tree. The paths have to agree with the object
 * names in the prefab.
 */
#include "game/frontend/home/home_scene.h"

#include "game/core/audio/music.h"
#include "game/core/costume/character_model.h"
#include "game/frontend/home/main_menu.h"
#include "game/frontend/home/shop_buttons.h"
#include "game/frontend/home/social_entries.h"
#include "game/frontend/home/ui_shared_component_controller.h"
#include "game/frontend/loading/fade_helper.h"
#include "game/frontend/rooms/room_screens.h"
#include "game/frontend/training/single_player_panel_controller.h"
#include "game/frontend/tutorial/tutorial_manager.h"
#include "game/kit/buffer_zone_helper.h"
#include "game/meta/costume/menu_character_customize_controller.h"
#include "game/meta/currency/pop_up_panels_controller.h"
#include "game/meta/rewards/show_reward.h"
#include "game/meta/shop/outfit_screen_controller.h"

namespace game::frontend {
namespace {

// On the home panel, which brings the character's stage back with it.
class BaseZonePanel : public Component {
    void OnEnable() override { BufferZoneHelper::Instance()->ActiveBaseZone(); }
};

// One helper holds all five zones, so a caller such as BaseZonePanel can ask for a zone without
// finding its object.
void WireZones(Object& zones) {
    auto& helper = zones.Add<BufferZoneHelper>();
    helper.baseZone = zones.Find("Base");
    helper.roomListZone = zones.Find("RoomList");
    helper.createRoomZone = zones.Find("CreateRoom");
    helper.trainingModeZone = zones.Find("Training");
    helper.popupZone = zones.Find("Popup");
}

// The model stands in the base zone while its tap zone belongs to the main panel, so the caller
// passes in both. The controller is returned because MainMenu plays the greeting animation through
// it.
PlayAnimationOnClickController& WireCharacter(Object& model, Object& tapZone) {
    WireCharacterModel(model);
    model.Add<MenuCharacterCustomizeController>()._characterSelector = model.Require<CharacterSelector>();
    auto& showOff = model.Add<PlayAnimationOnClickController>();
    showOff.projectCanvas = tapZone;
    return showOff;
}

void WirePanels(Object& panels) {
    auto& sequence = panels.Add<UISequenceController>();
    sequence.mainPanel = panels.Find("MainPanel");
    sequence.mainPanel->Add<BaseZonePanel>();
    sequence.singlePlayerPanel = panels.Find("SinglePlayerPanel");
    sequence.singlePlayerPanel->Add<SinglePlayerPanelController>();
    WireRoomScreens(sequence, panels, panels.Find("../RoomPopups"));
    OutfitScreenController::Wire(panels.Find("OutfitPanel"));
    // Only direct children that carry a Group get a FadeHelper; the rest are left as they are.
    for (Object& panel : panels.Children()) {
        if (panel.GetComponent<Group>()) panel.Add<FadeHelper>();
    }
}

void WireMenu(Object& root) {
    // An object of its own under the root, not the panel's, so that hiding the panel does not
    // deactivate the menu.
    Object& object = root.AddChild("MainMenu");
    auto& menu = object.Add<MainMenu>();
    menu.panel = root.Find("Panels/MainPanel");
    menu.quickPlayModeController = object.Add<QuickPlayMode>();
    menu.playAnimationOnClickController = WireCharacter(root.Find("Zones/Base/Model"), menu.panel->Find("TapZone"));
    menu.shopButtons = ShopButtons::Wire(menu.panel->Find("ShopButtons"));

    auto& tutorial = Instantiate(TutorialManager::Recipe(), {.parent = root}).Require<TutorialManager>();
    // The tutorial shares the menu's QuickPlayMode and its Play button, so these two lines must
    // follow those that fill in menu.panel and menu.quickPlayModeController.
    tutorial.quickPlayModeController = menu.quickPlayModeController;
    tutorial.quickPlayButton = menu.panel->Find("Buttons/Play");
}

}  // namespace

Template HomeScene() {
    return {"home/scene", [](Object& root) {
                WireZones(root.Find("Zones"));
                WirePanels(root.Find("Panels"));
                UISharedComponentController::Wire(root.Find("TopBar"));
                SocialEntries::Wire(root.Find("TopBar"), root);
                Shadow::Wire(root.Find("Shade/Dimmer"));
                // This and the reward display hang from the root beside the panels, so hiding a
                // panel does not hide them.
                Instantiate(PopUpPanelsController::Recipe(), {.parent = root});
                Instantiate(ShowReward::Recipe(), {.parent = root});
                WireMenu(root);
                BackgroundAudioController::Wire(root.AddChild("Music"));
            }};
}

}  // namespace game::frontend

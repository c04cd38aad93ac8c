/*
 * Plays a character's clips and changes its skins on test devices, where time moves only when a
 * test steps or runs the device. Most tests share a helper that owns a device and one character,
 * and that can note animation events in the order they fire. The clip tests ask for a second
 * animation while the first still plays and then look at the events and the final state. The skin
 * tests follow an id from the tables through the selector to the model, the menu and the portrait
 * card. Shapes are counted on drawn devices, and one undrawn device shows that none are built
 * there.
 */
#include <gmock/gmock.h>

#include "game/core/animation/special_animations.h"
#include "game/core/costume/character_model.h"
#include "game/core/costume/character_selector.h"
#include "game/core/costume/ingame_character_costumize.h"
#include "game/core/costume/skin_portrait.h"
#include "game/core/costume/skin_tables.h"
#include "game/data/account/firebase_player.h"
#include "game/data/data_services.h"
#include "game/data/records/temporary_costume_data.h"
#include "game/foundation/event_dispatcher.h"
#include "game/meta/costume/menu_character_customize_controller.h"
#include "platform/engine/visuals/shape.h"
#include "support/test_device.h"

namespace game {
namespace {

using testing::AnyOf;
using testing::ElementsAre;

// Derives from Referable so that it can be named as the owner of its animator subscriptions.
struct Performer : Referable {
    explicit Performer(bool drawn = true) : device({.drawn = drawn}) {}

    std::size_t Shapes() const { return model.GetComponentsInChildren<Shape>(Search::All).size(); }

    // Takes a plain name or a path. For "Arm/Hand" it finds "Arm" below the model and then looks
    // up the whole path from Arm's parent, because the path includes "Arm" itself. Without a
    // slash, find gives npos and substr keeps the whole name, so the first comparison settles it.
    bool Has(std::string_view bone) const {
        const Ref<Object> found = model.FindBelow(bone.substr(0, bone.find('/')));
        return found && (bone == found->name || found->Parent()->TryFind(bone));
    }

    // The handler keeps its own copy of the name, since the list is gone by the time an event
    // fires.
    void Record(std::initializer_list<std::string> names) {
        for (const std::string& name : names)
            animator.OnEvent(name).Subscribe(this, [this, name] { heard.push_back(name); });
    }

    // Must stay the first member. Members are built in the order of declaration, and the model
    // below is instantiated on this device and must be destroyed before it.
    support::TestDevice device;
    Object& model = Instantiate(CharacterModel());
    Animator& animator = model.Require<Animator>();
    PlayerAnimatorController& moves = model.Require<PlayerAnimatorController>();
    CharacterSelector& selector = model.Require<CharacterSelector>();
    std::vector<std::string> heard;
};

// Each punch is interrupted after one step by a request for idle. The three events must still come
// once each and in order, for otherwise a hit box could stay open or never open.
TEST(CharacterClips, EveryPunchOpensAndClosesItsHitBoxThoughThePlayerStopsMeanwhile) {
    Performer performer(false);
    performer.Record({"EnableHitBox", "DisableHitBox", "EndPunch"});
    for (const char* before : {"Idle", "Running"}) {
        for (const char* punch : {"Punch", "Punch_Right", "Punch_Idle", "Punch_Idle_Right", "DapBomb"}) {
            performer.moves.PlayAnimation(before);
            performer.moves.SetTrigger(punch);
            performer.device.Step();
            performer.moves.PlayIdleAnimation();
            performer.device.Run(1);
            // The exchange empties the list as it reads it, so each punch is judged on its own
            // events.
            EXPECT_THAT(std::exchange(performer.heard, {}), ElementsAre("EnableHitBox", "DisableHitBox", "EndPunch"))
                << punch;
            // Idle is expected even when the player was running before, because idle was the last
            // thing asked for.
            EXPECT_EQ(performer.animator.State(), "Idle") << punch;
        }
    }
}

TEST(CharacterClips, TheDeadStayDownThoughTheyWerePunching) {
    Performer performer(false);
    performer.Record({"GenerateDieEffect"});
    std::set<std::string> deaths;
    // One death clip is picked each round, and the set gathers the different ones. If the three
    // were equally likely, twenty rounds would miss one in about one run of 1100.
    for (int round = 1; round <= 20; ++round) {
        performer.moves.ResetAnimator();
        performer.moves.PlayPunchAnimation();
        performer.device.Step();
        performer.moves.PlayRunAnimation();
        performer.moves.PlayDeathGemHunter();
        performer.device.Run(2);
        deaths.emplace(performer.animator.State());
        // The list is not cleared between rounds, so its size equals the round only if every death
        // fires its effect exactly once, in spite of the punch and the run before it.
        EXPECT_EQ(std::ssize(performer.heard), round);
    }
    EXPECT_THAT(deaths, ElementsAre("Death1", "Death2", "Death3"));
}

TEST(CharacterClips, AShotReturnsToWhatTheLegsWereDoing) {
    Performer performer(false);
    for (const char* legs : {"Idle", "Running"}) {
        performer.moves.PlayAnimation(legs);
        performer.moves.PlayShootGemHunter();
        performer.device.Step();
        // One step in, the shot must have taken over. A second later the state must be the one
        // from before it, without anyone asking for it again.
        EXPECT_NE(performer.animator.State(), legs);
        performer.device.Run(1);
        EXPECT_EQ(performer.animator.State(), legs);
    }
}

// A misspelt bone is passed over in silence at run time.
TEST(Skins, EveryListedSkinCanBeWornAndEveryAnimatedBoneIsOnOne) {
    Performer performer;
    // Starts as a copy of all the bones the clips move, and each skin strikes out those it has. A
    // bone need not be on every skin, but one that is left at the end is on none.
    std::vector<std::string> unseen = performer.animator.clips->bones;
    for (const DataItemShop& skin : SkinTables::Instance().All()) {
        performer.selector.ChooseItem(skin.id);
        // The ids are compared as parsed numbers, since a table and a model may spell the same one
        // differently, such as "0" and "000".
        EXPECT_EQ(ParseSkinId(performer.selector.currentCharacter->id), ParseSkinId(skin.id));
        std::erase_if(unseen, [&](const std::string& bone) { return performer.Has(bone); });
        performer.device.Step();
    }
    EXPECT_THAT(unseen, testing::IsEmpty());
    for (const char* botSkin : CostumeRandomer::ids) EXPECT_TRUE(SkinTables::Instance().Find(botSkin)) << botSkin;
}

TEST(Skins, ABotTakesASkinThatNobodyWearsWhileOneIsLeft) {
    support::TestDevice device;
    std::vector<std::string> worn(CostumeRandomer::ids.begin(), CostumeRandomer::ids.end());
    // Leaves "104" as the one free id, so each draw has a single right answer.
    std::erase(worn, "104");
    worn.front() = "0";  // "000", as a player's record may spell it
    // If ids were compared as text, "000" would look free beside "0", and repeated draws would be
    // likely to return it.
    for (int draw = 0; draw < 20; ++draw) EXPECT_EQ(CostumeRandomer::GetRandomCostumeId(worn), "104");
    worn.push_back("104");
    // With every skin worn, a bot still gets one from the tables, shared with somebody.
    EXPECT_TRUE(SkinTables::Instance().Find(CostumeRandomer::GetRandomCostumeId(worn)));
}

// The columns are the text chosen, the id then worn, and the complaint expected in the log. An
// empty complaint means that none may appear. "1000" is a number without a character and "" is no
// number, so both fall back to "100" but log different messages.
TEST(Skins, IdsAreReadAsNumbersAndTheRestFallsBack) {
    const std::tuple<const char*, const char*, const char*> cases[] = {
        {"0", "000", ""},
        {"7", "007", ""},
        {"104", "104", ""},
        {"1000", "100", "Not found character : 1000"},
        {"", "100", "exception when choose skin: "},
        {"../ghost", "100", "exception when choose skin: "},
    };
    for (const auto& [text, worn, complaint] : cases) {
        Performer performer(false);
        performer.selector.ChooseItem(text);
        performer.device.Step();
        EXPECT_EQ(performer.model.GetComponentInChildren<CharacterId>()->id, worn);
        // Where no complaint is expected, the log is searched for "character" instead, which must
        // not occur.
        EXPECT_EQ(performer.device.Logged(*complaint ? complaint : "character"), *complaint ? 1 : 0) << text;
    }
}

TEST(Skins, OnlyTheShownSkinOfAWatchedDeviceHasShapes) {
    {
        // A device that draws nothing still changes the skin but builds no shapes for it.
        Performer onServer(false);
        onServer.selector.ChooseItem("400");
        EXPECT_EQ(onServer.Shapes(), 0);
    }
    Performer performer;
    performer.device.Step();
    const std::size_t firstSkin = performer.Shapes();
    EXPECT_GT(firstSkin, 0);

    performer.model.Hide();
    // Choosing while hidden must build nothing. Only the last choice counts when the model is
    // shown again, and "0" has to bring as many shapes as the first skin had, so nothing of "400"
    // or "204" may be left over.
    for (const char* skin : {"400", "204", "0"}) performer.selector.ChooseItem(skin);
    EXPECT_EQ(performer.Shapes(), 0);
    performer.model.Show();
    EXPECT_EQ(performer.Shapes(), firstSkin);
}

TEST(Skins, ASpecialSkinPerformsOnlyInMenusAndTakesItsPropsAway) {
    Performer performer;
    performer.selector.ChooseItem("301");
    // Outside a menu animation, the special skin leaves the character idle.
    EXPECT_EQ(performer.animator.State(), "Idle");

    EXPECT_GT(performer.moves.PlayMainMenuAnimation(AnimationName::MAINMENU_SELFIE), 1);
    // Changing to an ordinary skin does not break off the selfie that is under way.
    performer.selector.ChooseItem("3");
    EXPECT_EQ(performer.animator.State(), "Character_Selfie");

    for (const auto& [skin, props] : {std::pair{"204", "Swarm"}, {"205", "Jets"}}) {
        performer.selector.ChooseItem(skin);
        performer.device.Run(1.5);
        EXPECT_TRUE(performer.model.FindBelow(props)->IsActive());
        performer.selector.ChooseItem("3");
        // The props are switched off and not removed, so FindBelow still finds them after the
        // change. The character must also be back in one of the three ordinary menu clips.
        EXPECT_FALSE(performer.model.FindBelow(props)->IsActive());
        EXPECT_THAT(performer.animator.State(), AnyOf("Character_LacLu", "Character_VayTay", "Character_XoayNguoi"));
    }
}

TEST(Skins, TheMenuCharacterFollowsTryingOnChoosingAndTheDailyGift) {
    Performer performer(false);
    StartDataServices(DataRole::OfflineGuest);
    FirebasePlayer& player = FirebasePlayer::Instance();
    // Chosen before the stage exists, so the first check shows that the components pick up the
    // current skin at the start, without an event.
    player.SelectSkin("12");
    Instantiate({.wire = [&](Object& stage) {
        stage.Add<MenuCharacterCustomizeController>()._characterSelector = performer.selector;
        stage.Add<IngameCharacterCostumize>().characterCustomize = performer.selector;
    }});
    const auto worn = [&] { return performer.selector.currentCharacter->id; };
    EXPECT_EQ(worn(), "012");

    TemporaryCostumeData::Instance().skinId = "400";
    // The temporary change takes its id from TemporaryCostumeData and leaves the player's own
    // choice alone, which is why the next OnSkinChange returns to "012".
    player.OnSkinChangeTemporary();
    EXPECT_EQ(worn(), "400");
    player.OnSkinChange();
    EXPECT_EQ(worn(), "012");

    player.SelectSkin("203");
    EventDispatcher::PostEvent(EventID::CollectDailyReward);
    EXPECT_EQ(worn(), "203");
}

TEST(SkinPortrait, ItsModelFollowsTheSkinAndGoesWithTheCard) {
    support::TestDevice device({.drawn = true});
    auto& portrait = CreateObject("Card").Add<SkinPortrait>();
    portrait.ShowSkin("5");
    // The second skin follows before a single step has run. The first model must be gone by the
    // count below, or the card would show two characters.
    portrait.ShowSkin("301");
    device.Step();
    ASSERT_EQ(FindComponents<CharacterId>().size(), 1);
    EXPECT_EQ(FindComponent<CharacterId>()->id, "301");

    portrait.Self().Destroy();
    // Destroying the card must take its model along. The steps give the removal time to be carried
    // out.
    device.Step(2);
    EXPECT_FALSE(FindComponent<Shape>(Search::All));
}

TEST(SkinTables, RowsAreReadUpToTheFirstGapAndABadCellIsNamed) {
    // The second argument is the type, and it becomes the first digit of the id: 4 in table 2 is
    // read as "204", which is Rare. The quoted comma stays inside the name. The row with an empty
    // id ends the reading, so the row with id 5 is not loaded.
    const auto rows = ReadCsv::LoadCsv("id,name,coins,diamonds,videos\n4,\"Ha, Ha\",10,20,30\n,x,1,1,1\n5,y,1,1,1", 2);
    ASSERT_EQ(rows.size(), 1);
    // The bindings follow the order of the struct's members, where videos come before diamonds.
    // The text has diamonds first, so swapping two names here would swap the values.
    const auto& [id, name, coins, videos, diamonds, rarity] = rows[0];
    EXPECT_EQ(fmt::format("{}|{}|{}|{}|{}|{}", id, name, coins, diamonds, videos, rarity), "204|Ha, Ha|10|20|30|Rare");
    EXPECT_EQ(ReadCsv::GetTypeSkin("500"), "");

    // Column 4 holds a word in one table and is absent in the other. Both are reported at the same
    // place, counted from one with the header as row 1.
    for (const char* table : {"header\n0,a,1,free,1", "header\n0,a,1"}) {
        EXPECT_THAT([&] { ReadCsv::LoadCsv(table, 0); },
                    testing::ThrowsMessage<std::invalid_argument>(testing::HasSubstr("row 2, column 4")));
    }
}

}  // namespace
}  // namespace game

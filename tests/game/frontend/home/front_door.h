// One phone with the real scenes, a catalogue of tiny games and no back-end.
#pragma once

#include <gmock/gmock.h>

#include "app/catalogue.h"
#include "game/core/match/scene_name.h"
#include "game/data/account/firebase_player.h"
#include "game/data/analytics/core_analytic.h"
#include "game/data/local/local_data.h"
#include "game/room/session/vaded_network_manager.h"
#include "game/room/state/current_room_data_holder.h"
#include "platform/engine/scenes.h"
#include "platform/ui/probe.h"
#include "support/test_cluster.h"
#include "support/tiny_game.h"

namespace game::frontend {

// Base for tests that walk through the real scenes. Referable lets the fixture own its analytics
// subscription. The helpers that assert return void, as ASSERT_TRUE requires, and a failure there
// leaves only the helper, not the calling test.
class FrontDoorTest : public testing::Test, public Referable {
protected:
    // The scenes are named after their GameEnum, from "MathGame" on.
    explicit FrontDoorTest(int numGames = 7) : cluster({.catalogue = app::MakeCatalogue(TinyGames(numGames))}) {
        CoreAnalytic::OnLogged().Subscribe(this, [this](const std::string& name, const EventParameters& parameters) {
            logged[name].emplace_back(parameters);
        });
        // The first-launch tutorial has tests of its own.
        LocalData::SaveCompleteTutorialDone(true);
    }

    static FirebasePlayer& Player() { return FirebasePlayer::Instance(); }
    static CurrentRoomDataHolder& Room() { return CurrentRoomDataHolder::Instance(); }
    static bool IsAt(std::string_view scene) { return Scenes::Instance().ActiveName() == scene; }
    static bool Shows(std::string_view target) { return static_cast<bool>(FindTarget(target)); }

    // Runs until the scene is active or the limit passes, then a little longer so the screen can
    // settle. It reports failure only through its result, which the caller must check.
    [[nodiscard]] bool Reaches(std::string_view scene, double limit = 15) {
        const bool reached = cluster.RunUntil([&] { return IsAt(scene); }, limit);
        cluster.Run(0.3);
        return reached;
    }

    void StartUp() {
        Scenes::Instance().Load(SceneName::INIT_SCENE);
        ASSERT_TRUE(Reaches(SceneName::OFFLINE_SCENE));
        // A newcomer is offered the first daily gift on arriving.
        if (Shows("DAILY GIFTS")) Tap("#Window/Close");
    }

    void ComeHomeAgain() {
        // At home the scene's name already matches before the reload, so waiting for the name
        // would prove nothing; a fixed run is used instead.
        Scenes::Instance().Load(SceneName::OFFLINE_SCENE);
        cluster.Run(0.5);
    }

    void LeaveRoom() {
        // The reason is set before the session stops, so it is already there when the home scene
        // opens.
        VadedNetworkManager::Instance()->backToHomeReason = BackToHomeReason::QUIT_GAME;
        VadedNetworkManager::Instance()->StopSession();
        ASSERT_TRUE(Reaches(SceneName::OFFLINE_SCENE));
    }

    void Tap(std::string_view target) {
        // On failure the message lists visible texts and tappable names, since a target can be
        // either, like "DAILY GIFTS" or "#Window/Close".
        ASSERT_TRUE(TapTarget(target)) << target << " among " << testing::PrintToString(VisibleTexts()) << " "
                                       << testing::PrintToString(TappableNames());
        cluster.Run(0.3);
    }

    // The order of these members matters: the phone needs the folder's path and the cluster, and
    // the scope needs the phone. Destruction runs backwards, so the scope closes before the
    // cluster goes, and the folder goes after both.
    support::TempFolder folder;
    support::TestCluster cluster;
    Device& phone = cluster.Add({.name = "phone", .runtime = {.dataFolder = folder.Path()}});
    Runtime::Scope scope{phone.GetRuntime()};
    // The parameters of each analytics event, by name.
    std::map<std::string, std::vector<Json>> logged;

private:
    static std::vector<Game> TinyGames(int count) {
        std::vector<Game> games(count, support::TinyGame());
        // Every game starts as the same tiny one. The index becomes its GameEnum value, whose name
        // is also its scene, so the games stay distinct.
        for (int index = 0; index < count; ++index) {
            games[index].gameTitle = static_cast<GameEnum>(index);
            games[index].gameScene = EnumName(games[index].gameTitle);
        }
        return games;
    }
};

}  // namespace game::frontend

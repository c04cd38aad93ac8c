// A match of one mode for people alone, who act only when the test makes them, and the ways to reach their characters.
#pragma once

#include "game/core/match/base_room_controller.h"
#include "game/core/score/game_score_manager.h"
#include "platform/net/smoothing/transform_smoother.h"
#include "platform/ui/input.h"
#include "support/party.h"

namespace support {

// `Character` is the mode's player controller. People are counted from 0, in the order of the party's phones.
template <class Character>
class ModeTest : public testing::Test {
protected:
    // Waits until the match plays, and notes whose character each phone's is.
    explicit ModeTest(tools::PartyOptions options) : party(std::move(options)) {
        party.RunUntilPlaying();
        for (game::Device* phone : party.Clients()) {
            ids.push_back(
                phone->Do([] { return game::GlobalGameManager::LocalPlayerController()->uniquePlayerId.Get(); }));
        }
    }

    // The character of person `who`, as that device has it.
    Character& On(const game::Device& device, int who) const {
        const auto character = device.Do([&] {
            return game::GlobalGameManager::RoomController()->template FindParticipant<Character>(ids.at(who));
        });
        if (!character) throw std::logic_error(fmt::format("{} has no character {}", device.Name(), who));
        return *character;
    }
    Character& OnServer(int who) { return On(party.Server(), who); }

    // One answer for each device that is still there, the server's first.
    template <class Read>
    auto Everywhere(int who, Read read) {
        std::vector<std::invoke_result_t<Read, Character&>> answers;
        for (game::Device& device : party.Devices()) {
            if (device.IsAlive()) answers.push_back(std::invoke(read, On(device, who)));
        }
        return answers;
    }

    // Person `who` presses a button by its key, and the party runs on for a few frames.
    void Press(int who, game::Key key = game::Key::Space, double seconds = 0.04) {
        party.Client(who).Do([key] { game::Input::Instance().TapKey(key); });
        party.Run(seconds);
    }
    void Steer(int who, game::Vec2 way) {
        party.Client(who).Do([way] { game::Input::Instance().Steer(way); });
    }
    // Puts person `who`'s character there at once, as its own phone does it.
    void Place(int who, game::Vec3 position) {
        Character& character = On(party.Client(who), who);
        party.Client(who).Do([&] {
            character.Self().template Require<game::TransformSmoother>().Teleport(position, game::kNoRotation);
        });
    }

    // Once the board is up: the people by the server's points for the match, best first. A bot stands as ids.size().
    std::vector<int> Ranking() {
        party.RunUntilStage(Stage::Board);
        std::vector<int> order;
        for (const auto& [id, points] :
             party.Server().Do([] { return game::GameScoreManager::Instance().dictPlayerScore; })) {
            order.push_back(static_cast<int>(std::ranges::find(ids, id) - ids.begin()));
        }
        return order;
    }

    Party party;
    std::vector<game::PlayerId> ids;
};

}  // namespace support

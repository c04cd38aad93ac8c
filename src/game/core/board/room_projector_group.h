// The row of characters of a board or of the waiting room, and their flights from one place to another.
#pragma once

#include "game/core/board/room_character_projection_pot.h"

namespace game::core {

class RoomProjectorGroup : public Component {
public:
    // Wires every child of the object, each made from the prefab "board/pot", as one slot.
    static RoomProjectorGroup& Wire(Object& object);
    // The pose for a slot, the first place being slot 0.
    static RankingAnimatorState GetRank(int slot);

    std::vector<Ref<RoomCharacterProjectionPot>> listCharProjections;

    // Flies the character `id` to where the character `slot` stood at the start. The list keeps its order.
    void Move(std::function<void()> startFly, int id, int slot, std::function<void()> endFly);

protected:
    void OnStart() override;

private:
    Routine MoveIe(std::function<void()> startFly, int id, int slot, std::function<void()> endFly);
    Routine IEFly(int id, int slot, std::function<void()> endFly);

    std::vector<Vec3> listPost;
};

}  // namespace game::core

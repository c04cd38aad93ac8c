// Which on-screen button stands for each action of a match.
#pragma once

#include "game/prelude.h"

namespace game::core {

enum class Zanto_InputType { TRANSFORM_TREE, END_TRANSFORM, PUNCH, JUMP };

using DictionaryOfInputType = OrderedMap<Zanto_InputType, std::string>;

struct InputConfig {
    // A name is a Button's `action`, for Input::ButtonDown.
    DictionaryOfInputType dictionaryInputConfig{
        {Zanto_InputType::TRANSFORM_TREE, "TransformTree"},
        {Zanto_InputType::END_TRANSFORM, "EndTransform"},
        {Zanto_InputType::PUNCH, "Punch"},
        {Zanto_InputType::JUMP, "Jump"},
    };
};

}  // namespace game::core

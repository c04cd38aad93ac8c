// Components that animate or colour the material of their object.
#pragma once

#include "game/prelude.h"
#include "platform/engine/describe.h"

namespace game::core {

// Plays the tiles of a picture sheet in turn.
class AnimateTiledTexture : public Component {
public:
    int columns = 2;
    int rows = 2;
    float framesPerSecond = 10;

protected:
    void OnStart() override;

private:
    void ShowNextTile();

    int index = 0;
};
BOOST_DESCRIBE_STRUCT(AnimateTiledTexture, (), (columns, rows, framesPerSecond))

// Plays a list of pictures in turn.
class AnimShader : public Component {
public:
    float timePerFrame = 0.1f;
    std::vector<std::string> listSprite;

private:
    void OnUpdate() override;

    float counter = 0;
    std::size_t spriteIndex = 0;
};
BOOST_DESCRIBE_STRUCT(AnimShader, (), (timePerFrame, listSprite))

// Takes one of five bright colours.
class MatrixColorPicker : public Component {
public:
    Color pickedColor;

protected:
    void OnCreate() override;
};
BOOST_DESCRIBE_STRUCT(MatrixColorPicker, (), ())

class MatrixColorFollower : public Component {
public:
    Ref<MatrixColorPicker> colorOwner;

protected:
    void OnStart() override;
};
BOOST_DESCRIBE_STRUCT(MatrixColorFollower, (), (colorOwner))

}  // namespace game::core

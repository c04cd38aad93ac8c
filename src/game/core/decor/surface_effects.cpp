/*
 * Changes the material of an object over time, by sliding over a sheet or swapping pictures, or
 * once, with a random colour that other objects can copy.
 */
#include "game/core/decor/surface_effects.h"

#include "platform/engine/visuals/material.h"

namespace game::core {

void AnimateTiledTexture::OnStart() {
    // Both counts and the rate are divisors below, so zero must not get past here.
    if (columns < 1 || rows < 1 || framesPerSecond <= 0) throw std::invalid_argument("a sheet needs tiles and a rate");
    Material::Of(Self()).pictureScale = 1.f / Vec2(columns, rows);
    ShowNextTile();
    InvokeRepeating(1 / framesPerSecond, 1 / framesPerSecond, [this] { ShowNextTile(); });
}

void AnimateTiledTexture::ShowNextTile() {
    index = (index + 1) % (columns * rows);
    // Tiles are counted along a row first: in a 2 by 2 sheet, index 3 is column 1, row 1, and
    // gives the offset (0.5, 0.5).
    Material::Of(Self()).pictureOffset = Vec2(index % columns, index / columns) / Vec2(columns, rows);
}

void AnimShader::OnUpdate() {
    counter += Time::Delta();
    if (counter < timePerFrame || listSprite.empty()) return;
    counter = 0;
    Material::Of(Self()).picture = listSprite[spriteIndex++ % listSprite.size()];
}

void MatrixColorPicker::OnCreate() {
    // The palette's green, teal, pink, red and yellow.
    constexpr std::array kColors{0x5FD75Au, 0x3FDCCBu, 0xFF8FC7u, 0xFF5470u, 0xFFD23Fu};
    pickedColor = Color::Hex(Random::Pick(kColors));
    Material::Of(Self()).color = pickedColor;
}

void MatrixColorFollower::OnStart() {
    // Copied once at the start; the picker has to have chosen by then, which it does in OnCreate.
    Material::Of(Self()).color = colorOwner->pickedColor;
}

}  // namespace game::core

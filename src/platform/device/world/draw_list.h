// Culls a view's pieces, picks the detail of each, and orders them for drawing.
#pragma once

#include <deque>
#include <optional>
#include <span>
#include <vector>

#include "platform/device/world/piece.h"
#include "platform/device/world/view.h"

namespace platform::device {

// The part of the world that the shadow map covers.
struct ShadowBox {
    Mat4 viewProjection;
    Frustum frustum;
    float texel;  // in units
};

class DrawList {
public:
    struct Item {
        const Piece* piece;
        const Mesh::Level* level;
        std::uint64_t order = 0;
        bool takesShadow = false;
    };

    // How many pixels an outline may stray on the screen.
    struct Leeway {
        float loose;
        float batched;
    };

    void Begin(const View& newView, const std::optional<ShadowBox>& newShadows, Leeway newLeeway);

    // Whether anything inside the sphere could show or cast a shadow.
    bool Wants(Vec3 centre, float radius) const;
    // The piece must stay where it is until the list has been drawn.
    void AddBatched(const Piece& piece) { Admit(piece, leeway.batched); }
    void AddLoose(const Piece& piece);
    void Sort();

    std::span<const Item> Casters() const { return casters; }
    std::span<const Item> Visible(Blend blend) const { return visible[static_cast<int>(blend)]; }

private:
    void Admit(const Piece& piece, float pixelError);
    void AddVisible(const Piece& piece, float pixelError);

    const View* view = nullptr;
    std::optional<ShadowBox> shadows;
    Leeway leeway{};
    std::deque<Piece> copies;
    std::size_t copiesUsed = 0;
    std::vector<Item> casters;
    std::array<std::vector<Item>, 3> visible;
};

}  // namespace platform::device

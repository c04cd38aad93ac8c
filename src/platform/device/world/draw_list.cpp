#include "platform/device/world/draw_list.h"

#include <bit>

namespace platform::device {
namespace {

constexpr float kSmallestCaster = 1.5f;  // radius in texels
constexpr float kShadowError = 0.6f;     // texels

// Pieces with the same number can share a draw call.
std::uint64_t CallOf(const Piece& piece, const Mesh::Level& level) {
    const unsigned shader = static_cast<unsigned>(piece.pattern) << 1 | (piece.instance.finish.x > 0);
    return shader << 20 | (level.array & 0x7FFFF) << 1 | piece.mirrored;
}

// Small things go first and near ones before far ones, so that the ground and the hills are shaded only where they
// show.
std::uint64_t OpaqueOrder(const Piece& piece, const Mesh::Level& level, float distance) {
    const std::uint64_t bulk = std::clamp(std::ilogb(piece.radius), 1, 15);
    return bulk << 56 | CallOf(piece, level) << 32 | std::bit_cast<std::uint32_t>(distance);
}

}  // namespace

void DrawList::Begin(const View& newView, const std::optional<ShadowBox>& newShadows, float newPixelError) {
    view = &newView;
    shadows = newShadows;
    pixelError = newPixelError;
    copiesUsed = 0;
    casters.clear();
    for (auto& items : visible) items.clear();
}

bool DrawList::Wants(Vec3 centre, float radius) const {
    return view->frustum.Touches(centre, radius) || (shadows && shadows->frustum.Touches(centre, radius));
}

void DrawList::Add(const Piece& piece) {
    if (!Wants(piece.centre, piece.radius)) return;
    if (copiesUsed == copies.size()) copies.emplace_back();
    AddLasting(copies[copiesUsed++] = piece);
}

void DrawList::AddLasting(const Piece& piece) {
    if (!(piece.radius > 0) || !view->Sees(piece.layer)) return;
    if (view->frustum.Touches(piece.centre, piece.radius)) AddVisible(piece);

    if (!shadows || !piece.castsShadow) return;
    const float texels = piece.radius / shadows->texel;
    if (texels < kSmallestCaster || !shadows->frustum.Touches(piece.centre, piece.radius)) return;
    const Mesh::Level& level = piece.mesh->AtFineness(texels / (kShadowError + pixelError));
    casters.push_back({&piece, &level, CallOf(piece, level) & 0xFFFFF});
}

void DrawList::AddVisible(const Piece& piece) {
    const float distance = glm::distance(view->eye, piece.centre);
    const float fineness =
        piece.radius * view->PixelsPerUnit(std::max(distance - piece.radius / 2, piece.radius / 4)) / pixelError;
    if (fineness < 1) return;
    const Mesh::Level& level = piece.mesh->AtFineness(fineness);
    const std::uint64_t order =
        piece.blend == Blend::Glassy ? ~std::bit_cast<std::uint32_t>(distance) : OpaqueOrder(piece, level, distance);
    visible[static_cast<int>(piece.blend)].push_back({&piece, &level, order});
}

void DrawList::Sort() {
    std::ranges::sort(casters, {}, &Item::order);
    for (auto& items : visible) std::ranges::sort(items, {}, &Item::order);
}

}  // namespace platform::device

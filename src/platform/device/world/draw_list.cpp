#include "platform/device/world/draw_list.h"

#include <bit>

namespace platform::device {
namespace {

// The sun's texels are larger than the pixels, so its casters can be coarser than what is seen, and those smaller than
// this would cast a smudge of a texel or two.
constexpr float kSmallestCaster = 4;  // radius in texels
constexpr float kShadowLeeway = 6;    // texels for each pixel of leeway

// Items with the same number can share a draw call.
std::uint64_t CallOf(const DrawList::Item& item) {
    const Piece& piece = *item.piece;
    const unsigned shader = static_cast<unsigned>(piece.pattern) << 2 | piece.IsGlossy() << 1 | item.takesShadow;
    return shader << 19 | (item.level->array & 0x3FFFF) << 1 | piece.mirrored;
}

// Small things go first and near ones before far ones, so that the ground and the hills are shaded only where they
// show.
std::uint64_t OpaqueOrder(const DrawList::Item& item, float distance) {
    const std::uint64_t bulk = std::clamp(std::ilogb(item.piece->radius), 1, 15);
    return bulk << 56 | CallOf(item) << 32 | std::bit_cast<std::uint32_t>(distance);
}

}  // namespace

void DrawList::Begin(const View& newView, const std::optional<ShadowBox>& newShadows, Leeway newLeeway) {
    view = &newView;
    shadows = newShadows;
    leeway = newLeeway;
    copiesUsed = 0;
    casters.clear();
    for (auto& items : visible) items.clear();
}

bool DrawList::Wants(Vec3 centre, float radius) const {
    return view->frustum.Touches(centre, radius) || (shadows && shadows->frustum.Touches(centre, radius));
}

void DrawList::AddLoose(const Piece& piece) {
    if (!Wants(piece.centre, piece.radius)) return;
    if (copiesUsed == copies.size()) copies.emplace_back();
    Admit(copies[copiesUsed++] = piece, leeway.loose);
}

void DrawList::Admit(const Piece& piece, float pixelError) {
    if (!(piece.radius > 0) || !view->Sees(piece.layer)) return;
    if (view->frustum.Touches(piece.centre, piece.radius)) AddVisible(piece, pixelError);

    if (!shadows || !piece.castsShadow) return;
    const float texels = piece.radius / shadows->texel;
    if (texels < kSmallestCaster || !shadows->frustum.Touches(piece.centre, piece.radius)) return;
    const Mesh::Level& level = piece.mesh->AtFineness(texels / (kShadowLeeway * pixelError));
    casters.push_back({&piece, &level, std::uint64_t{level.array} << 1 | piece.mirrored});
}

void DrawList::AddVisible(const Piece& piece, float pixelError) {
    const float distance = glm::distance(view->eye, piece.centre);
    const float fineness =
        piece.radius * view->PixelsPerUnit(std::max(distance - piece.radius / 2, piece.radius / 4)) / pixelError;
    if (fineness < 1) return;
    Item& item = visible[static_cast<int>(piece.blend)].emplace_back(&piece, &piece.mesh->AtFineness(fineness));
    // Looking up the shadow is the dearest part of a pixel.
    item.takesShadow = shadows && distance - piece.radius < view->weather.shadowRange && piece.instance.finish.y < 1;
    item.order = piece.blend == Blend::Glassy ? ~std::bit_cast<std::uint32_t>(distance) : OpaqueOrder(item, distance);
}

void DrawList::Sort() {
    std::ranges::sort(casters, {}, &Item::order);
    for (auto& items : visible) std::ranges::sort(items, {}, &Item::order);
}

}  // namespace platform::device

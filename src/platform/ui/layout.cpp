/*
 * Rows and columns share `LineUp`, which measures the cells along one axis, shares out spare room
 * and then sets their centres; `Grid` computes equal cells from their index. Centres are relative
 * to the middle of the room, with y pointing up. The returned size lets a parent fit itself to its
 * content.
 */
#include "platform/ui/layout.h"

namespace platform::ui {
namespace {

// The middle of something of `size` that is gathered to `align` in `room`.
Vec2 Gather(Vec2 size, Vec2 room, const Anchor& align) {
    // A size of 100 in a room of 300 gives 0 when centred and 100 when gathered to the far side.
    return ((align.min + align.max) / 2.f - 0.5f) * (room - size);
}

Vec2 LineUp(std::span<Layout::Cell> cells, Vec2 room, const Anchor& align, float spacing, int axis) {
    if (cells.empty()) return Vec2(0);
    const int across = 1 - axis;
    Vec2 extent{0};
    float shares = 0;
    // Starting one spacing short makes up for the one added after the last cell: three cells of 50
    // with spacing 10 give 170.
    extent[axis] = -spacing;
    for (const Layout::Cell& cell : cells) {
        extent[axis] += cell.size[axis] + spacing;
        extent[across] = std::max(extent[across], cell.size[across]);
        shares += cell.grow;
    }

    const float spare = shares > 0 ? std::max(0.f, room[axis] - extent[axis]) : 0;
    // A column starts at its top edge and steps downward, hence the minus.
    const float onward = axis == 0 ? 1 : -1;
    float edge = Gather(extent + spare, room, align)[axis] - onward * (extent[axis] + spare) / 2;
    for (Layout::Cell& cell : cells) {
        if (shares > 0) cell.size[axis] += spare * cell.grow / shares;
        cell.center[axis] = edge + onward * cell.size[axis] / 2;
        cell.center[across] = Gather(cell.size, room, align)[across];
        edge += onward * (cell.size[axis] + spacing);
    }
    // The spare room handed to growing cells is not part of this size.
    return extent;
}

}  // namespace

Vec2 Row::Arrange(std::span<Cell> cells, Vec2 room) const {
    return LineUp(cells, room, align, spacing, 0);
}

Vec2 Column::Arrange(std::span<Cell> cells, Vec2 room) const {
    return LineUp(cells, room, align, spacing, 1);
}

Vec2 Grid::Arrange(std::span<Cell> cells, Vec2 room) const {
    if (cells.empty()) return Vec2(0);
    // The floor of 1 keeps the division below from meeting zero.
    const Vec2 pitch = glm::max(cell + spacing, Vec2(1));
    const int count = static_cast<int>(cells.size());
    // The small addition keeps a row that fits exactly from losing a cell to rounding.
    const int fitting = static_cast<int>((room.x + spacing.x) / pitch.x + 0.001f);
    const int perRow = std::clamp(columns > 0 ? columns : fitting, 1, count);
    const Vec2 extent = Vec2(perRow, (count + perRow - 1) / perRow) * pitch - spacing;
    const Vec2 first = Gather(extent, room, align) + (extent - cell) * Vec2(-0.5f, 0.5f);
    for (int i = 0; i < count; ++i) {
        cells[i].size = cell;
        cells[i].center = first + Vec2(i % perRow, -(i / perRow)) * pitch;
    }
    return extent;
}

}  // namespace platform::ui

// Components that place an object's active children, in sibling order.
#pragma once

#include <span>

#include "platform/ui/rect.h"

namespace platform::ui {

class Layout : public Widget {
public:
    struct Cell {
        Vec2 size{0};
        float grow = 0;
        Vec2 center{0};
    };

    Edges padding;
    Anchor align;  // where the children gather

    // Places the cells about the middle of `room`, and returns the size that they take together.
    virtual Vec2 Arrange(std::span<Cell> cells, Vec2 room) const = 0;

private:
    void Join(Widgets& widgets) override { widgets.layout = this; }
};
BOOST_DESCRIBE_STRUCT(Layout, (), (padding, align))

// Left to right.
class Row : public Layout {
public:
    float spacing = 0;

    Vec2 Arrange(std::span<Cell> cells, Vec2 room) const override;
};
BOOST_DESCRIBE_STRUCT(Row, (Layout), (spacing))

// Top to bottom.
class Column : public Layout {
public:
    float spacing = 0;

    Vec2 Arrange(std::span<Cell> cells, Vec2 room) const override;
};
BOOST_DESCRIBE_STRUCT(Column, (Layout), (spacing))

// Rows of equal cells.
class Grid : public Layout {
public:
    Vec2 cell{200};
    Vec2 spacing{0};
    int columns = 0;  // 0 for as many as fit

    Vec2 Arrange(std::span<Cell> cells, Vec2 room) const override;
};
BOOST_DESCRIBE_STRUCT(Grid, (Layout), (cell, spacing, columns))

}  // namespace platform::ui

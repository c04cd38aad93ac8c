// Text that wraps and shrinks to fit its rectangle, and ends in an ellipsis when even that is not enough.
#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "platform/ui/graphics.h"

namespace platform::ui {

struct TextBlock;

// Display is for digits and fixed ASCII; what it lacks is set in Body.
BOOST_DEFINE_ENUM_CLASS(Font, Body, Display)

class Text : public Graphic {
public:
    std::string text;
    float size = 48;
    float minSize = 0;  // how far it may shrink; 0 for half the size
    Font font = Font::Body;
    Anchor align;
    Edges padding;
    bool wrap = true;
    bool markup = false;  // takes <color=#RRGGBB>, <size=40>, <size=80%> and <br>
    // In sizes. Left out, it is a tenth for a light text and none for a dark one.
    std::optional<float> outline;
    Color outlineColor = kInk;
    bool caret = false;  // it is being typed: its end stays in view

    // The text without its markup.
    std::string Shown() const;
    float OutlineWidth() const;
    // What it needs at full size when lines may be `width` long.
    Vec2 Measure(float width) const;
    const TextBlock& Typeset(Vec2 area) const;

private:
    struct Cached;

    void Join(Widgets& widgets) override { widgets.text = this; }
    const TextBlock& Typeset(Vec2 area, float least, std::shared_ptr<Cached>& cache) const;

    mutable std::shared_ptr<Cached> measured;
    mutable std::shared_ptr<Cached> fitted;
};
BOOST_DESCRIBE_STRUCT(Text, (Graphic), (text, size, minSize, font, align, padding, wrap, markup, outline, outlineColor))

// Makes what a player typed safe to join into a text with markup.
std::string EscapeMarkup(std::string_view typed);

}  // namespace platform::ui

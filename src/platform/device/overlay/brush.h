// Gathers clipped, shaded quads and draws them in as few calls as it can.
#pragma once

#include <functional>
#include <vector>

#include "platform/device/overlay/atlas.h"
#include "platform/ui/placement.h"

namespace platform::device {

// A colour that runs from the bottom of something to its top.
struct Shade {
    Shade(Color color) : bottom(color), top(color) {}
    Shade(Color bottom, Color top) : bottom(bottom), top(top) {}

    // What falls on `part` when it is spread over `whole`.
    Shade Over(const Area& whole, const Area& part) const;

    Color bottom;
    Color top;
};

// Clipping is done to the quads, not by OpenGL, so masks may be turned or rounded and never break a batch.
class Brush {
public:
    // Where quads go, and what is done to their colours.
    ui::Affine toCanvas;
    float alpha = 1;
    bool greyed = false;

    Brush();

    void Begin(const Mat4& canvasToClip);
    void Flush();

    // Keeps what lies to the left of the line from `from` to `to`, until Unclip goes back to an earlier ClipCount.
    void Clip(Vec2 from, Vec2 to);
    void Clip(const Area& area, float radius = 0);
    std::size_t ClipCount() const { return clips.size(); }
    void Unclip(std::size_t count) { clips.resize(count); }
    bool IsClippedAway(const Area& area) const;

    // It is good until the next call.
    const Sprite& Find(const SpriteKey& key, const std::function<Bitmap()>& make);
    const Sprite* Cached(const SpriteKey& key) const { return atlas.Find(key); }
    // Draws `draw` once into a sprite `size` texels large, as quads on canvas units that are its texels from its
    // bottom left, with no clips and nothing faded. Null when it is larger than the atlas takes.
    const Sprite* Render(const SpriteKey& key, Pixels size, const std::function<void()>& draw);

    void Fill(const Area& area, const Shade& shade);
    // From the atlas.
    void Stamp(const Area& area, const Area& uv, const Shade& shade) { Quad(area, uv, shade, atlas.Texture()); }
    // The eight outer cells of the grid whose lines pass through `stops`.
    void StampFrame(const std::array<Vec2, 4>& stops, const std::array<Vec2, 4>& uvs, const Shade& shade);
    void Quad(const Area& area, const Area& uv, const Shade& shade, unsigned texture);

private:
    struct Vertex {
        Vec2 position;
        Vec2 uv;
        Vec4 color;
    };
    struct Batch {
        unsigned texture;  // 0 for none
        int indexCount;
    };

    Vec4 Premultiplied(Color color) const;
    void CutPolygon(Vec3 clip);
    void AddPolygon(unsigned texture);

    gl::Program plainProgram;
    gl::Program picturedProgram;
    gl::VertexArray vertexArray;
    gl::Buffer vertexBuffer;
    gl::Buffer indexBuffer;
    gl::Framebuffer atlasTarget;
    Atlas atlas;

    Mat4 toClip{1};
    bool rendering = false;
    bool spoiled = false;     // the atlas was emptied under a sprite being drawn
    std::vector<Vec3> clips;  // a point (x, y) is kept where its dot product with (x, y, 1) is not negative
    std::vector<Vertex> polygon;
    std::vector<Vertex> scratch;
    std::vector<Vertex> vertices;
    std::vector<std::uint32_t> indices;
    std::vector<Batch> batches;
};

}  // namespace platform::device

// Owners of OpenGL objects. They need the window's context, so they must end before the window does.
#pragma once

#include <string_view>
#include <utility>

#include "platform/engine/math.h"

namespace platform::device {

using Pixels = glm::ivec2;

namespace gl {

enum class Kind { Buffer, VertexArray, Texture, Framebuffer, Renderbuffer, Program };

unsigned Create(Kind kind);
void Delete(Kind kind, unsigned id);

template <Kind kKind>
class Handle {
public:
    Handle() : id(Create(kKind)) {}
    Handle(Handle&& other) noexcept : id(std::exchange(other.id, 0)) {}
    Handle& operator=(Handle&& other) noexcept {
        std::swap(id, other.id);
        return *this;
    }
    ~Handle() { Delete(kKind, id); }

    operator unsigned() const { return id; }

private:
    unsigned id;
};

using Buffer = Handle<Kind::Buffer>;
using VertexArray = Handle<Kind::VertexArray>;
using Texture = Handle<Kind::Texture>;
using Framebuffer = Handle<Kind::Framebuffer>;
using Renderbuffer = Handle<Kind::Renderbuffer>;

// An RGBA texture that is filtered linearly and clamped. It is left bound. `rgba` may be null.
Texture MakeTexture(Pixels size, const void* rgba);

// Feeds an attribute of the bound vertex array from the bound array buffer.
void FloatAttribute(int index, int floats, std::size_t stride, std::size_t offset);

class Program {
public:
    // Builds the asset "shaders/<name>.glsl" twice, with VERTEX and then FRAGMENT defined. The version and the
    // precision are put before it, and then `defines`. Throws with the compiler's words.
    explicit Program(std::string_view name, std::string_view defines = {});

    void Use() const;
    // For the program in use. A uniform that it lacks is ignored.
    void Set(const char* uniform, int value) const;
    void Set(const char* uniform, float value) const;
    void Set(const char* uniform, Vec2 value) const;
    void Set(const char* uniform, Vec3 value) const;
    void Set(const char* uniform, Vec4 value) const;
    void Set(const char* uniform, const Mat4& value) const;

private:
    Handle<Kind::Program> id;
};

// A texture with a depth buffer, to draw into.
class RenderTarget {
public:
    // `keepsDepth` makes its depth a texture too, which Resolve fills.
    RenderTarget(Pixels size, int samples, bool keepsDepth = false);

    Pixels Size() const { return size; }
    // Also sets the viewport.
    void Bind() const;
    // Brings what was drawn into the picture, a texture whose first row is the bottom one.
    void Resolve() const;
    unsigned Picture() const { return texture; }
    // What the depth buffer held, from 0 at the near plane to 1 at the far one; 0 when it does not keep depth.
    unsigned DepthPicture() const { return keepsDepth ? static_cast<unsigned>(depthTexture) : 0; }
    bool KeepsDepth() const { return keepsDepth; }
    void CopyToWindow() const;

private:
    Pixels size;
    bool multisampled;
    bool keepsDepth;
    Texture texture;
    Texture depthTexture;
    Framebuffer drawn, resolved;
    Renderbuffer samplesBuffer, depthBuffer;
};

}  // namespace gl
}  // namespace platform::device

/*
 * Wraps OpenGL ES 3 objects: their creation and deletion by kind, textures, shader programs and
 * off-screen targets. The calls need a current context, and many leave their object bound, so
 * callers cannot count on earlier bindings. A Program is compiled and linked by its constructor,
 * then chosen with Use before its uniforms are set. A RenderTarget is bound, drawn into and
 * resolved, after which its texture holds the picture.
 */
#include "platform/device/gl.h"

#include <GLES3/gl3.h>
#include <fmt/format.h>

#include "platform/engine/assets.h"

namespace platform::device::gl {
namespace {

// Gives each kind of object the same pair of calls. OpenGL makes programs singly and by return
// value, so lambdas bring them into this shape and ignore the count, which is 1 in both callers.
struct Family {
    void (*create)(GLsizei, GLuint*);
    void (*destroy)(GLsizei, const GLuint*);
};

// In the order of Kind.
constexpr Family kFamilies[] = {
    {glGenBuffers, glDeleteBuffers},
    {glGenVertexArrays, glDeleteVertexArrays},
    {glGenTextures, glDeleteTextures},
    {glGenFramebuffers, glDeleteFramebuffers},
    {glGenRenderbuffers, glDeleteRenderbuffers},
    {[](GLsizei, GLuint* id) { *id = glCreateProgram(); }, [](GLsizei, const GLuint* id) { glDeleteProgram(*id); }},
};

std::string LogOf(GLuint id, void (*read)(GLuint, GLsizei, GLsizei*, GLchar*)) {
    // Starts empty, so there is a valid string even if nothing is written. Longer logs are cut at
    // 1023 characters.
    char text[1024] = "";
    read(id, sizeof text, nullptr, text);
    return text;
}

// Answers with the compiler's remarks.
std::string AttachShader(GLuint program, GLenum type, const std::string& source) {
    const GLuint shader = glCreateShader(type);
    const char* text = source.c_str();
    glShaderSource(shader, 1, &text, nullptr);
    // Failure is not tested here: a shader that did not compile makes the link fail, and Program
    // then throws with these remarks.
    glCompileShader(shader);
    std::string remarks = LogOf(shader, glGetShaderInfoLog);
    glAttachShader(program, shader);
    // Only marks the shader while it is attached; it goes when the program does.
    glDeleteShader(shader);
    return remarks;
}

// Attaches to whichever framebuffer is bound at the time, so the caller must bind the right one
// first. Zero samples gives plain storage.
void AttachStorage(GLuint buffer, GLenum attachment, GLenum format, Pixels size, int samples) {
    glBindRenderbuffer(GL_RENDERBUFFER, buffer);
    glRenderbufferStorageMultisample(GL_RENDERBUFFER, samples, format, size.x, size.y);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, attachment, GL_RENDERBUFFER, buffer);
}

// Both rectangles are the same, as resolving multisampled buffers requires, and GL_NEAREST is the
// one filter allowed for depth. Afterwards the framebuffer bindings are those of the copy.
void Blit(GLuint from, GLuint to, Pixels size, GLbitfield buffers = GL_COLOR_BUFFER_BIT) {
    glBindFramebuffer(GL_READ_FRAMEBUFFER, from);
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, to);
    glBlitFramebuffer(0, 0, size.x, size.y, 0, 0, size.x, size.y, buffers, GL_NEAREST);
}

}  // namespace

unsigned Create(Kind kind) {
    GLuint id = 0;
    kFamilies[static_cast<int>(kind)].create(1, &id);
    return id;
}

void Delete(Kind kind, unsigned id) {
    // An id of 0 means no object, and makes no GL call.
    if (id != 0) kFamilies[static_cast<int>(kind)].destroy(1, &id);
}

// With null pixels the storage is made but its content is undefined. The minifying filter has to
// be set, because the default expects mipmaps and the texture would be incomplete without them.
Texture MakeTexture(Pixels size, const void* rgba) {
    Texture texture;
    glBindTexture(GL_TEXTURE_2D, texture);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, size.x, size.y, 0, GL_RGBA, GL_UNSIGNED_BYTE, rgba);
    for (GLenum filter : {GL_TEXTURE_MIN_FILTER, GL_TEXTURE_MAG_FILTER})
        glTexParameteri(GL_TEXTURE_2D, filter, GL_LINEAR);
    for (GLenum wrap : {GL_TEXTURE_WRAP_S, GL_TEXTURE_WRAP_T}) glTexParameteri(GL_TEXTURE_2D, wrap, GL_CLAMP_TO_EDGE);
    return texture;
}

// Records into the bound vertex array, reading from the bound array buffer. Stride and offset are
// in bytes: two floats that follow a three-float position have offset 12.
void FloatAttribute(int index, int floats, std::size_t stride, std::size_t offset) {
    glEnableVertexAttribArray(index);
    glVertexAttribPointer(index, floats, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<const void*>(offset));
}

Program::Program(std::string_view name, std::string_view defines) {
    const std::string file = fmt::format("shaders/{}.glsl", name);
    const std::string body = Assets::Instance().Read(file);
    std::string remarks;
    for (const auto& [type, stage] : {std::pair{GL_VERTEX_SHADER, "VERTEX"}, {GL_FRAGMENT_SHADER, "FRAGMENT"}}) {
        remarks += AttachShader(
            id, type,
            fmt::format("#version 300 es\nprecision highp float;\n#define {}\n{}\n#line 1\n{}", stage, defines, body));
    }
    glLinkProgram(id);
    GLint linked = GL_FALSE;
    glGetProgramiv(id, GL_LINK_STATUS, &linked);
    if (!linked) throw std::runtime_error(fmt::format("{}: {}{}", file, remarks, LogOf(id, glGetProgramInfoLog)));
}

void Program::Use() const {
    glUseProgram(id);
}

// The location is looked up in this program, but glUniform writes to the one in use, so Use must
// come first. This holds for all overloads. A name the program lacks gives location -1, which GL
// ignores silently.
void Program::Set(const char* uniform, int value) const {
    glUniform1i(glGetUniformLocation(id, uniform), value);
}

void Program::Set(const char* uniform, float value) const {
    glUniform1f(glGetUniformLocation(id, uniform), value);
}

void Program::Set(const char* uniform, Vec2 value) const {
    glUniform2fv(glGetUniformLocation(id, uniform), 1, &value.x);
}

void Program::Set(const char* uniform, Vec3 value) const {
    glUniform3fv(glGetUniformLocation(id, uniform), 1, &value.x);
}

void Program::Set(const char* uniform, Vec4 value) const {
    glUniform4fv(glGetUniformLocation(id, uniform), 1, &value.x);
}

void Program::Set(const char* uniform, const Mat4& value) const {
    // Sent without transposing, so GL takes the sixteen floats from value[0] on as columns.
    glUniformMatrix4fv(glGetUniformLocation(id, uniform), 1, GL_FALSE, &value[0].x);
}

// Without multisampling, the framebuffer resolved is drawn into directly. With it, drawing goes to
// renderbuffers on drawn, and resolved receives the result.
RenderTarget::RenderTarget(Pixels size, int samples, bool keepsDepth)
    : size(size), multisampled(samples > 1), keepsDepth(keepsDepth), texture(MakeTexture(size, nullptr)) {
    glBindFramebuffer(GL_FRAMEBUFFER, resolved);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, texture, 0);
    if (keepsDepth) {
        // Depth is read texel by texel: mixing two depths would place a pixel between two things.
        glBindTexture(GL_TEXTURE_2D, depthTexture);
        glTexImage2D(GL_TEXTURE_2D, 0, GL_DEPTH_COMPONENT24, size.x, size.y, 0, GL_DEPTH_COMPONENT, GL_UNSIGNED_INT,
                     nullptr);
        for (GLenum filter : {GL_TEXTURE_MIN_FILTER, GL_TEXTURE_MAG_FILTER})
            glTexParameteri(GL_TEXTURE_2D, filter, GL_NEAREST);
        for (GLenum wrap : {GL_TEXTURE_WRAP_S, GL_TEXTURE_WRAP_T})
            glTexParameteri(GL_TEXTURE_2D, wrap, GL_CLAMP_TO_EDGE);
        glFramebufferTexture2D(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_TEXTURE_2D, depthTexture, 0);
    }
    if (multisampled) {
        glBindFramebuffer(GL_FRAMEBUFFER, drawn);
        AttachStorage(samplesBuffer, GL_COLOR_ATTACHMENT0, GL_RGBA8, size, samples);
    }
    // The framebuffer to be drawn into is still bound here. Four samples with kept depth need this
    // buffer besides the depth texture; one sample with kept depth uses the texture alone. Both
    // have the same depth format, without which Resolve could not copy depth.
    if (multisampled || !keepsDepth) {
        AttachStorage(depthBuffer, GL_DEPTH_ATTACHMENT, GL_DEPTH_COMPONENT24, size, multisampled ? samples : 0);
    }
}

void RenderTarget::Bind() const {
    glBindFramebuffer(GL_FRAMEBUFFER, multisampled ? drawn : resolved);
    glViewport(0, 0, size.x, size.y);
}

// Must follow the drawing and precede reading the textures. Without multisampling they already
// hold the picture, and nothing is done.
void RenderTarget::Resolve() const {
    if (multisampled)
        Blit(drawn, resolved, size, keepsDepth ? GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT : GL_COLOR_BUFFER_BIT);
}

void RenderTarget::CopyToWindow() const {
    // Samples can be resolved only into the same format, and the window's may differ.
    Resolve();
    // Framebuffer 0 is the window's. Pixels are copied one to one from the lower left corner,
    // without scaling.
    Blit(resolved, 0, size);
}

}  // namespace platform::device::gl

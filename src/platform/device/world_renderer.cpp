#include "platform/device/world_renderer.h"

#include <GLES3/gl3.h>

#include "platform/device/window.h"
#include "platform/device/world/effect_painter.h"
#include "platform/device/world/particles.h"
#include "platform/device/world/piece_painter.h"
#include "platform/device/world/shape_gatherer.h"
#include "platform/device/world/sky_painter.h"
#include "platform/device/world/stretch_painter.h"
#include "platform/device/world/stroke_painter.h"
#include "platform/engine/time.h"

namespace platform::device {
namespace {

struct Finish {
    int samples;
    float scale;  // of the window's side, at which the world is drawn before it is stretched over the window
    int shadowMapSide;
    float pixelError;  // how far an outline may stray from the true curve
    int triangles;     // beyond these in view, the meshes coarsen
};
// Without a GPU each triangle costs its setup and the ragged blocks of pixels along its edges, which are shaded whole,
// and the shaded pixels cost the most. Drawn at 0.7 of the side, the world has half of them; the filtered stretch over
// the window costs about what 0.8 would save, so the frame is an eighth cheaper at 0.7 and no cheaper at 0.8. The
// screens on top stay sharp, being drawn on the window itself.
constexpr Finish kLow{.samples = 1, .scale = 0.7f, .shadowMapSide = 512, .pixelError = 0.6f, .triangles = 34'000};
constexpr Finish kHigh{.samples = 4, .scale = 1, .shadowMapSide = 2048, .pixelError = 0.2f, .triangles = 1'000'000};

constexpr Color kBackdrop = Color::Hex(0x2B2160);

struct PanelPicture {
    std::optional<gl::RenderTarget> target;
    bool kept = false;
};

void Clear(Color color) {
    glDepthMask(GL_TRUE);
    glClearColor(color.r, color.g, color.b, color.a);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
}

using Area = std::pair<Pixels, Pixels>;  // in pixels, from the bottom left corner to past the top right one

// The pixels of a picture drawn at `scale` of the window that, stretched over it, are seen within that part alone:
// each pixel of the window mixes the two nearest of the picture along each axis.
std::optional<Area> Within(const Area& part, Vec2 scale) {
    const Pixels from = glm::ceil(Vec2(part.first) * scale + 0.5f);
    const Pixels to = glm::floor(Vec2(part.second) * scale - 0.5f);
    if (to.x <= from.x || to.y <= from.y) return std::nullopt;
    return Area(from, to);
}

// True when the target is a new one.
bool FitTarget(std::optional<gl::RenderTarget>& target, Pixels size, int samples, bool keepsDepth = false) {
    if (target && target->Size() == size && target->KeepsDepth() == keepsDepth) return false;
    target.emplace(size, samples, keepsDepth);
    return true;
}

// The camera's pass over its picture, when it has one that is running.
const ImageEffect* EffectOf(const Camera& camera) {
    const Ref<ImageEffect> effect = camera.Self().GetComponent<ImageEffect>();
    return effect && effect->IsEnabled() && !effect->shader.empty() ? &*effect : nullptr;
}

}  // namespace

class WorldRenderer::Passes {
public:
    Passes(Quality quality, std::function<void(const WorldView&)> drawInWorld)
        : finish(quality == Quality::High ? kHigh : kLow),
          drawInWorld(std::move(drawInWorld)),
          painter(quality, stats) {}

    void Advance() {
        looks.Advance(Time::Delta());
        particles.Advance(Time::Delta());
        strokes.Advance();
    }

    void BeginFrame() {
        KeepWithinBudget();
        stats = {};
        looks.Forget();
        covered.clear();
    }

    void CoverWindow(Pixels from, Pixels to) { covered.emplace_back(from, to); }

    void DrawToWindow(const Window& window) {
        const Ref<Camera> camera = Camera::Main();
        if (!camera) {
            window.Bind();
            Clear(kBackdrop);
            return;
        }
        const Pixels size = window.Size();
        const ImageEffect* effect = EffectOf(*camera);
        FitTarget(windowTarget, glm::max(Pixels(glm::round(Vec2(size) * finish.scale)), 1), finish.samples,
                  effect && camera->depthTexture);
        const Pixels drawn = windowTarget->Size();
        const float aspect = static_cast<float>(size.x) / size.y;
        // The window's shape, not the rounded one of the picture, so that it meets the camera's sums.
        const View view(*camera, drawn, aspect);
        const bool stretched = drawn != size;
        if (stretched) {
            // Rounded to whole pixels, the two sides' scales differ a little.
            const Vec2 scale = Vec2(drawn) / Vec2(size);
            coveredInTarget.clear();
            for (const Area& part : covered) {
                if (const std::optional<Area> within = Within(part, scale)) coveredInTarget.push_back(*within);
            }
        }
        Draw(view, WindowLeeway(), [&] { windowTarget->Bind(); }, stretched ? coveredInTarget : covered);
        if (effect) {
            // The effect's one quad also stretches the picture over the window.
            windowTarget->Resolve();
            window.Bind();
            effects.Paint(*effect, *camera, aspect, windowTarget->Picture(), windowTarget->DepthPicture());
        } else if (!stretched) {
            windowTarget->CopyToWindow();
        } else {
            window.Bind();
            stretch.Paint(windowTarget->Picture());
        }
    }

    unsigned DrawToTexture(const Camera& camera, Pixels size) {
        auto& [target, kept] = camera.DrawState<PanelPicture>();
        // What is drawn only once can afford the best finish.
        const Finish& used = camera.still ? kHigh : finish;
        size = glm::max(size, 1);
        if (FitTarget(target, size, used.samples) || !kept) {
            Draw(View(camera, size), {used.pixelError, used.pixelError}, [&] { target->Bind(); });
            target->Resolve();
        }
        // A stage inside a panel that is still popping up is too small to be seen properly.
        kept = camera.still && camera.Self().Scale().y > 0.25f;
        return target->Picture();
    }

    RenderStats stats;

private:
    // Past the budget, the detail drops at once by as much as the scenery needs, so that a new view costs no run of
    // heavy frames; it comes back slowly, and the gap between the two limits keeps it from flickering.
    void KeepWithinBudget() {
        constexpr float kStep = 1.05f;
        constexpr float kCoarsest = 8;
        const float share = static_cast<float>(stats.triangles) / static_cast<float>(finish.triangles);
        if (share > 1) coarseness = std::min(coarseness * std::max(share, kStep), kCoarsest);
        if (share < 0.75f) coarseness = std::max(coarseness / kStep, 1.f);
    }

    // The scenery gives up its detail faster than the characters, which are what people look at.
    DrawList::Leeway WindowLeeway() const {
        return {.loose = finish.pixelError * std::sqrt(coarseness), .batched = finish.pixelError * coarseness};
    }

    void Draw(const View& view, DrawList::Leeway leeway, const std::function<void()>& bindTarget,
              std::span<const Area> hidden = {}) {
        const std::optional<ShadowBox> shadows = shadowMap.Fit(view);
        list.Begin(view, shadows, leeway);
        shapes.Gather(view, list);
        particles.Gather(view, list);
        list.Sort();

        glDisable(GL_SCISSOR_TEST);
        glDisable(GL_BLEND);
        glEnable(GL_DEPTH_TEST);
        glEnable(GL_CULL_FACE);
        glDepthFunc(GL_LEQUAL);
        if (shadows) DrawShadows(*shadows);

        bindTarget();
        Clear({0, 0, 0, 0});
        Hide(hidden);
        Paint(Blend::Opaque, view, shadows);
        glDisable(GL_CULL_FACE);
        glDepthMask(GL_FALSE);
        if (view.hasSky) sky.Paint(view);
        DrawSeeThrough(view, shadows);
        drawInWorld(view);
    }

    // Nearer than anything in the world, so that all fails the depth test there before it is shaded.
    static void Hide(std::span<const Area> parts) {
        if (parts.empty()) return;
        glEnable(GL_SCISSOR_TEST);
        glClearDepthf(0);
        for (const auto& [from, to] : parts) {
            glScissor(from.x, from.y, to.x - from.x, to.y - from.y);
            glClear(GL_DEPTH_BUFFER_BIT);
        }
        glClearDepthf(1);
        glDisable(GL_SCISSOR_TEST);
    }

    // The far sides cast, so that no lit surface can shadow itself.
    void DrawShadows(const ShadowBox& box) {
        shadowMap.Begin();
        glCullFace(GL_FRONT);
        stats.shadowTriangles += painter.PaintDepth(list.Casters(), box.viewProjection);
        glCullFace(GL_BACK);
    }

    void DrawSeeThrough(const View& view, const std::optional<ShadowBox>& shadows) {
        glEnable(GL_BLEND);
        glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
        strokes.PaintBlobs(view);

        glEnable(GL_CULL_FACE);
        glDepthMask(GL_TRUE);
        glColorMask(GL_FALSE, GL_FALSE, GL_FALSE, GL_FALSE);
        painter.PaintDepth(list.Visible(Blend::Faded), view.viewProjection);
        glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
        glDepthMask(GL_FALSE);
        Paint(Blend::Faded, view, shadows);
        Paint(Blend::Glassy, view, shadows);

        glDisable(GL_CULL_FACE);
        strokes.PaintRibbons(view);
    }

    void Paint(Blend blend, const View& view, const std::optional<ShadowBox>& shadows) {
        stats.triangles += painter.Paint(list.Visible(blend), view, shadows, shadowMap);
    }

    const Finish& finish;
    std::function<void(const WorldView&)> drawInWorld;
    float coarseness = 1;

    MeshLibrary meshes;
    Looks looks;
    ShapeGatherer shapes{meshes, looks};
    Particles particles{meshes, looks};
    DrawList list;

    ShadowMap shadowMap{finish.shadowMapSide};
    PiecePainter painter;
    SkyPainter sky;
    StrokePainter strokes{looks};
    StretchPainter stretch;
    EffectPainter effects;
    std::optional<gl::RenderTarget> windowTarget;
    std::vector<Area> covered;
    std::vector<Area> coveredInTarget;
};

WorldRenderer::WorldRenderer(Quality quality, std::function<void(const WorldView&)> drawInWorld)
    : passes(std::make_unique<Passes>(quality, std::move(drawInWorld))) {}

WorldRenderer::~WorldRenderer() = default;

void WorldRenderer::Advance() {
    passes->Advance();
}

void WorldRenderer::BeginFrame() {
    passes->BeginFrame();
}

void WorldRenderer::CoverWindow(Pixels from, Pixels to) {
    passes->CoverWindow(from, to);
}

void WorldRenderer::DrawToWindow(const Window& window) {
    passes->DrawToWindow(window);
}

unsigned WorldRenderer::DrawToTexture(const Camera& camera, Pixels size) {
    return passes->DrawToTexture(camera, size);
}

const RenderStats& WorldRenderer::Stats() const {
    return passes->stats;
}

}  // namespace platform::device

/*
 * Turns shapes into pieces and adds them to the draw list. A shape that stands alone, or whose
 * look comes from a material, is rebuilt by PieceOf in each frame; the rest of a batch is prepared
 * by Bake and reused until the batch's pose or members change. PieceOf settles mesh, place, colour
 * and blend, and leaves pictures, gauges and stripes to AddPattern. A new picture becomes a
 * texture on the way, so Gather needs a current OpenGL context.
 */
#include "platform/device/world/shape_gatherer.h"

#include <GLES3/gl3.h>
#include <glm/gtc/constants.hpp>

#include "platform/device/overlay/pictures.h"
#include "platform/engine/runtime.h"

namespace platform::device {
namespace {

constexpr int kPictureSide = 256;

gl::Texture LoadPicture(const std::string& path) {
    const Pictures::Picture picture = Pictures().Find(path);
    const Bitmap bitmap = picture.size.x > 0 ? Pictures::Rasterise(picture, kPictureSide) : Bitmap(Pixels(1));
    gl::Texture texture = gl::MakeTexture(bitmap.size, bitmap.texels.data());
    glGenerateMipmap(GL_TEXTURE_2D);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR_MIPMAP_NEAREST);
    return texture;
}

// From a mesh's own space to -1 to 1 across its bounds.
Vec3 BoundsScale(const Mesh& mesh) {
    // The lower limit keeps the scale finite across a form without thickness, such as a plane.
    return 1.f / glm::max(mesh.HalfSize(), 1e-4f);
}

void AddPicture(const Shape& shape, const Material* material, Piece& piece) {
    const bool fromAbove = shape.form == Form::Plane || shape.form == Form::Disc;
    const Vec3 across = BoundsScale(*piece.mesh) / 2.f;
    const Vec2 scale = material ? material->pictureScale : Vec2(1);
    const Vec2 offset = material ? material->pictureOffset : Vec2(0);
    const Vec2 slope = (fromAbove ? Vec2(across.x, across.z) : Vec2(-across.x, across.y)) * scale;
    piece.pattern = Pattern::Picture;
    // Seen from above with scale 1 and no offset, a form 4 wide and centred on 0 has slope 0.25
    // and shift 0.5, which take -2 to 0 and 2 to 1.
    piece.instance.pattern = {slope, offset + scale / 2.f - slope * Vec2(piece.mesh->Centre())};
    piece.instance.finish.z = fromAbove;
}

// They slide round the wedges, or else along the last axis that has any.
void AddStripes(const Shape& shape, Vec3 meshScale, float slid, Piece& piece) {
    int axes = 0;
    float slidingWidth = 0;
    for (int axis = 0; axis < 3; ++axis) {
        if (shape.bands[axis] == 0) continue;
        // From mesh positions to band numbers: a scale of 2 with bands 0.5 wide gives 4 bands per
        // unit of the mesh. An axis without bands keeps 0.
        piece.instance.pattern[axis] = meshScale[axis] / shape.bands[axis];
        slidingWidth = shape.bands[axis];
        ++axes;
    }
    piece.pattern = axes > 1 ? Pattern::Checks : Pattern::Stripes;
    if (shape.wedges > 0) {
        piece.pattern = Pattern::Wedges;
        piece.instance.finish.z = static_cast<float>(shape.wedges);
        slidingWidth = glm::pi<float>() * shape.size.x / shape.wedges;
    }
    // Two colours repeat after two widths, so the remainder is enough: 5 units at a width of 2
    // make 2.5, hence 0.5. The caller has checked that there are wedges or bands to take a width
    // from.
    piece.instance.pattern.w = std::fmod(slid / slidingWidth, 2.f);
}

}  // namespace

struct ShapeGatherer::Baked {
    std::optional<std::pair<std::uint32_t, unsigned>> version;  // of the pose and of the members
    std::vector<Piece> pieces;
    // Pieces hold bare pointers to their meshes; these shares keep the meshes alive.
    std::vector<std::shared_ptr<Mesh>> meshes;
    std::vector<const Shape*> changing;  // have a material, so they cannot be prepared
    Vec3 centre{0};
    float radius = 0;
};

void ShapeGatherer::Gather(const View& view, DrawList& list) {
    for (const Shape& shape : Service<Roster<Shape>>().All()) {
        if (shape.OnStage() == view.stage) GatherLoose(shape, list);
    }
    for (const Batch& batch : Service<Roster<Batch>>().All()) {
        if (batch.OnStage() == view.stage) GatherBatch(batch, list);
    }
}

void ShapeGatherer::GatherLoose(const Shape& shape, DrawList& list) {
    const Look& look = looks.Of(shape);
    if (look.IsVisible()) list.AddLoose(PieceOf(shape, look));
}

void ShapeGatherer::GatherBatch(const Batch& batch, DrawList& list) {
    // A material's look may change from frame to frame, so nothing is prepared under one.
    if (batch.UsedMaterial()) {
        for (const Shape& shape : batch.shapes.All()) GatherLoose(shape, list);
        return;
    }
    Baked& baked = batch.DrawState<Baked>();
    const std::pair version(batch.Self().PoseVersion(), batch.shapes.Changes());
    // A new batch has no version yet, which differs from any real one, so the first visit bakes.
    if (std::exchange(baked.version, version) != version) Bake(batch, baked);

    // These come before the bounds test, since Bake leaves them out of the bounds.
    for (const Shape* shape : baked.changing) GatherLoose(*shape, list);
    if (!list.Wants(baked.centre, baked.radius)) return;
    for (const Piece& piece : baked.pieces) list.AddBatched(piece);
}

void ShapeGatherer::Bake(const Batch& batch, Baked& baked) {
    baked.pieces.clear();
    baked.meshes.clear();
    baked.changing.clear();
    Vec3 least(std::numeric_limits<float>::max()), most = -least;
    for (const Shape& shape : batch.shapes.All()) {
        if (shape.UsedMaterial()) {
            baked.changing.push_back(&shape);
            continue;
        }
        const Piece& piece = baked.pieces.emplace_back(PieceOf(shape, {}));
        baked.meshes.push_back(MeshOf(shape).mesh);
        least = glm::min(least, piece.centre);
        most = glm::max(most, piece.centre);
    }
    baked.centre = (least + most) / 2.f;
    baked.radius = 0;
    for (const Piece& piece : baked.pieces) {
        // The sphere must hold whole pieces, not just their centres: one of radius 1 at distance 3
        // needs 4.
        baked.radius = std::max(baked.radius, glm::distance(baked.centre, piece.centre) + piece.radius);
    }
}

const ScaledMesh& ShapeGatherer::MeshOf(const Shape& shape) {
    return shape.DrawState<ScaledMesh>([&] { return meshes.Get(shape); });
}

Piece ShapeGatherer::PieceOf(const Shape& shape, const Look& look) {
    const auto& [mesh, scale] = MeshOf(shape);
    const Mat4& pose = shape.Self().WorldMatrix();
    Piece piece;
    // The mesh's scale acts on the axes only; the offset goes through the unscaled pose.
    piece.Place(*mesh, {pose[0] * scale.x, pose[1] * scale.y, pose[2] * scale.z, pose * Vec4(shape.offset, 1)});
    piece.layer = shape.Self().layer;
    piece.instance.color = look.Paint(shape.color);
    piece.instance.finish = {shape.gloss, shape.unlit, 0, 0};
    // Reads the mesh that Place has set and writes into finish, so it comes after both.
    AddPattern(shape, look, piece);

    const bool twoColored = piece.pattern != Pattern::Plain && piece.pattern != Pattern::Picture;
    // The shape's own transparency goes before the material's: a shape with alpha 0.5 is Glassy,
    // while an opaque one under a tint of 0.5 is Faded.
    if (shape.color.a < 1 || (twoColored && shape.color2.a < 1)) {
        piece.blend = Blend::Glassy;
    } else if (piece.instance.color.a < 1) {
        piece.blend = Blend::Faded;
    }
    piece.castsShadow = shape.shadow && piece.blend == Blend::Opaque;
    return piece;
}

void ShapeGatherer::AddPattern(const Shape& shape, const Look& look, Piece& piece) {
    const Material* material = look.nearest;
    const std::string& picture = material && !material->picture.empty() ? material->picture : shape.picture;
    piece.instance.color2 = shape.color2.ToVec4() * look.tint;
    // A picture rules out a gauge, and a gauge rules out wedges and bands.
    if (!picture.empty()) {
        piece.picture = PictureOf(picture);
        AddPicture(shape, material, piece);
    } else if (shape.gauge != Gauge::None) {
        piece.pattern = Pattern::Gauge;
        piece.instance.pattern = {BoundsScale(*piece.mesh), look.percent};
        piece.instance.finish.z = static_cast<float>(shape.gauge);
    } else if (shape.wedges > 0 || shape.bands != Vec3(0)) {
        AddStripes(shape, MeshOf(shape).scale, look.slid, piece);
    }
}

unsigned ShapeGatherer::PictureOf(const std::string& path) {
    auto found = pictures.find(path);
    if (found == pictures.end()) found = pictures.emplace(path, LoadPicture(path)).first;
    return found->second;
}

}  // namespace platform::device

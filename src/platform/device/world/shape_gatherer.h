// Turns the device's shapes into pieces.
#pragma once

#include <map>
#include <string>

#include "platform/device/world/draw_list.h"
#include "platform/device/world/looks.h"
#include "platform/engine/visuals/shape.h"

namespace platform::device {

class ShapeGatherer {
public:
    // Both are held by reference and must outlive the gatherer.
    ShapeGatherer(MeshLibrary& meshes, Looks& looks) : meshes(meshes), looks(looks) {}

    void Gather(const View& view, DrawList& list);

private:
    // What is prepared for one batch, kept as that batch's draw state.
    struct Baked;

    void GatherLoose(const Shape& shape, DrawList& list);
    void GatherBatch(const Batch& batch, DrawList& list);
    void Bake(const Batch& batch, Baked& baked);
    const ScaledMesh& MeshOf(const Shape& shape);
    Piece PieceOf(const Shape& shape, const Look& look);
    void AddPattern(const Shape& shape, const Look& look, Piece& piece);
    unsigned PictureOf(const std::string& path);

    MeshLibrary& meshes;
    Looks& looks;
    // By path. Textures stay here as long as the gatherer does, so the numbers that PictureOf
    // gives to pieces remain valid between frames.
    std::map<std::string, gl::Texture> pictures;
};

}  // namespace platform::device

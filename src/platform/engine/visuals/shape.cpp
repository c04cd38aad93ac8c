/*
 * Turns shapes into meshes and, on enabling, lists shapes and batches for the drawing device.
 */
#include "platform/engine/visuals/shape.h"

#include "platform/engine/runtime.h"

namespace platform::engine {

void Shape::SetMesh(std::vector<Vec3> vertices, std::vector<std::uint16_t> indices) {
    form = Form::Mesh;
    path = std::move(vertices);
    triangles = std::move(indices);
    Reshape();
}

void Shape::OnEnable() {
    if (!Runtime::Current().Options().drawn) return;
    const Ref<Batch> batch = GetComponentInParent<Batch>();
    // A batched shape is in its batch's list and not in the device's roster.
    Join(batch ? batch->shapes : Service<Roster<Shape>>());
}

void Batch::OnEnable() {
    Join(Service<Roster<Batch>>());
}

}  // namespace platform::engine

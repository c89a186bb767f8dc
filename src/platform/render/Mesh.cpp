/*
 * Creates shared meshes and maps blend shape indices to names and back, with an empty string or -1
 * for a miss.
 */
#include "platform/render/Mesh.h"

namespace engine {

MeshPtr Mesh::create(std::string name, int vertexCount, std::vector<std::string> blendShapes) {
    return std::make_shared<Mesh>(std::move(name), vertexCount, std::move(blendShapes));
}

std::string Mesh::getBlendShapeName(int index) const {
    if (index < 0 || index >= blendShapeCount()) return {};
    return blendShapes_[static_cast<std::size_t>(index)];
}

int Mesh::getBlendShapeIndex(std::string_view name) const {
    for (std::size_t i = 0; i < blendShapes_.size(); ++i) {
        // With duplicate names the lowest index wins; the comparison is case-sensitive.
        if (blendShapes_[i] == name) return static_cast<int>(i);
    }
    return -1;
}

}  // namespace engine

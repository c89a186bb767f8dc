#pragma once
// Geometry assets, headless: a name, a vertex count and the names of its blend shapes. MeshFilter holds
// the mesh a renderer draws.

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/scene/Component.h"

namespace engine {

class Mesh;
using MeshPtr = std::shared_ptr<Mesh>;

class Mesh {
  public:
    static MeshPtr create(std::string name, int vertexCount = 0, std::vector<std::string> blendShapes = {});
    Mesh(std::string name, int vertexCount, std::vector<std::string> blendShapes)
        : name_(std::move(name)), vertexCount_(vertexCount), blendShapes_(std::move(blendShapes)) {}

    const std::string& name() const { return name_; }
    int vertexCount() const { return vertexCount_; }
    int blendShapeCount() const { return static_cast<int>(blendShapes_.size()); }
    // The name at an index, "" when out of range.
    std::string getBlendShapeName(int index) const;
    // The index of a name, -1 when missing.
    int getBlendShapeIndex(std::string_view name) const;

  private:
    std::string name_;
    int vertexCount_ = 0;
    std::vector<std::string> blendShapes_;
};

class MeshFilter : public Component {
  public:
    MeshPtr sharedMesh;
};

}  // namespace engine

/*
 * Gathers the names into one string first, each renderer's name followed by its indented shapes,
 * so the whole listing comes out as a single warning.
 */
#include "menu/Test.h"

#include <string>

#include "platform/core/Log.h"
#include "platform/render/Mesh.h"
#include "platform/render/Renderer.h"

void Test::Start() {
    engine::Log::warning("hello");
    std::string listing;
    for (engine::SkinnedMeshRenderer* skinned :
         gameObject().getComponentsInChildren<engine::SkinnedMeshRenderer>()) {
        listing += engine::format("{0:}\n", skinned->gameObject().name());
        const engine::MeshPtr mesh = skinned->sharedMesh();
        // A renderer without a mesh keeps its name line and lists no shapes.
        for (int i = 0; mesh && i < mesh->blendShapeCount(); ++i) {
            listing += engine::format("    {0}\n", mesh->getBlendShapeName(i));
        }
    }
    engine::Log::warning("{0}", listing);
}

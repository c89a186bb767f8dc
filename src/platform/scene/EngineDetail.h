#pragma once
// Helpers shared by the engine's own source files (Engine*.cpp); nothing outside the scene layer uses them.

#include <vector>

#include "platform/scene/GameObject.h"

namespace engine::detail {

// Clock comparisons allow for the rounding of summed frame times.
constexpr double kTimeEpsilon = 1e-9;

// Pre-order list of an object's subtree.
inline void collectSubtree(GameObject& root, std::vector<GameObject*>& out) {
    out.push_back(&root);
    const auto& children = root.transform().children();
    for (std::size_t i = 0; i < children.size(); ++i) collectSubtree(children[i]->gameObject(), out);
}

}  // namespace engine::detail

#pragma once
// The world features of an environment: the instant-death volume far below it, and by environment the
// props yard behind the start, the island's pond and the desert's cactus patch.

#include <string_view>

namespace engine {
class GameObject;
}

// `environmentPath` is the environment's template path ("Assets/DINOISLAND", ...).
void addWorldFeatures(engine::GameObject& environmentRoot, std::string_view environmentPath);

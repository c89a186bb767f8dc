/*
 * Keeps one process-wide table of 32 layer names and searches it to turn names into layer numbers
 * and bit masks.
 */
#include "platform/physics/LayerMask.h"

#include <array>

namespace engine {

namespace {
std::array<std::string, 32>& names() {
    static std::array<std::string, 32> n = [] {
        std::array<std::string, 32> a;
        a[0] = "Default";
        a[1] = "TransparentFX";
        a[2] = "Ignore Raycast";
        a[4] = "Water";
        a[5] = "UI";
        return a;
    }();
    return n;
}
}  // namespace

int LayerMask::nameToLayer(std::string_view name) {
    // Unnamed slots hold empty strings, so without this test an empty name would match the first
    // of them, 3 with the built-in names.
    if (name.empty()) return -1;
    const auto& n = names();
    for (int i = 0; i < 32; ++i) {
        if (n[static_cast<std::size_t>(i)] == name) return i;
    }
    return -1;
}

std::string LayerMask::layerToName(int layerNumber) {
    if (layerNumber < 0 || layerNumber > 31) return {};
    return names()[static_cast<std::size_t>(layerNumber)];
}

void LayerMask::setLayerName(int layerNumber, std::string name) {
    if (layerNumber < 0 || layerNumber > 31) return;
    names()[static_cast<std::size_t>(layerNumber)] = std::move(name);
}

int LayerMask::getMask(std::initializer_list<std::string_view> layerNames) {
    unsigned m = 0;
    for (std::string_view n : layerNames) {
        const int l = nameToLayer(n);
        // The -1 of an unknown name must not reach the shift; "Default" and "Water" give 1 | 16 =
        // 17.
        if (l >= 0) m |= 1u << l;
    }
    return static_cast<int>(m);
}

}  // namespace engine

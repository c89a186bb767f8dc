#pragma once
// Layer masks: one bit per object layer (0..31). Queries and the collision matrix take them.

#include <cstdint>
#include <initializer_list>
#include <string>
#include <string_view>

namespace engine {

struct LayerMask {
    int value = 0;

    constexpr LayerMask() = default;
    constexpr LayerMask(int v) : value(v) {}
    constexpr operator int() const { return value; }

    // The bit of one layer; 0 for a number outside 0..31.
    static constexpr int layer(int n) { return (n >= 0 && n < 32) ? static_cast<int>(1u << n) : 0; }
    // The mask of several layers: fromLayers({0, 10, 11, 13, 20}) == 1059841.
    static constexpr int fromLayers(std::initializer_list<int> layers) {
        unsigned m = 0;
        for (int n : layers) m |= static_cast<unsigned>(layer(n));
        return static_cast<int>(m);
    }
    constexpr bool contains(int layerNumber) const {
        return layerNumber >= 0 && layerNumber < 32 &&
               ((static_cast<unsigned>(value) >> layerNumber) & 1u) != 0;
    }

    // Layer names: the built-in ones ("Default" 0, "TransparentFX" 1, "Ignore Raycast" 2, "Water" 4,
    // "UI" 5) plus those content names. nameToLayer gives -1 for an unknown name.
    static int nameToLayer(std::string_view name);
    static std::string layerToName(int layerNumber);
    static void setLayerName(int layerNumber, std::string name);
    // The mask of named layers; unknown names are skipped.
    static int getMask(std::initializer_list<std::string_view> names);
};

}  // namespace engine

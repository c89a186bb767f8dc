/*
 * Stores a terrain's heights and painted layer weights in flat arrays, and answers height and
 * texture queries at world positions. Terrain turns a world position into a fraction of the
 * terrain's size, measured from its corner, and TerrainData turns that into samples or cells.
 * Reads outside a map give 0, so callers may probe past the edges. The heights have no grid until
 * their resolution is set or the defaults are used, and the alpha map stays empty until
 * setAlphamapResolution runs.
 */
#include "platform/physics/Terrain.h"

#include <algorithm>
#include <cmath>

#include "platform/core/Log.h"
#include "platform/scene/Engine.h"
#include "platform/scene/Transform.h"

namespace engine {

// ---- TerrainData ------------------------------------------------------------------------------------------

void TerrainData::setHeightmapResolution(int r) {
    // Interpolation needs two samples per axis to form a cell, so 2 is the smallest usable grid.
    if (r < 2) {
        Log::warning("TerrainData: heightmap resolution {0} is below 2, using 2", r);
        r = 2;
    }
    resolution_ = r;
    heights_.assign(static_cast<std::size_t>(r) * static_cast<std::size_t>(r), 0.0f);
    ++version_;
}

float TerrainData::getHeight01(int x, int z) const {
    if (x < 0 || z < 0 || x >= resolution_ || z >= resolution_) return 0.0f;
    return heights_[static_cast<std::size_t>(z * resolution_ + x)];
}

// Indexed [z][x], the layout setHeights takes, so a block can be read, edited and written back at
// the same base. A negative width or depth counts as zero.
std::vector<std::vector<float>> TerrainData::getHeights(int xBase, int zBase, int width, int depth) const {
    std::vector<std::vector<float>> out(
        static_cast<std::size_t>(std::max(0, depth)),
        std::vector<float>(static_cast<std::size_t>(std::max(0, width)), 0.0f));
    for (int z = 0; z < depth; ++z) {
        for (int x = 0; x < width; ++x)
            out[static_cast<std::size_t>(z)][static_cast<std::size_t>(x)] = getHeight01(xBase + x, zBase + z);
    }
    return out;
}

// Each row's own length is used, so rows may differ in size. The version rises once per call, not
// per sample, so writing a block in one call costs a single change.
void TerrainData::setHeights(int xBase, int zBase, const std::vector<std::vector<float>>& heights) {
    for (std::size_t row = 0; row < heights.size(); ++row) {
        const int z = zBase + static_cast<int>(row);
        if (z < 0 || z >= resolution_) continue;
        for (std::size_t col = 0; col < heights[row].size(); ++col) {
            const int x = xBase + static_cast<int>(col);
            if (x < 0 || x >= resolution_) continue;
            heights_[static_cast<std::size_t>(z * resolution_ + x)] =
                std::clamp(heights[row][col], 0.0f, 1.0f);
        }
    }
    ++version_;
}

float TerrainData::getInterpolatedHeight(float nx, float nz) const {
    const float fx = std::clamp(nx, 0.0f, 1.0f) * static_cast<float>(resolution_ - 1);
    const float fz = std::clamp(nz, 0.0f, 1.0f) * static_cast<float>(resolution_ - 1);
    // Capping the cell at resolution - 2 keeps its far corner on the grid. With 33 samples, nx = 1
    // gives fx = 32, x0 = 31 and tx = 1, which lands exactly on sample 32.
    const int x0 = std::min(static_cast<int>(fx), resolution_ - 2);
    const int z0 = std::min(static_cast<int>(fz), resolution_ - 2);
    const float tx = fx - static_cast<float>(x0);
    const float tz = fz - static_cast<float>(z0);
    const float h00 = getHeight(x0, z0), h10 = getHeight(x0 + 1, z0);
    const float h01 = getHeight(x0, z0 + 1), h11 = getHeight(x0 + 1, z0 + 1);
    return (h00 * (1 - tx) + h10 * tx) * (1 - tz) + (h01 * (1 - tx) + h11 * tx) * tz;
}

void TerrainData::setAlphamapResolution(int width, int height, int layers) {
    alphaW_ = std::max(0, width);
    alphaH_ = std::max(0, height);
    layers_ = std::max(0, layers);
    alpha_.assign(static_cast<std::size_t>(alphaW_) * static_cast<std::size_t>(alphaH_) *
                      static_cast<std::size_t>(layers_),
                  0.0f);
    // A fresh map is all first layer, as a newly painted terrain is.
    if (layers_ > 0) {
        // Weights of one cell lie side by side, so stepping by the layer count visits each cell's
        // layer 0: with 3 layers, indices 0, 3, 6 and so on.
        for (std::size_t i = 0; i < alpha_.size(); i += static_cast<std::size_t>(layers_)) alpha_[i] = 1.0f;
    }
    ++version_;
}

float TerrainData::getAlpha(int x, int z, int layer) const {
    if (x < 0 || z < 0 || layer < 0 || x >= alphaW_ || z >= alphaH_ || layer >= layers_) return 0.0f;
    // Cells run along x, then z, with the layer varying fastest. In a map 4 cells wide with 3
    // layers, cell (1, 2), layer 2 is at (2 * 4 + 1) * 3 + 2 = 29.
    return alpha_[(static_cast<std::size_t>(z) * static_cast<std::size_t>(alphaW_) +
                   static_cast<std::size_t>(x)) *
                      static_cast<std::size_t>(layers_) +
                  static_cast<std::size_t>(layer)];
}

void TerrainData::setAlpha(int x, int z, int layer, float weight) {
    if (x < 0 || z < 0 || layer < 0 || x >= alphaW_ || z >= alphaH_ || layer >= layers_) {
        Log::warning("TerrainData.setAlpha: cell ({0}, {1}) layer {2} is outside the {3} x {4} x {5} map", x,
                     z, layer, alphaW_, alphaH_, layers_);
        return;
    }
    alpha_[(static_cast<std::size_t>(z) * static_cast<std::size_t>(alphaW_) + static_cast<std::size_t>(x)) *
               static_cast<std::size_t>(layers_) +
           static_cast<std::size_t>(layer)] = weight;
}

int TerrainData::strongestLayerAt(int x, int z) const {
    int best = 0;
    // Starting below zero lets layer 0 win even when its weight is 0, and the strict comparison
    // keeps the earlier of equals: weights 0.2, 0.5, 0.5 give layer 1.
    float bestWeight = -1.0f;
    for (int l = 0; l < layers_; ++l) {
        const float w = getAlpha(x, z, l);
        if (w > bestWeight) {
            bestWeight = w;
            best = l;
        }
    }
    return best;
}

// ---- Terrain
// ------------------------------------------------------------------------------------------------

Terrain* Terrain::activeTerrain() {
    Engine* e = Engine::current();
    return e ? e->findObjectOfType<Terrain>() : nullptr;
}

Vector3 Terrain::getPosition() const {
    return transform().position();
}

float Terrain::sampleHeight(const Vector3& worldPosition) const {
    if (!terrainData) return getPosition().y;
    const Vector3 p = getPosition();
    const Vector3 size = terrainData->size();
    // A flat axis maps to the corner instead of dividing by zero. With the corner at x = 50 and a
    // size of 100, world x = 75 gives nx = 0.25.
    const float nx = size.x > 0 ? (worldPosition.x - p.x) / size.x : 0.0f;
    const float nz = size.z > 0 ? (worldPosition.z - p.z) / size.z : 0.0f;
    return p.y + terrainData->getInterpolatedHeight(nx, nz);
}

int Terrain::strongestTextureAt(const Vector3& worldPosition) const {
    if (!terrainData || terrainData->alphamapLayers() == 0) return 0;
    const TerrainData& d = *terrainData;
    const Vector3 p = getPosition();
    const Vector3 size = d.size();
    if (size.x <= 0 || size.z <= 0) return 0;
    // Scaled by the cell count, not count - 1 as for heights, because weights belong to whole
    // cells rather than grid points: 30 units into a 100-unit side of 4 cells gives 1.2, so cell
    // 1.
    const float u = (worldPosition.x - p.x) / size.x * static_cast<float>(d.alphamapWidth());
    const float v = (worldPosition.z - p.z) / size.z * static_cast<float>(d.alphamapHeight());
    const int x = std::clamp(static_cast<int>(std::floor(u)), 0, d.alphamapWidth() - 1);
    const int z = std::clamp(static_cast<int>(std::floor(v)), 0, d.alphamapHeight() - 1);
    return d.strongestLayerAt(x, z);
}

}  // namespace engine

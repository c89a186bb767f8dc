#pragma once
// Terrain: a height map over a rectangle, with splat (texture) layers painted in an alpha map.
// The Terrain component places the data in the world (its object's position is the terrain's corner);
// a TerrainCollider on the same object makes it solid.

#include <memory>
#include <vector>

#include "platform/math/Vector.h"
#include "platform/scene/Component.h"

namespace engine {

class TerrainData {
  public:
    // ---- heights: resolution r gives r x r samples, stored normalised (0..1) and scaled by size.y
    int heightmapResolution() const { return resolution_; }
    void setHeightmapResolution(int r);  // at least 2; clears the heights
    const Vector3& size() const { return size_; }
    void setSize(const Vector3& s) {
        size_ = s;
        ++version_;
    }
    // Normalised height of sample (x, z) (column x along the world x axis, row z along z); 0 outside.
    float getHeight01(int x, int z) const;
    // World height above the terrain's base at sample (x, z).
    float getHeight(int x, int z) const { return getHeight01(x, z) * size_.y; }
    // heights[row][column], normalised, written from sample (xBase, zBase) on; out-of-range cells are
    // skipped.
    std::vector<std::vector<float>> getHeights(int xBase, int zBase, int width, int depth) const;
    void setHeights(int xBase, int zBase, const std::vector<std::vector<float>>& heights);
    // Bilinear height above the base at normalised coordinates (0..1 across the terrain).
    float getInterpolatedHeight(float nx, float nz) const;

    // ---- splat layers: an alpha map of w x h cells, one weight per layer
    int alphamapWidth() const { return alphaW_; }
    int alphamapHeight() const { return alphaH_; }
    int alphamapLayers() const { return layers_; }
    void setAlphamapResolution(int width, int height, int layers);
    float getAlpha(int x, int z, int layer) const;
    void setAlpha(int x, int z, int layer, float weight);
    // The layer with the greatest weight at cell (x, z); the first of equals; 0 without layers.
    int strongestLayerAt(int x, int z) const;

    // Bumped by every change, so colliders rebuild their height field.
    unsigned long long version() const { return version_; }

  private:
    int resolution_ = 33;
    Vector3 size_ = Vector3(100.0f, 30.0f, 100.0f);
    std::vector<float> heights_ = std::vector<float>(33 * 33, 0.0f);
    int alphaW_ = 0;
    int alphaH_ = 0;
    int layers_ = 0;
    std::vector<float> alpha_;
    unsigned long long version_ = 1;
};

class Terrain : public Component {
  public:
    std::shared_ptr<TerrainData> terrainData;

    // The first enabled terrain of the loaded scenes, or null.
    static Terrain* activeTerrain();
    // World position of the terrain's corner (its object's position).
    Vector3 getPosition() const;
    // World height of the surface under (x, z) (the base height outside the terrain).
    float sampleHeight(const Vector3& worldPosition) const;
    // Index of the strongest texture layer under a world position (the nearest cell; clamped to the
    // edges); 0 without data or layers.
    int strongestTextureAt(const Vector3& worldPosition) const;
    // Re-applying heights draws nothing headless; kept for the callers that do it after setHeights.
    void flush() {}
};

}  // namespace engine

#include "content/environments/Environments.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <memory>
#include <string>

#include "content/Layers.h"
#include "content/world/WorldFeatures.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Terrain.h"
#include "platform/scene/Engine.h"
#include "platform/scene/ObjectTemplate.h"

namespace environment_content {
namespace {

using engine::GameObject;
using engine::Vector3;

constexpr std::string_view kIsland = "Assets/DINOISLAND";
constexpr std::string_view kDesert = "Assets/DINODesert";
constexpr std::string_view kSnow = "Assets/DINOSnow";

// The island's relief rises only outside the play area around the start and the spawn arcs.
constexpr float kIslandRelief = 4.0f;
constexpr float kFlatRadius = 70.0f;
constexpr Vector3 kPlayCentre{0.0f, 0.0f, -50.0f};
constexpr int kHeightSamples = 65;

// Obstacles keep out of the strip where the player starts and the dinosaurs come in.
bool inPlayArea(float x, float z) {
    return x > -45.0f && x < 45.0f && z > -110.0f && z < -5.0f;
}

// A fixed sequence of numbers in [0, 1): content is the same on every run.
class Scatter {
  public:
    explicit Scatter(std::uint32_t seed) : state_(seed) {}
    float next() {
        state_ = state_ * 1664525u + 1013904223u;
        return static_cast<float>(state_ >> 8) / 16777216.0f;
    }
    // A point of the environment outside the play area.
    Vector3 point() {
        for (;;) {
            const float x = (next() - 0.5f) * (kSize - 20.0f);
            const float z = (next() - 0.5f) * (kSize - 20.0f);
            if (!inPlayArea(x, z)) return {x, 0.0f, z};
        }
    }

  private:
    std::uint32_t state_;
};

// The relief without the pond.
float islandRelief(float x, float z) {
    const float dx = x - kPlayCentre.x;
    const float dz = z - kPlayCentre.z;
    const float d = std::sqrt(dx * dx + dz * dz);
    if (d <= kFlatRadius) return 0.0f;
    const float rise = std::min((d - kFlatRadius) / 40.0f, 1.0f);
    const float waves = 0.5f + 0.5f * std::sin(x * 0.07f) * std::cos(z * 0.05f);
    return kIslandRelief * rise * waves;
}

// The pond's floor is flat out to 70 % of its radius and climbs to the relief at its rim.
constexpr float kPondFlat = 0.7f;

float islandHeight(float x, float z) {
    const float relief = islandRelief(x, z);
    const float r = std::hypot(x - kPondCentre.x, z - kPondCentre.z) / kPondRadius;
    if (r >= 1.0f) return relief;
    const float t = std::clamp((r - kPondFlat) / (1.0f - kPondFlat), 0.0f, 1.0f);
    return pondFloor() + (relief - pondFloor()) * t;
}

GameObject& solid(GameObject& root, std::string name, std::string tag, int layer, const Vector3& centre,
                  const Vector3& size, float yaw = 0.0f, float pitch = 0.0f) {
    GameObject& go = engine::Engine::get().createObject(std::move(name), &root.transform());
    go.setTag(std::move(tag));
    go.setLayer(layer);
    go.transform().setLocalPosition(centre);
    go.transform().setLocalRotation(engine::Quaternion::euler(pitch, yaw, 0.0f));
    auto& box = go.addComponent<engine::BoxCollider>();
    box.setSize(size);
    box.navigationStatic = layer == Layers::Default || layer == Layers::Ground;
    return go;
}

void walls(GameObject& root) {
    const float half = kSize * 0.5f + 0.5f;
    const Vector3 alongX{kSize + 2.0f, kWallHeight, 1.0f};
    const Vector3 alongZ{1.0f, kWallHeight, kSize + 2.0f};
    solid(root, "Wall_North", "NoHitMark", Layers::Boundary, {0.0f, kWallHeight * 0.5f, half}, alongX);
    solid(root, "Wall_South", "NoHitMark", Layers::Boundary, {0.0f, kWallHeight * 0.5f, -half}, alongX);
    solid(root, "Wall_East", "NoHitMark", Layers::Boundary, {half, kWallHeight * 0.5f, 0.0f}, alongZ);
    solid(root, "Wall_West", "NoHitMark", Layers::Boundary, {-half, kWallHeight * 0.5f, 0.0f}, alongZ);
}

// A flat ground slab whose top is at height 0.
void flatGround(GameObject& root, const char* tag) {
    solid(root, "Ground", tag, Layers::Ground, {0.0f, -0.5f, 0.0f}, {kSize, 1.0f, kSize});
}

void scatter(GameObject& root, Scatter& s, int count, const char* name, const char* tag, float minSize,
             float maxSize, float height, std::string_view environment) {
    for (int i = 0; i < count; ++i) {
        const Vector3 at = s.point();
        const float w = minSize + (maxSize - minSize) * s.next();
        const float h = height > 0.0f ? height : w * 0.8f;
        const float ground = groundHeight(environment, at.x, at.z);
        solid(root, std::string(name) + "_" + std::to_string(i + 1), tag, Layers::Default,
              {at.x, ground + h * 0.5f, at.z}, {w, h, w}, 360.0f * s.next());
    }
}

// ---- the forest island -----------------------------------------------------------------------------------

void islandTerrain(GameObject& root) {
    auto data = std::make_shared<engine::TerrainData>();
    data->setHeightmapResolution(kHeightSamples);
    data->setSize({kSize, kIslandRelief, kSize});
    const float corner = -kSize * 0.5f;
    const float step = kSize / static_cast<float>(kHeightSamples - 1);
    std::vector<std::vector<float>> heights(kHeightSamples, std::vector<float>(kHeightSamples, 0.0f));
    for (int z = 0; z < kHeightSamples; ++z) {
        for (int x = 0; x < kHeightSamples; ++x) {
            heights[z][x] =
                islandHeight(corner + step * static_cast<float>(x), corner + step * static_cast<float>(z)) /
                kIslandRelief;
        }
    }
    data->setHeights(0, 0, heights);
    // Splat layers: 0 grass everywhere, 1 dirt along the approach, 2 sand by the pond.
    constexpr int kSplat = 32;
    data->setAlphamapResolution(kSplat, kSplat, 3);
    for (int z = 0; z < kSplat; ++z) {
        for (int x = 0; x < kSplat; ++x) {
            const float wx = corner + kSize * (static_cast<float>(x) + 0.5f) / kSplat;
            const float wz = corner + kSize * (static_cast<float>(z) + 0.5f) / kSplat;
            const int layer = std::abs(wx) < 6.0f && wz > -100.0f && wz < -10.0f
                                  ? 1
                                  : (std::hypot(wx - kPondCentre.x, wz - kPondCentre.z) < 14.0f ? 2 : 0);
            for (int l = 0; l < 3; ++l) data->setAlpha(x, z, l, l == layer ? 1.0f : 0.0f);
        }
    }
    GameObject& terrain = engine::Engine::get().createObject("Terrain", &root.transform());
    terrain.setTag("Grass");
    terrain.setLayer(Layers::Ground);
    terrain.transform().setLocalPosition({corner, 0.0f, corner});
    terrain.addComponent<engine::Terrain>().terrainData = data;
    auto& collider = terrain.addComponent<engine::TerrainCollider>();
    collider.setTerrainData(data);
    collider.navigationStatic = true;
}

// A 6 m platform over the south end with a ramp down to the east.
void sniperNest(GameObject& root) {
    const float top = kSniperStart.y;
    const float slab = 0.5f;
    solid(root, "SniperNest", "Wood", Layers::Default, {0.0f, top - slab * 0.5f, kSniperStart.z},
          {6.0f, slab, 6.0f});
    for (int i = 0; i < 4; ++i) {
        const float x = i % 2 == 0 ? -2.6f : 2.6f;
        const float z = kSniperStart.z + (i < 2 ? -2.6f : 2.6f);
        solid(root, "NestPost_" + std::to_string(i + 1), "Wood", Layers::Default, {x, (top - slab) * 0.5f, z},
              {0.4f, top - slab, 0.4f});
    }
    const float run = 24.0f;
    const float length = std::sqrt(run * run + top * top);
    const float angle = std::atan2(top, run) * 57.29578f;
    // Yaw 90 lays the ramp's length along +x; the roll-free pitch then tilts it down toward +x.
    solid(root, "NestRamp", "Wood", Layers::Default, {3.0f + run * 0.5f, top * 0.5f - 0.1f, kSniperStart.z},
          {3.0f, 0.2f, length}, 90.0f, angle);
}

void buildIsland(GameObject& root) {
    islandTerrain(root);
    Scatter s(1u);
    scatter(root, s, 40, "Tree", "Wood", 0.6f, 1.2f, 9.0f, kIsland);
    scatter(root, s, 20, "Rock", "Stone", 1.5f, 4.0f, 0.0f, kIsland);
    // The pond's basin is in the terrain; its water belongs to the world features.
    GameObject& pond = engine::Engine::get().createObject("PondPlace", &root.transform());
    pond.transform().setLocalPosition({kPondCentre.x, pondFloor(), kPondCentre.z});
    sniperNest(root);
    walls(root);
    addWorldFeatures(root, kIsland);
}

// ---- the desert ------------------------------------------------------------------------------------------

void buildDesert(GameObject& root) {
    flatGround(root, "Sand");
    Scatter s(2u);
    for (int i = 0; i < 6; ++i) {
        const Vector3 at = s.point();
        solid(root, "Dune_" + std::to_string(i + 1), "Sand", Layers::Ground, {at.x, 0.4f, at.z},
              {18.0f + 10.0f * s.next(), 0.8f, 10.0f + 6.0f * s.next()}, 180.0f * s.next());
    }
    scatter(root, s, 25, "Rock", "Stone", 1.5f, 4.0f, 0.0f, kDesert);
    for (int i = 0; i < 4; ++i) {
        solid(root, "Ruin_" + std::to_string(i + 1), "Wood", Layers::Default,
              {-70.0f + 8.0f * i, 1.5f, 50.0f}, {6.0f, 3.0f, 0.6f}, 15.0f * i);
    }
    solid(root, "Wreck", "Metal", Layers::Default, {70.0f, 1.2f, 30.0f}, {8.0f, 2.4f, 3.5f}, 30.0f);
    walls(root);
    addWorldFeatures(root, kDesert);
}

// ---- the snow valley -------------------------------------------------------------------------------------

void buildSnow(GameObject& root) {
    flatGround(root, "Dirt");
    // The frozen lake lies flush with the snow: the same ground, another surface.
    solid(root, "FrozenLake", "Glass", Layers::Ground, {-60.0f, -0.49f, 50.0f}, {40.0f, 1.0f, 30.0f});
    Scatter s(3u);
    scatter(root, s, 30, "Pine", "Wood", 0.5f, 1.0f, 10.0f, kSnow);
    scatter(root, s, 15, "IceRock", "Stone", 1.5f, 3.5f, 0.0f, kSnow);
    walls(root);
    addWorldFeatures(root, kSnow);
}

}  // namespace

// The water stands 0.3 m below the relief at the pond's centre; the floor is the terrain's lowest level.
float pondSurface() {
    return islandRelief(kPondCentre.x, kPondCentre.z) - 0.3f;
}

float pondFloor() {
    return 0.0f;
}

float groundHeight(std::string_view environmentPath, float x, float z) {
    return environmentPath == kIsland ? islandHeight(x, z) : 0.0f;
}

void registerEnvironments() {
    engine::Resources::add({std::string(kIsland), true, &buildIsland});
    engine::Resources::add({std::string(kDesert), true, &buildDesert});
    engine::Resources::add({std::string(kSnow), true, &buildSnow});
}

}  // namespace environment_content

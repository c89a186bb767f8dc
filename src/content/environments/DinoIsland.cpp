/*
 * Registers a template whose builder assembles a small test island from box colliders, with no
 * mesh or height data of its own. When the template is instantiated, the builder receives the root
 * and hangs each box under it, so all coordinates are relative to that root. The layer given to a
 * box also decides whether it is marked static for navigation. The injection comes from another
 * template, which must be registered before the island is built or it is left out.
 */
#include "content/environments/DinoIsland.h"

#include <cmath>
#include <string>

#include "content/Layers.h"
#include "content/enemies/EnemyContent.h"
#include "platform/physics/Collider.h"
#include "platform/scene/Engine.h"
#include "platform/scene/ObjectTemplate.h"
#include "player/DamageZone.h"

using engine::GameObject;
using engine::Vector3;

namespace {

// The position is the box's centre, so a box of height h stands on the ground at y = h / 2, as the
// 2 m rocks do at y = 1. Pitch is in degrees. Only Default and Ground boxes are marked for
// navigation, which leaves out the walls, the dummy and the thorns.
GameObject& block(GameObject& root, std::string name, std::string tag, int layer, Vector3 center,
                  Vector3 size, float pitch = 0.0f) {
    GameObject& go = engine::Engine::get().createObject(std::move(name), &root.transform());
    go.setTag(std::move(tag));
    go.setLayer(layer);
    go.transform().setLocalPosition(center);
    go.transform().setLocalRotation(engine::Quaternion::euler(pitch, 0.0f, 0.0f));
    auto& box = go.addComponent<engine::BoxCollider>();
    box.setSize(size);
    box.navigationStatic = layer == Layers::Default || layer == Layers::Ground;
    return go;
}

void buildIsland(GameObject& root) {
    // The ground's top is at height 0.
    block(root, "Ground", "Grass", Layers::Ground, {0.0f, -0.5f, 0.0f}, {100.0f, 1.0f, 100.0f});

    for (int i = 0; i < 4; ++i) {
        // Parity picks the side in x and the half of the range picks z: 0 is (-25, -25), 1 is (25,
        // -25), 2 is (-25, 25) and 3 is (25, 25).
        const float x = (i % 2 == 0) ? -25.0f : 25.0f;
        const float z = (i < 2) ? -25.0f : 25.0f;
        block(root, "Rock_" + std::to_string(i + 1), "Stone", Layers::Default, {x, 1.0f, z},
              {3.0f, 2.0f, 3.0f});
    }
    const float wallHeight = 6.0f;
    // A 1 m thick wall centred at 50.5 has its inner face at 50, exactly the ground's edge. The
    // length of 102 reaches from -51 to 51, which closes the corners.
    block(root, "Wall_North", "NoHitMark", Layers::Boundary, {0.0f, wallHeight * 0.5f, 50.5f},
          {102.0f, wallHeight, 1.0f});
    block(root, "Wall_South", "NoHitMark", Layers::Boundary, {0.0f, wallHeight * 0.5f, -50.5f},
          {102.0f, wallHeight, 1.0f});
    block(root, "Wall_East", "NoHitMark", Layers::Boundary, {50.5f, wallHeight * 0.5f, 0.0f},
          {1.0f, wallHeight, 102.0f});
    block(root, "Wall_West", "NoHitMark", Layers::Boundary, {-50.5f, wallHeight * 0.5f, 0.0f},
          {1.0f, wallHeight, 102.0f});

    // A wooden ramp from z = -18 up to a 1.5 m stone ledge that ends in a drop at z = 0.
    const float rampRun = 8.0f;
    const float ledgeHeight = 1.5f;
    // The factor turns radians into degrees: atan2(1.5, 8) is about 10.6 degrees, and the sloped
    // length below is about 8.14 m.
    const float rampAngle = std::atan2(ledgeHeight, rampRun) * 57.29578f;
    const float rampLength = std::sqrt(rampRun * rampRun + ledgeHeight * ledgeHeight);
    // Centred at z = -14, the 8 m run ends at z = -10, where the ledge begins. The negative pitch
    // lifts the +z end, and the 0.1 is half the plank's thickness, so its top meets the ledge
    // rather than its middle.
    block(root, "Ramp", "Wood", Layers::Default, {0.0f, ledgeHeight * 0.5f - 0.1f, -14.0f},
          {10.0f, 0.2f, rampLength}, -rampAngle);
    block(root, "Ledge", "Stone", Layers::Default, {0.0f, ledgeHeight * 0.5f, -5.0f},
          {10.0f, ledgeHeight, 10.0f});

    // A 0.4 m step east of the start.
    block(root, "Step", "Wood", Layers::Default, {10.0f, 0.2f, -35.0f}, {4.0f, 0.4f, 4.0f});

    // Surfaces to shoot at, north of the ledge.
    block(root, "MetalCrate", "Metal", Layers::Default, {-6.0f, 1.0f, 12.0f}, {2.0f, 2.0f, 2.0f});
    block(root, "WoodCrate", "Wood", Layers::Default, {-2.0f, 1.0f, 12.0f}, {2.0f, 2.0f, 2.0f});
    block(root, "StoneBlock", "Stone", Layers::Default, {2.0f, 1.0f, 12.0f}, {2.0f, 2.0f, 2.0f});
    block(root, "Pool", "Water", Layers::Default, {6.0f, 0.05f, 12.0f}, {3.0f, 0.1f, 3.0f});

    // A training dummy on the characters' layer that takes the player's hits.
    makeTrainingDummy(
        block(root, "TargetDummy", "Flesh", Layers::Characters, {-10.0f, 1.0f, -40.0f}, {1.0f, 2.0f, 1.0f}));

    // Between the start and the dummy, a thorn patch that hurts and an injection lying in it.
    GameObject& thorns =
        block(root, "Thorns", "Untagged", Layers::IgnoreRaycast, {-4.0f, 0.5f, -40.0f}, {2.0f, 1.0f, 2.0f});
    // No null check is needed, since block() gives each box its collider.
    thorns.getComponent<engine::BoxCollider>()->setIsTrigger(true);
    thorns.addComponent<DamageZone>().damage = 5.0f;
    if (const engine::ObjectTemplate* injection = engine::Resources::load("Pickup/Injection"))
        engine::Engine::get().instantiate(*injection, {-4.5f, 0.2f, -40.0f}, engine::Quaternion::identity(),
                                          &root.transform());
}

}  // namespace

void registerDinoIsland() {
    // Stores only the path and the builder; no object is created until the template is
    // instantiated.
    engine::Resources::add({std::string(kDinoIslandPath), true, &buildIsland});
}

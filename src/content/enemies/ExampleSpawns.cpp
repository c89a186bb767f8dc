// The example hunt of dinohunt --spawn: dinosaurs placed by mission spawners in a row ahead of the
// player, turned away from it, so a timeline can wake them with a shot and fight them.

#include <string>
#include <vector>

#include "content/enemies/EnemyContent.h"
#include "enemies/CustomEnemySpawner.h"
#include "enemies/EnemyLinks.h"
#include "missions/LevelControl.h"
#include "missions/UITextController.h"
#include "platform/core/Log.h"
#include "platform/scene/Engine.h"

namespace {
constexpr float kAhead = 14.0f;   // within the engage range (20 m) and hearing (30 m)
constexpr float kSpacing = 1.0f;  // between neighbours
constexpr float kRowStep = 1.5f;  // each next one a little farther
}  // namespace

void placeExampleSpawns(const std::vector<std::string>& names) {
    engine::Engine& e = engine::Engine::get();
    engine::GameObject* player = EnemyLinks::findPlayer();
    if (!player) {
        engine::Log::error("Example spawns: no player in scene \"{0}\"", e.activeSceneName());
        return;
    }
    LevelControl* level = engine::findObjectOfType<LevelControl>();
    if (!level) {
        // Without a mission the example brings the controller that counts the kills and shows the popups.
        engine::Engine::BuildScope scope(e);
        engine::GameObject& mission = e.createObject("ExampleMission");
        level = &mission.addComponent<LevelControl>();
        level->_shootRange = 5.0f;
        level->_attackRange = 20.0f;
        level->_listenRange = 30.0f;
        level->uITextController = engine::findObjectOfType<UITextController>();
        level->wpB = EnemyLinks::findWeaponHolder();
    }
    engine::Engine::BuildScope scope(e);
    engine::Transform& p = player->transform();
    const engine::Vector3 forward = engine::Vector3(p.forward().x, 0.0f, p.forward().z).normalized();
    const engine::Vector3 right(forward.z, 0.0f, -forward.x);
    const float half = 0.5f * static_cast<float>(names.size() - 1);
    for (std::size_t i = 0; i < names.size(); ++i) {
        const float side = (static_cast<float>(i) - half) * kSpacing;
        const engine::Vector3 at =
            p.position() + forward * (kAhead + kRowStep * static_cast<float>(i)) + right * side;
        engine::GameObject& spot = e.createObject("Spawn_" + names[i]);
        // Facing away: a player behind them is not seen until a shot or a hit gives it away.
        spot.transform().setPositionAndRotation(at, engine::Quaternion::lookRotation(forward));
        spot.transform().setPosition(engine::Vector3(at.x, 0.0f, at.z));
        spot.addComponent<CustomEnemySpawner>().EnemyNameToInstantiate = names[i];
    }
}

/*
 * Turns a placed marker into a configured enemy in one pass when it wakes. Awake picks the
 * template by the stored mode, creates the enemy as a child, then writes the mission's ranges,
 * links and hit points into its AI, CharacterDamage and LocationDamage components. A missing
 * template, controller or component is logged and ends the pass at that point; a missing popup
 * weapon is only logged.
 */
#include "enemies/CustomEnemySpawner.h"

#include <algorithm>
#include <cstdint>
#include <limits>

#include "enemies/AI.h"
#include "enemies/CharacterDamage.h"
#include "enemies/EnemyLinks.h"
#include "enemies/LocationDamage.h"
#include "foundation/DataBaseStrings.h"
#include "missions/LevelControl.h"
#include "platform/core/Log.h"
#include "platform/scene/Engine.h"
#include "platform/store/SettingsStore.h"

// Widening before the multiplication keeps it from overflowing int. With init 100 and increment
// 20, level 5 gives 200; with increment -30, level 4 gives -20, which the lower bound turns into
// 1, so the result is above zero whatever the mission's values are.
int CustomEnemySpawner::scaledHitPoints(int initValue, int incrementValue, int selectedLevel) {
    const std::int64_t value =
        static_cast<std::int64_t>(initValue) + static_cast<std::int64_t>(incrementValue) * selectedLevel;
    return static_cast<int>(std::clamp<std::int64_t>(value, 1, std::numeric_limits<int>::max()));
}

void CustomEnemySpawner::Awake() {
    engine::SettingsStore& store = engine::SettingsStore::current();
    const bool spider = store.getInt(DataBaseStrings::Mode, 0) == kSpiderMode;
    const std::string path = (spider ? "NPCS Ironman/" : "NPCS/") + EnemyNameToInstantiate;
    const engine::ObjectTemplate* enemyTemplate = engine::Resources::load(path);
    if (!enemyTemplate) {
        engine::Log::error("CustomEnemySpawner: Enemy resource not found for '{0}'", EnemyNameToInstantiate);
        return;
    }
    engine::Transform& t = transform();
    engine::GameObject* enemy = engine::instantiate(*enemyTemplate, t.position(), t.rotation(), &t);
    if (!enemy) {
        engine::Log::error("CustomEnemySpawner: no enemy was created from '{0}'", path);
        return;
    }
    enemy->transform().setLocalScale(t.localScale());

    // The enemy already exists here, so a return from this point on leaves it in the scene with
    // its template's values for whatever was not yet written.
    levelControl = engine::findObjectOfType<LevelControl>();
    LevelControl* level = levelControl.get();
    if (!level) {
        engine::Log::error("CustomEnemySpawner: LevelControl not found in scene");
        return;
    }
    AI* brain = enemy->getComponent<AI>();
    if (!brain) {
        engine::Log::error("CustomEnemySpawner: the enemy template '{0}' has no AI component", path);
        return;
    }
    EnemyAI = brain;
    auto* damage = enemy->getComponent<CharacterDamage>();
    if (!damage) {
        engine::Log::error("CustomEnemySpawner: the enemy template '{0}' has no CharacterDamage component",
                           path);
        return;
    }

    brain->shootRange = level->_shootRange;
    brain->attackRange = level->_attackRange;
    brain->listenRange = level->_listenRange;
    brain->enemyBehaviour = isEnemyCoward ? EnemyBehaviour::Coward : EnemyBehaviour::Brave;
    damage->levelControl = level;
    damage->uiTextController = level->uITextController;

    for (LocationDamage* part : brain->gameObject().getComponentsInChildren<LocationDamage>(true)) {
        part->levelcontrol = level;
        // A part that gets no weapon still passes its hits on; its ordinary hit popup then reads
        // "-0".
        if (!EnemyLinks::linkPopupWeapon(*part, level->wpB.get())) {
            engine::Log::error("CustomEnemySpawner: WeaponBehavior not found under levelControl.wpB");
        }
    }

    // A boss keeps the hit points of its template; a "Friend" is scaled like the rest.
    if (damage->EnemyType != "Boss") {
        const int level20 = store.getInt(DataBaseStrings::SelectedLevel, 0);
        const int hp =
            scaledHitPoints(level->EnemyInitHealthValue, level->EnemyIncrementHealthValue, level20);
        damage->hitPoints = static_cast<float>(hp);
        // The bar, the 65 % rule and the recovery work on the mission's hit points too.
        damage->initialHitPoints = damage->hitPoints;
    }
}

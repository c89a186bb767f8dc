#pragma once
// An enemy's hit points and its death. Hits arrive through LocationDamage (body parts) or directly
// (root collider, blasts, damage zones, other enemies' attacks). A hit may turn the enemy on its
// attacker, plays a hit reaction, applies the back-stab multiplier and refreshes the health bar; the
// death counts the kill in the mission controller, shows the kill popups, and turns the enemy into a
// ragdoll (several bodies) or replaces it by a corpse template (one body at most).

#include <functional>
#include <string>
#include <vector>

#include "platform/audio/AudioClip.h"
#include "platform/math/Vector.h"
#include "platform/physics/LayerMask.h"
#include "platform/physics/Rigidbody.h"
#include "platform/scene/Component.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/ObjectTemplate.h"
#include "platform/scene/Ref.h"
#include "platform/scene/Transform.h"

namespace engine {
class Image;
}

class AI;
class LevelControl;
class RemoveBody;
class UITextController;

class CharacterDamage : public engine::Component {
  public:
    static constexpr float kRetargetRatio = 0.65f;   // below this share of hit points a hit retargets
    static constexpr float kBackstabFactor = 32.0f;  // a melee hit from behind
    static constexpr float kHitReactionTime = 0.5f;

    // ---- hit points ---------------------------------------------------------------------------------
    float hitPoints = 100.0f;
    float initialHitPoints = 100.0f;  // taken from hitPoints when enabled; the spawner sets it too
    std::string EnemyType;            // "Boss", "Friend" or anything else

    // ---- references ---------------------------------------------------------------------------------
    engine::Ref<AI> AIComponent;  // the brain on the same object when empty
    engine::Ref<RemoveBody> RemoveBodyComponent;
    engine::Transform* myTransform = nullptr;
    engine::Ref<LevelControl> levelControl;
    engine::Ref<UITextController> uiTextController;

    // ---- presentation (editor) ----------------------------------------------------------------------
    engine::Ref<engine::GameObject> healthBarObject;
    engine::Ref<engine::Image> healthBarForeGround;
    engine::Ref<engine::GameObject> ParticalOnDead;
    std::vector<std::function<void()>> onDie;

    // ---- ragdoll ------------------------------------------------------------------------------------
    std::vector<engine::Ref<engine::Rigidbody>> bodies;
    bool ragdollActive = false;
    bool ragdollState = false;
    engine::Ref<engine::Rigidbody> Character;
    float attackForce = 2.75f;

    // ---- dropped gun (editor) -----------------------------------------------------------------------
    const engine::ObjectTemplate* gunItem = nullptr;
    engine::Ref<engine::GameObject> gunObj;
    engine::Ref<engine::GameObject> gunInst;
    engine::Vector3 gunItemRotation = engine::Vector3(0.0f, 180.0f, 180.0f);
    float gunStayTime = -1.0f;

    // ---- corpse (editor) ----------------------------------------------------------------------------
    const engine::ObjectTemplate* deadReplacement = nullptr;
    engine::Ref<engine::GameObject> dead;
    bool notParent = false;
    bool removeBody = false;
    float bodyStayTime = 15.0f;

    // ---- sounds and bullet time (editor) ------------------------------------------------------------
    std::vector<engine::AudioClip*> dieSound;
    std::vector<engine::AudioClip*> bodyHitDeadSounds;
    float sloMoDeathChance = 0.0f;
    float sloMoDeathTime = 0.9f;
    bool sloMoBackstab = true;
    float sloMoBackstabTime = 0.9f;

    // ---- last hit -----------------------------------------------------------------------------------
    engine::Vector3 attackDir2;
    engine::Vector3 attackerPos2;
    bool explosionCheck = false;
    int raymask = engine::LayerMask::layer(13);

    // ---- flags --------------------------------------------------------------------------------------
    bool headShot = false;  // the player has hit a head part (never cleared)
    bool BeingHit = false;  // the hit reaction runs
    // Set by a head part around the hit it passes on: a kill's count line then waits until the part has
    // counted its head shot, so the line shows the counts the kill leaves.
    bool deferKillLog = false;

    // ---- entry points -------------------------------------------------------------------------------
    // A hit of `damage`; attacker may be null, hitBody the struck part's body (or null).
    void ApplyDamage(float damage, engine::Vector3 attackDir, engine::Vector3 attackerPos,
                     engine::Transform* attacker, bool isPlayer, bool isExplosion, engine::Rigidbody* hitBody,
                     float bodyForce);
    // Bar fill = hitPoints / initialHitPoints (the regeneration calls it).
    void ResetEnemyHealthBar();
    // Writes "Kills: TotalKill .. HeadShotKill .. BossKill .." from the mission's controller.
    void logKills(const LevelControl& level) const;

    // ---- death --------------------------------------------------------------------------------------
    void Die();
    void RagDollDie(engine::Rigidbody* hitBody, float bodyForce);
    engine::Routine ApplyForce(engine::Ref<engine::Rigidbody> body, float unused);
    void UpdateEnemiesLeft();
    engine::Routine DisableHitEffect();
    engine::Routine PLaySoundByWait(engine::AudioClip* clip, engine::Vector3 position, float volume,
                                    float spatialBlend, float pitch, float minDistance, float maxDistance,
                                    float waitTime);
    static void CopyTransformsRecurse(engine::Transform& src, engine::Transform& dst);

    // ---- lifecycle ----------------------------------------------------------------------------------
    void OnEnable() override;
    void Update() override;
    void OnDestroy() override;

  private:
    AI* brain() const;
    void setBarFill(float fill);
    void leaveRegistry();
    void countKill(bool ragdollPath);
    void bulletTime(float seconds);
};

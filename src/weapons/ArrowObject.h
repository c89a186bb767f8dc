#pragma once
// A crossbow arrow, handed out by its pool: it flies along its velocity, looks a short way ahead for what
// it is about to strike, sticks into it (on an anchor under the struck collider) and damages it. A stuck
// arrow can be picked up as ammunition, falls when what holds it is switched off or goes, and returns to
// its pool after a while.

#include "platform/math/Vector.h"
#include "platform/physics/Collision.h"
#include "platform/scene/Component.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Ref.h"

namespace engine {
class BoxCollider;
class Collider;
class Renderer;
class Rigidbody;
}  // namespace engine
class AmmoPickup;
class FPSPlayer;

class ArrowObject : public engine::Component {
  public:
    // ---- editor values ------------------------------------------------------------------------------
    float damage = 50.0f;
    float damageAdd = 20.0f;  // kept; damageAddAmt is what a hit adds
    float damageAddAmt = 0.0f;
    float force = 3.0f;          // push on a struck body
    float waitDuration = 30.0f;  // seconds a stuck arrow stays before it returns to its pool
    int objectPoolIndex = 0;
    engine::Vector3 scale{1.0f, 1.0f, 1.0f};  // local scale under the pool object
    engine::Vector3 initialColSize{0.05f, 0.05f, 0.6f};
    float hitCheckDist = 0.4f;  // look-ahead of a flying arrow
    int rayMask = 0;
    float velFactor = 0.0f;     // lengthens the look-ahead; nothing sets it
    float visibleDelay = 0.0f;  // the arrow shows this long after its launch
    bool drawHelperGizmos = false;

    // ---- own parts and links -------------------------------------------------------------------------
    engine::Ref<engine::Rigidbody> myRigidbody;
    engine::Ref<engine::Renderer> myMeshRenderer;
    engine::Ref<engine::BoxCollider> myBoxCol;
    engine::Ref<AmmoPickup> AmmoPickupComponent;  // the arrow as a pickup once it sticks
    engine::Ref<FPSPlayer> FPSPlayerComponent;

    // ---- state ---------------------------------------------------------------------------------------
    bool hit = false;
    bool falling = false;
    float hitTime = 0.0f;
    float startTime = 0.0f;
    bool startState = false;
    engine::Ref<engine::Collider> hitCol;
    engine::Ref<engine::GameObject> emptyObject;  // the anchor it sticks to
    engine::RaycastHit arrowRayHit;

    // ---- operations ----------------------------------------------------------------------------------
    // Readies the arrow for a flight; the pool's hand-out calls it through the arrow's enable.
    void InitializeProjectile();
    // Sticks into what the look-ahead ray found and damages it (once per flight).
    void HitTarget();
    // With an anchor left over, the arrow goes back under the pool object.
    void DeleteEmptyObj();
    // Every arrow stuck below `holder` lets go: it leaves the holder and falls, and can be picked up.
    static void DropStuckArrows(engine::GameObject& holder);

    // ---- lifecycle -----------------------------------------------------------------------------------
    void Awake() override;
    void Start() override;
    void OnEnable() override;
    void Update() override;

  private:
    void fall();
    // Back under the pool object, the anchor gone, and into the pool.
    void returnToPool();
    void damageStruck(engine::GameObject& target, float amount);
};

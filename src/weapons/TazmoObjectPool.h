#pragma once
// The registry of a mission's object pools. Each kind of short-lived object (one-shot sound emitters,
// bullet marks, shells, projectiles, pooled explosives, pickups, the helicopter's bombs) is made in
// advance, poolSize copies per entry, when the gameplay scene starts, and is handed out strictly in turn:
// a pool never tests whether an object is still in use, so its size is the number of objects of that kind
// that can be seen at once. Pool 0 holds the sound emitters, pool 20 the bombs; other indices are set on
// the objects' users.

#include <vector>

#include "platform/math/Quaternion.h"
#include "platform/math/Vector.h"
#include "platform/physics/Collider.h"
#include "platform/scene/Component.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/ObjectTemplate.h"
#include "platform/scene/Ref.h"
#include "platform/scene/Transform.h"

// One pool of the registry (editor data plus its run-time copies).
struct MultiDimensionalPool {
    const engine::ObjectTemplate* poolTemplate = nullptr;     // empty leaves the pool empty
    int poolSize = 0;                                         // copies made at start
    int nextActive = 0;                                       // the next copy to hand out
    bool ignorePlayerCollision = false;                       // copies pass through the player's body
    std::vector<engine::Ref<engine::GameObject>> pooledObjs;  // the copies, in the order they were made
};

class TazmoObjectPool : public engine::Component {
  public:
    // ---- fixed pool indices --------------------------------------------------------------------------
    static constexpr int kSoundPool = 0;
    static constexpr int kBombPool = 20;

    // The registry every caller uses; the last one created wins. Reads empty once its scene is gone.
    static engine::Ref<TazmoObjectPool> instance;

    // ---- editor-set -----------------------------------------------------------------------------------
    std::vector<MultiDimensionalPool> objRegistry;

    // ---- state ------------------------------------------------------------------------------------------
    engine::Ref<engine::Collider> FPSWalkerCapsule;  // the player's body, found at start
    engine::Transform* myTransform = nullptr;        // idle copies are its children

    // ---- hand-out and return --------------------------------------------------------------------------
    // Moves the next copy of pool objRegIndex to the pose (world space), activates and returns it; null
    // (with an error line) for an index outside the registry or an empty pool.
    engine::GameObject* SpawnPooledObj(int objRegIndex, engine::Vector3 spawnPosition,
                                       engine::Quaternion spawnRotation);
    // Puts a copy back under the pool object, inactive; the turn of hand-out is unchanged. Null (with an
    // error line) when obj is not a copy of that pool.
    engine::GameObject* RecyclePooledObj(int objRegIndex, engine::GameObject* obj);

    // ---- lifecycle ------------------------------------------------------------------------------------
    // Claims the static instance.
    void Awake() override;
    // Fills every pool, once every component of the scene exists. The player's body is the collider of the
    // walker that the camera rig on the main camera names.
    void Start() override;

  private:
    // A fresh inactive copy of the pool's template under the pool object, or null without a template.
    engine::GameObject* makeCopy(MultiDimensionalPool& pool);
    bool validIndex(int objRegIndex, const char* caller) const;
};

/*
 * Holds the amounts, sounds and removal choice set in the editor, plus links that stay null until
 * Start fills them.
 */
#pragma once
// Food: takes hunger away and gives back a little health.

#include "platform/scene/Component.h"
#include "platform/scene/Ref.h"

namespace engine {
class AudioClip;
class GameObject;
class Transform;
}  // namespace engine
class FPSPlayer;

class FoodPickup : public engine::Component {
  public:
    // ---- editor values ------------------------------------------------------------------------------
    int hungerToRemove = 15;
    int healthToRestore = 5;
    bool removeOnUse = true;
    engine::AudioClip* pickupSound = nullptr;
    // Played when the food is refused: hunger is switched off or already at zero.
    engine::AudioClip* fullSound = nullptr;

    // ---- links ---------------------------------------------------------------------------------------
    engine::Ref<engine::GameObject> playerObj;
    // Stands in when PickUpItem gets a null user or one without an FPSPlayer.
    engine::Ref<FPSPlayer> FPSPlayerComponent;
    engine::Transform* myTransform = nullptr;

    void Awake() override;
    void Start() override;

    void PickUpItem(engine::GameObject* user);
};

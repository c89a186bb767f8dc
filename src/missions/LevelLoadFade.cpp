/*
 * Drives the full-screen fade image and puts the player back into the level after a death.
 * FadeAndLoadLevel prepares the overlay and starts one of two routines: FadeIn clears the picture
 * after a load, while FadeOut darkens it and then asks the gameplay manager for the revive offer
 * or the fail window. ResretPlayerInLevel is a separate entry that restores the player and does
 * not touch the overlay.
 */
#include "missions/LevelLoadFade.h"

#include <algorithm>

#include "foundation/DataBaseStrings.h"
#include "missions/GamePlayManager.h"
#include "platform/core/Log.h"
#include "platform/physics/Rigidbody.h"
#include "platform/render/Camera.h"
#include "platform/scene/Engine.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Time.h"
#include "platform/store/SettingsStore.h"
#include "platform/ui/Image.h"
#include "player/CameraControl.h"
#include "player/FPSPlayer.h"
#include "player/FPSRigidBodyWalker.h"
#include "player/SmoothMouseLook.h"
#include "weapons/PlayerWeapons.h"
#include "weapons/WeaponBehavior.h"

namespace {

// The alpha of a fade after t of its length seconds; a length of 0 reads as fully faded in.
float progress(float t, float length) {
    // The clamp absorbs the overshoot of the last frame: with a length of 1, a t of 1.2 still
    // gives 1. The length test avoids a division by zero.
    return length > 0.0f ? std::clamp(t / length, 0.0f, 1.0f) : 0.0f;
}

}  // namespace

void LevelLoadFade::FadeAndLoadLevel(const engine::Color& color, float fadeLength, bool fadeIn) {
    engine::GameObject* fade = LevelLoadFadeobj.get();
    if (!fade) {
        engine::Log::error("LevelLoadFade on {0}: no fade object; the {1} is skipped", name(),
                           fadeIn ? "fade-in" : "fade-out");
        // The death path must go on without a picture, because FadeOut also opens the revive or
        // fail panel. A length of 0 skips its loop and gets there without a fade.
        if (!fadeIn) startRoutine("FadeOut", FadeOut(0.0f));
        return;
    }
    fade->setLayer(kFadeLayer);
    if (engine::Image* image = fadeImage.get()) image->setColor(color);
    fade->setActive(true);
    if (fadeIn) {
        startRoutine("FadeIn", FadeIn(fadeLength));
    } else {
        startRoutine("FadeOut", FadeOut(fadeLength));
    }
}

engine::Routine LevelLoadFade::FadeOut(float fadeLength) {
    // Changes only the alpha and keeps the colour set by FadeAndLoadLevel. The image is looked up
    // on each call because it may vanish between frames.
    auto setAlpha = [this](float a) {
        if (engine::Image* i = fadeImage.get()) {
            engine::Color c = i->color();
            c.a = a;
            i->setColor(c);
        }
    };
    // The colour passed in may be opaque, so the alpha is cleared first to keep the screen from
    // going dark at once.
    setAlpha(0.0f);
    float t = 0.0f;
    while (t < fadeLength) {
        co_await engine::NextFrame();
        t += engine::Time::deltaTime();
        setAlpha(progress(t, fadeLength));
    }
    if (GamePlayManager* manager = GamePlayManager::_GamePlayManager.get()) {
        // A non-zero entry means no further revive is offered, so the fail window opens directly.
        if (engine::Engine::get().store().getInt(DataBaseStrings::IsResurgenceRewaded, 0) != 0) {
            manager->showfailWindow();
        } else {
            manager->ShowResurgencePanel();
        }
    } else {
        engine::Log::error(
            "LevelLoadFade: no gameplay manager after the death fade; no revive offer or fail panel");
    }
    // The overlay stays up for a while after the panel is requested, then goes.
    co_await engine::WaitForSeconds(kAfterFadeOut);
    if (engine::GameObject* fade = LevelLoadFadeobj.get()) fade->setActive(false);
}

engine::Routine LevelLoadFade::FadeIn(float fadeLength) {
    float t = 0.0f;
    while (t < fadeLength) {
        co_await engine::NextFrame();
        // The first moments after a load stay black.
        if (engine::Time::timeSinceLevelLoad() <= kFadeInHold) continue;
        t += engine::Time::deltaTime();
        if (engine::Image* image = fadeImage.get()) {
            engine::Color c = image->color();
            // Runs opposite to FadeOut: 0.5 seconds into a 2 second fade the alpha is 1 - 0.25 =
            // 0.75.
            c.a = fadeLength > 0.0f ? 1.0f - progress(t, fadeLength) : 0.0f;
            image->setColor(c);
        }
    }
    if (engine::GameObject* fade = LevelLoadFadeobj.get()) fade->setActive(false);
}

void LevelLoadFade::ResretPlayerInLevel(const engine::Vector3& deadPosition) {
    engine::Camera* camera = engine::Camera::main();
    CameraControl* control = camera ? camera->getComponent<CameraControl>() : nullptr;
    engine::GameObject* playerObj = control ? control->playerObj.get() : nullptr;
    FPSPlayer* player = playerObj ? playerObj->getComponent<FPSPlayer>() : nullptr;
    // A break at any link from camera to player ends up here, before anything has been changed.
    // Past this point control and playerObj are known to be non-null as well.
    if (!player) {
        engine::Log::error(
            "LevelLoadFade: no player under the main camera's CameraControl (camera {0}, control {1}); "
            "the revive is skipped",
            camera != nullptr, control != nullptr);
        return;
    }
    // Heals by exactly the missing amount: with a maximum of 100 and -20 points left, that is 120.
    player->HealPlayer(player->maximumHitPoints - player->hitPoints, false, true);
    engine::GameObject* weaponObj = control->weaponObj.get();
    PlayerWeapons* weapons = weaponObj ? weaponObj->getComponent<PlayerWeapons>() : nullptr;
    if (WeaponBehavior* weapon = weapons ? weapons->CurrentWeaponBehaviorComponent.get() : nullptr) {
        // Adds a full maxAmmo to what is left instead of topping up to it, so 5 left with a
        // maximum of 90 gives 95. A missing weapon is logged but does not stop the revive.
        weapon->ammo += weapon->maxAmmo;
    } else {
        engine::Log::error(
            "LevelLoadFade: no current weapon on the main camera's weaponObj; no ammunition refill");
    }
    if (SmoothMouseLook* look = player->MouseLookComponent.get()) look->setEnabled(true);
    if (auto* body = playerObj->getComponent<engine::Rigidbody>()) body->setFreezeRotation(true);
    if (auto* walker = playerObj->getComponent<FPSRigidBodyWalker>()) {
        walker->transform().setPosition(deadPosition);
    } else {
        playerObj->transform().setPosition(deadPosition);
    }
}

#pragma once
// The full-screen fade of the gameplay scene: the fade-in at every mission start, the fade-out at the
// player's death (which then opens the revive offer or the fail panel), and bringing the player back
// when a revive is paid.

#include "platform/math/Color.h"
#include "platform/math/Vector.h"
#include "platform/scene/Component.h"
#include "platform/scene/Ref.h"
#include "platform/scene/Routine.h"

namespace engine {
class GameObject;
class Image;
}  // namespace engine

class LevelLoadFade : public engine::Component {
  public:
    // ---- tuning --------------------------------------------------------------------------------------
    static constexpr int kFadeLayer = 14;
    // The fade-in waits until the scene has run this long, so the first frames stay black.
    static constexpr float kFadeInHold = 0.8f;
    // After the fade-out the black screen stays this long before the fade object goes.
    static constexpr float kAfterFadeOut = 1.0f;

    // ---- handed over by the player when it starts ----------------------------------------------------
    engine::Ref<engine::GameObject> LevelLoadFadeobj;
    engine::Ref<engine::Image> fadeImage;

    // Puts the fade on its layer, sets the colour and starts the fade-in (fadeIn) or fade-out routine.
    void FadeAndLoadLevel(const engine::Color& color, float fadeLength, bool fadeIn);
    // Brings the player back at deadPosition: healed, weapon refilled, looking again.
    void ResretPlayerInLevel(const engine::Vector3& deadPosition);

    // ---- timed routines ------------------------------------------------------------------------------
    engine::Routine FadeIn(float fadeLength);
    engine::Routine FadeOut(float fadeLength);
};

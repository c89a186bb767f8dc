#pragma once
// Places the hit popups on the HUD canvas: damage numbers, kill coins and the head-shot and body-shot
// badges, each taken from its pool (nothing is shown when the pool is used up).

#include <string>

#include "platform/audio/AudioClip.h"
#include "platform/math/Vector.h"
#include "platform/scene/Component.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/ObjectTemplate.h"
#include "platform/scene/Ref.h"

namespace engine {
class Canvas;
}

class UITextController : public engine::Component {
  public:
    static constexpr float kBadgeHeight = 300.0f;  // badges sit this far above the HUD centre

    // ---- editor -------------------------------------------------------------------------------------
    engine::Ref<engine::Canvas> canvas;
    engine::AudioClip* HeadShot = nullptr;
    const engine::ObjectTemplate* uiDamageTextObject = nullptr;
    const engine::ObjectTemplate* uiKillTextObject = nullptr;
    const engine::ObjectTemplate* uiHeadshotImageObject = nullptr;
    const engine::ObjectTemplate* uiBodyshotImageObject = nullptr;

    // ---- popups (the enemy damage code calls these) ---------------------------------------------------
    void GenrateUiDamageText(const std::string& value);
    void GenrateUiKillText(const std::string& value);
    void GenrateUiHeadshotImage();
    void GenrateUiBodyshotImage();
    // Plays a clip once on a new object "GameSound", removed after the clip's length.
    void GenrateSound(engine::AudioClip* clip);

  private:
    // Activates the item under this object, scaled by the canvas factor, anchored at the centre.
    void place(engine::GameObject& item, engine::Vector3 localPosition);
};

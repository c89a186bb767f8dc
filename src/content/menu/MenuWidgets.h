#pragma once
// Small builders for the menu's interface objects: panels, texts, images, buttons and sliders with their
// bindings, and the menu's sprites and clips by asset name.

#include <functional>
#include <string>
#include <string_view>

#include "platform/audio/AudioClip.h"
#include "platform/render/Sprite.h"
#include "platform/scene/Component.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Text.h"

namespace menu_content {

// The asset of that name, made on first use (assets live for the whole process).
engine::Sprite* sprite(std::string_view name);
engine::AudioClip* clip(std::string_view name, float lengthSeconds);

// An interface object under parent, active or not.
engine::GameObject& panel(engine::GameObject& parent, std::string name, bool active = true);
engine::Text& text(engine::GameObject& parent, std::string name, std::string content = {});
engine::Image& image(engine::GameObject& parent, std::string name, engine::Sprite* picture = nullptr);
// A button with its own image; the call is bound to owner and labelled for inspection.
engine::Button& button(engine::GameObject& parent, std::string name, engine::Component& owner,
                       std::function<void()> onClick, std::string label);
// A button whose call is added later.
engine::Button& button(engine::GameObject& parent, std::string name);
engine::Slider& slider(engine::GameObject& parent, std::string name, engine::Component& owner,
                       std::function<void()> onChange, std::string label);

// A button for a window the menu does not carry yet: a press finds the window by its path and hands it
// to `open`; while there is none the press writes one line naming it.
engine::Button& laterWindowButton(engine::GameObject& parent, std::string name, engine::Component& owner,
                                  std::string windowPath, std::function<void(engine::GameObject&)> open);

}  // namespace menu_content

/*
 * Each builder creates an object under the given parent, adds the component it is named for and
 * returns that component (a panel returns the object itself), so callers fill in the remaining
 * fields. The button builders stack: laterWindowButton uses the labelled one, which uses the plain
 * one and adds the listener. Sprites and clips are looked up by name first, so repeated names
 * share one asset.
 */
#include "content/menu/MenuWidgets.h"

#include "platform/core/Log.h"
#include "platform/ui/Ui.h"

namespace menu_content {

engine::Sprite* sprite(std::string_view name) {
    if (engine::Sprite* found = engine::Sprite::find(name)) return found;
    return &engine::Sprite::create(std::string(name), 128, 128);
}

engine::AudioClip* clip(std::string_view name, float lengthSeconds) {
    // An existing clip comes back as it is: lengthSeconds counts only when the clip is created.
    if (engine::AudioClip* found = engine::AudioClip::find(name)) return found;
    return &engine::AudioClip::create(std::string(name), lengthSeconds);
}

engine::GameObject& panel(engine::GameObject& parent, std::string name, bool active) {
    engine::GameObject& o = engine::Ui::createObject(std::move(name), &parent.transform());
    o.setActive(active);
    return o;
}

engine::Text& text(engine::GameObject& parent, std::string name, std::string content) {
    engine::Text& t =
        engine::Ui::createObject(std::move(name), &parent.transform()).addComponent<engine::Text>();
    t.setText(std::move(content));
    return t;
}

engine::Image& image(engine::GameObject& parent, std::string name, engine::Sprite* picture) {
    engine::Image& i =
        engine::Ui::createObject(std::move(name), &parent.transform()).addComponent<engine::Image>();
    i.setSprite(picture);
    return i;
}

engine::Button& button(engine::GameObject& parent, std::string name) {
    engine::GameObject& o = engine::Ui::createObject(std::move(name), &parent.transform());
    engine::Image& look = o.addComponent<engine::Image>();
    engine::Button& b = o.addComponent<engine::Button>();
    // The graphic is the image on the button's own object, which is why the image is added first.
    b.targetGraphic = &look;
    return b;
}

engine::Button& button(engine::GameObject& parent, std::string name, engine::Component& owner,
                       std::function<void()> onClick, std::string label) {
    engine::Button& b = button(parent, std::move(name));
    b.onClick.add(owner, std::move(onClick), std::move(label));
    return b;
}

engine::Slider& slider(engine::GameObject& parent, std::string name, engine::Component& owner,
                       std::function<void()> onChange, std::string label) {
    engine::GameObject& o = engine::Ui::createObject(std::move(name), &parent.transform());
    engine::Slider& s = o.addComponent<engine::Slider>();
    s.setRange(0.0f, 1.0f);
    // The new value is dropped, so a handler has to read it from the slider. The range is set
    // before the listener is added, so setting it cannot call onChange.
    s.onValueChanged.add(
        owner, [fn = std::move(onChange)](float) { fn(); }, std::move(label));
    return s;
}

engine::Button& laterWindowButton(engine::GameObject& parent, std::string name, engine::Component& owner,
                                  std::string windowPath, std::function<void(engine::GameObject&)> open) {
    // Built before windowPath is moved into the lambda; afterwards the string could be empty.
    std::string label = "open " + windowPath;
    return button(
        parent, std::move(name), owner,
        [path = std::move(windowPath), open = std::move(open)] {
            // The lookup runs at each press, so a window created after this button is found
            // without binding again.
            if (engine::GameObject* window = engine::Ui::find(path)) {
                open(*window);
            } else {
                engine::Log::warning("Menu: {0} is not in this menu; the press does nothing", path);
            }
        },
        std::move(label));
}

}  // namespace menu_content

/*
 * Records labels and buttons in the current engine's GuiModule and answers each button from a
 * queue of presses matched by label. Without a current engine, drawing and presses are dropped and
 * reads give white, empty or zero results.
 */
#include "platform/ui/Gui.h"

#include <algorithm>

#include "platform/scene/Engine.h"

namespace engine {

namespace {
GuiModule* state() {
    Engine* e = Engine::current();
    return e ? &e->module<GuiModule>() : nullptr;
}
}  // namespace

void Gui::label(const Rect& area, std::string_view text, const GuiStyle& style) {
    if (GuiModule* m = state()) {
        // The tints are copied into the item, so a later setColor affects only what is drawn after
        // it.
        m->items.push_back(
            {Item::Kind::Label, area, std::string(text), style, m->color, m->backgroundColor, false});
    }
}

bool Gui::button(const Rect& area, std::string_view text, const GuiStyle& style) {
    GuiModule* m = state();
    if (!m) return false;
    bool pressed = false;
    auto it = std::find(m->presses.begin(), m->presses.end(), text);
    if (it != m->presses.end()) {
        // Erases one matching entry only, so two queued presses answer two button calls. A press
        // whose label is not drawn stays queued, since beginFrame clears only the items.
        m->presses.erase(it);
        pressed = true;
    }
    m->items.push_back(
        {Item::Kind::Button, area, std::string(text), style, m->color, m->backgroundColor, pressed});
    return pressed;
}

Color Gui::color() {
    GuiModule* m = state();
    return m ? m->color : Color::white();
}

void Gui::setColor(const Color& c) {
    if (GuiModule* m = state()) m->color = c;
}

Color Gui::backgroundColor() {
    GuiModule* m = state();
    return m ? m->backgroundColor : Color::white();
}

void Gui::setBackgroundColor(const Color& c) {
    if (GuiModule* m = state()) m->backgroundColor = c;
}

const std::vector<Gui::Item>& Gui::items() {
    static const std::vector<Item> none;
    GuiModule* m = state();
    return m ? m->items : none;
}

// Gives the first match. The pointer goes into the items vector, so use it before the next label,
// button or frame start.
const Gui::Item* Gui::findItem(std::string_view text) {
    for (const Item& i : items()) {
        if (i.text == text) return &i;
    }
    return nullptr;
}

void Gui::press(std::string_view label) {
    if (GuiModule* m = state()) m->presses.emplace_back(label);
}

int Gui::pendingPresses() {
    GuiModule* m = state();
    return m ? static_cast<int>(m->presses.size()) : 0;
}

}  // namespace engine

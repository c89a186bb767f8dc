#pragma once
// Immediate-mode labels and buttons for debug menus, drawn each frame from code:
//
//   if (Gui::button({10, 10, 200, 40}, "Give All Weapons")) ...
//
// Headless nothing is drawn: the calls of the current frame are recorded, and a test presses a button by
// its label; the next button() call with that label returns true.

#include <string>
#include <string_view>
#include <vector>

#include "platform/math/Color.h"
#include "platform/math/Rect.h"
#include "platform/scene/EngineModule.h"
#include "platform/ui/Text.h"

namespace engine {

struct GuiStyle {
    std::string font;  // "" the default font
    int fontSize = 0;  // 0 the default size
    Color textColor = Color::white();
    TextAnchor alignment = TextAnchor::MiddleCenter;
    bool wordWrap = false;
};

class Gui {
  public:
    // ---- drawing -----------------------------------------------------------------------------------
    static void label(const Rect& area, std::string_view text, const GuiStyle& style = {});
    // True in the frame the button is pressed.
    static bool button(const Rect& area, std::string_view text, const GuiStyle& style = {});
    // Tints of what follows (recorded with each item).
    static Color color();
    static void setColor(const Color& c);
    static Color backgroundColor();
    static void setBackgroundColor(const Color& c);

    // ---- the recorder --------------------------------------------------------------------------------
    struct Item {
        enum class Kind { Label, Button };
        Kind kind;
        Rect area;
        std::string text;
        GuiStyle style;
        Color color;
        Color backgroundColor;
        bool pressed;
    };
    // What was drawn since this frame began.
    static const std::vector<Item>& items();
    static const Item* findItem(std::string_view text);
    // The next button() with this label reports a press (a queue: pressing twice gives two presses).
    static void press(std::string_view label);
    static int pendingPresses();
};

class GuiModule : public EngineModule {
  public:
    void beginFrame() override { items.clear(); }

    std::vector<Gui::Item> items;
    std::vector<std::string> presses;
    Color color = Color::white();
    Color backgroundColor = Color::white();
};

}  // namespace engine

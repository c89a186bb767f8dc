#pragma once
// An interface text: content, rich-text markup (<b>, <i>, <color=...>, <size=...>), colour, font by
// name, size, style and alignment.

#include <string>
#include <string_view>

#include "platform/ui/Graphic.h"

namespace engine {

enum class TextAnchor {
    UpperLeft,
    UpperCenter,
    UpperRight,
    MiddleLeft,
    MiddleCenter,
    MiddleRight,
    LowerLeft,
    LowerCenter,
    LowerRight,
};

enum class FontStyle { Normal, Bold, Italic, BoldAndItalic };

class Text : public Graphic {
  public:
    // ---- editor values -------------------------------------------------------------------------------
    const std::string& text() const { return text_; }
    void setText(std::string t) { text_ = std::move(t); }
    bool supportRichText = true;
    std::string font = "Arial";  // a font asset by name ("Arial.ttf" is the built-in one)
    int fontSize = 14;
    FontStyle fontStyle = FontStyle::Normal;
    TextAnchor alignment = TextAnchor::UpperLeft;
    float lineSpacing = 1.0f;
    bool resizeTextForBestFit = false;

    // The text as shown: markup tags removed when rich text is on.
    std::string plainText() const;

  private:
    std::string text_;
};

}  // namespace engine

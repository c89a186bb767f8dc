/*
 * Strips the markup afresh on each call while rich text is on.
 */
#include "platform/ui/Text.h"

#include "platform/core/RichText.h"

namespace engine {

std::string Text::plainText() const {
    return supportRichText ? stripMarkup(text_) : text_;
}

}  // namespace engine

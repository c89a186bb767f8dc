/*
 * Sizes the node to the part of the texture uvRect shows: 256 pixels wide at a uvRect width of 0.5
 * sets a size delta of 128.
 */
#include "platform/ui/RawImage.h"

#include "platform/ui/RectTransform.h"

namespace engine {

void RawImage::setNativeSize() {
    RectTransform* rt = rectTransform();
    if (texture_ && rt) {
        rt->setSizeDelta({static_cast<float>(texture_->width()) * uvRect.width,
                          static_cast<float>(texture_->height()) * uvRect.height});
    }
}

}  // namespace engine

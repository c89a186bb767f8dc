/*
 * Plays one kill popup: Awake records the resting place and scale, StartUIKillCoin resets position
 * and alpha and starts the move and fades, and the end of the move hides the object.
 */
#include "missions/UIKillGoldText.h"

#include "platform/scene/GameObject.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "platform/ui/Tween.h"

void UIKillGoldText::Awake() {
    if (!text) text = getComponentInChildren<engine::Text>(true);
    if (!image) image = getComponentInChildren<engine::Image>(true);
    rectTransform = getComponent<engine::RectTransform>();
    myTempPos = transform().position();
    myTempScale = transform().localScale();
}

void UIKillGoldText::StartUIKillCoin(const std::string& value) {
    textValue = value;
    if (text) {
        engine::Color c = text->color();
        // The last fade left alpha at lastAlpha, so a reused popup has to be made opaque first.
        c.a = 1.0f;
        text->setColor(c);
        text->setText(value);
    }
    if (image) {
        engine::Color c = image->color();
        c.a = 1.0f;
        image->setColor(c);
    }
    engine::Transform& t = transform();
    // World position first, then the end height in local space: with the default yEndPos a local y
    // of 40 rises to 160.
    t.setPosition(engine::Vector3(myTempPos.x, myTempPos.y, 0.0f));
    const float endHeight = t.localPosition().y + yEndPos;
    engine::Tween::moveLocal(t, engine::Vector3(0.0f, endHeight, 0.0f), yPosDuratin)
        .onComplete(*this, [this] { offObjDurringTime(); });
    if (text) engine::Tween::fade(*text, lastAlpha, alphaDuratin);
    if (image) engine::Tween::fade(*image, lastAlpha, alphaDuratin);
}

void UIKillGoldText::offObjDurringTime() {
    gameObject().setActive(false);
}

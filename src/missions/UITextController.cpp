/*
 * Each popup call follows one path: ask the pool manager for a free item, place it under this
 * object, then start the item's own animation. A missing pool manager is logged and a used-up pool
 * is passed over silently; either way the call ends before any item changes. No shown item is
 * remembered here.
 */
#include "missions/UITextController.h"

#include "missions/HeadShotUIImage.h"
#include "missions/ObjectPoolManager.h"
#include "missions/UIDamageText.h"
#include "missions/UIKillGoldText.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/Log.h"
#include "platform/scene/Engine.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/RectTransform.h"

namespace {
ObjectPoolManager* pools() {
    ObjectPoolManager* p = ObjectPoolManager::objectPoolManager.get();
    if (!p) engine::Log::error("UITextController: no ObjectPoolManager in the scene, popup not shown");
    return p;
}
}  // namespace

// The scale is multiplied by the canvas factor, not set: 0.5 under a factor of 1.5 becomes 0.75.
// The position comes last, after parent and anchors, so it counts from this object.
void UITextController::place(engine::GameObject& item, engine::Vector3 localPosition) {
    item.setActive(true);
    item.transform().setParent(&transform(), false);
    const float factor = canvas ? canvas->scaleFactor() : 1.0f;
    item.transform().setLocalScale(item.transform().localScale() * factor);
    if (auto* rect = item.getComponent<engine::RectTransform>()) {
        rect->setAnchorMin(engine::Vector2(0.5f, 0.5f));
        rect->setAnchorMax(engine::Vector2(0.5f, 0.5f));
    }
    item.transform().setLocalPosition(localPosition);
}

void UITextController::GenrateUiDamageText(const std::string& value) {
    ObjectPoolManager* p = pools();
    engine::GameObject* item = p ? p->getuiDamageTextPoolObject() : nullptr;
    if (!item) return;
    place(*item, engine::Vector3::zero());
    if (auto* popup = item->getComponent<UIDamageText>()) popup->StartText(value);
}

void UITextController::GenrateUiKillText(const std::string& value) {
    ObjectPoolManager* p = pools();
    engine::GameObject* item = p ? p->getuiKillTextPoolObject() : nullptr;
    if (!item) return;
    // Woken before myTempScale is read, as the popup's Awake fills it and it holds one until then.
    item->setActive(true);
    if (auto* popup = item->getComponent<UIKillGoldText>()) {
        // Each placing starts from the popup's own scale, so reuse cannot compound the canvas factor.
        item->transform().setLocalScale(popup->myTempScale);
    }
    place(*item, engine::Vector3::zero());
    if (auto* popup = item->getComponent<UIKillGoldText>()) popup->StartUIKillCoin(value);
}

void UITextController::GenrateUiHeadshotImage() {
    ObjectPoolManager* p = pools();
    engine::GameObject* item = p ? p->getuiHeadshotImagePoolObject() : nullptr;
    if (!item) return;
    place(*item, engine::Vector3(0.0f, kBadgeHeight, 0.0f));
    // Reached only with a free item, so a used-up pool also means no sound.
    GenrateSound(HeadShot);
    if (auto* badge = item->getComponent<HeadShotUIImage>()) badge->StartMove();
}

void UITextController::GenrateUiBodyshotImage() {
    ObjectPoolManager* p = pools();
    engine::GameObject* item = p ? p->getuiBodyshotImagePoolObject() : nullptr;
    if (!item) return;
    place(*item, engine::Vector3(0.0f, kBadgeHeight, 0.0f));
    // Body-shot badges run on the same component as head-shot ones.
    if (auto* badge = item->getComponent<HeadShotUIImage>()) badge->StartMove();
}

// Each call gets its own object, so clips can overlap. The null check also guards the length read
// at the end.
void UITextController::GenrateSound(engine::AudioClip* clip) {
    if (!clip) {
        engine::Log::warning("UITextController: no clip to play");
        return;
    }
    engine::GameObject& sound = engine::Engine::get().createObject("GameSound");
    auto& source = sound.addComponent<engine::AudioSource>();
    source.setPlayOnAwake(false);
    source.setClip(clip);
    source.setVolume(1.0f);
    source.play();
    engine::destroy(sound, clip->length());
}

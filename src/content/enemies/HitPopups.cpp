// The HUD's hit popups: the templates "UI/DamageText", "UI/KillGold", "UI/HeadShot" and "UI/BodyShot",
// and their pools on the HUD.

#include <string>

#include "content/enemies/EnemyContent.h"
#include "missions/HeadShotUIImage.h"
#include "missions/ObjectPoolManager.h"
#include "missions/UIDamageText.h"
#include "missions/UIKillGoldText.h"
#include "missions/UITextController.h"
#include "platform/audio/AudioClip.h"
#include "platform/core/Log.h"
#include "platform/scene/Engine.h"
#include "platform/scene/ObjectTemplate.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "platform/ui/Ui.h"

namespace {

// Badge size applies to the head shot pool and to the body shot pool, so a full HUD holds 12 + 6 +
// 4 + 4 = 26 popups.
constexpr int kDamageTexts = 12;
constexpr int kKillTexts = 6;
constexpr int kBadges = 4;

// Has to run before addHitPopups, because fillPool finds the templates by these exact paths. Each
// builder runs per instantiated object and captures nothing, and it creates the child objects
// before it adds the script to the root.
void registerPopupTemplates() {
    engine::Resources::add(
        {"UI/DamageText", false, [](engine::GameObject& root) {
             engine::Ui::createObject("Text", &root.transform()).addComponent<engine::Text>();
             root.addComponent<UIDamageText>();
         }});
    engine::Resources::add(
        {"UI/KillGold", false, [](engine::GameObject& root) {
             engine::Ui::createObject("Text", &root.transform()).addComponent<engine::Text>();
             engine::Ui::createObject("Coin", &root.transform()).addComponent<engine::Image>();
             root.addComponent<UIKillGoldText>();
         }});
    for (const char* badge : {"UI/HeadShot", "UI/BodyShot"}) {
        engine::Resources::add({badge, false, [](engine::GameObject& root) {
                                    root.addComponent<engine::Image>();
                                    root.addComponent<HeadShotUIImage>();
                                }});
    }
}

// Appends to the pool without clearing it. A missing template is logged and skips the whole pool,
// and an instantiation that yields null is left out, so a pool can be shorter than count but gains
// no null entry.
void fillPool(std::vector<engine::Ref<engine::GameObject>>& pool, const char* path, int count,
              engine::Transform& under) {
    const engine::ObjectTemplate* t = engine::Resources::load(path);
    if (!t) {
        engine::Log::error("HitPopups: template '{0}' missing, its pool stays empty", path);
        return;
    }
    for (int i = 0; i < count; ++i) {
        if (engine::GameObject* item = engine::Engine::get().instantiate(*t, &under)) pool.emplace_back(item);
    }
}

}  // namespace

void registerHitPopupTemplates() {
    registerPopupTemplates();
}

// Expects registerHitPopupTemplates to have run; otherwise the pools stay empty and only the log
// tells.
void addHitPopups(engine::GameObject& hud, engine::Canvas* canvas) {
    auto& controller = hud.addComponent<UITextController>();
    controller.canvas = canvas;
    controller.HeadShot = engine::AudioClip::find("dino/headshot");
    // Creates the clip only when none is known under this name, so a clip registered earlier is
    // kept.
    if (!controller.HeadShot) controller.HeadShot = &engine::AudioClip::create("dino/headshot", 0.5f);
    auto& pools = hud.addComponent<ObjectPoolManager>();
    engine::GameObject& holder = engine::Ui::createObject("Popups", &hud.transform());
    fillPool(pools.uiDamageTextPoolObject, "UI/DamageText", kDamageTexts, holder.transform());
    fillPool(pools.uiKillTextPoolObject, "UI/KillGold", kKillTexts, holder.transform());
    fillPool(pools.uiHeadshotImagePoolObject, "UI/HeadShot", kBadges, holder.transform());
    fillPool(pools.uiBodyshotImagePoolObject, "UI/BodyShot", kBadges, holder.transform());
    // This is the damage text count, 12. The kill and badge pools hold 6 and 4, so loops over
    // those must go by their own size.
    pools.AmountToPool = kDamageTexts;
}

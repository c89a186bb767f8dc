#pragma once
// Steps the dinosaur and gun skin shops share. Both keep a list of models (a species or a weapon), each
// with its skins, its shared mission material, its preview material and its applied skin, under stored
// keys of their own; both show a panel of skin buttons with a lock, an applied mark, an icon and a buy
// control. These helpers work on either kind.

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "menu/UnlockingType.h"
#include "platform/core/Log.h"
#include "platform/core/TypeName.h"
#include "platform/math/Color.h"
#include "platform/math/Vector.h"
#include "platform/render/Material.h"
#include "platform/render/Sprite.h"
#include "platform/render/Texture.h"
#include "platform/scene/Engine.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/ObjectTemplate.h"
#include "platform/store/SettingsStore.h"
#include "platform/ui/Button.h"

namespace skinlooks {

using KeyOfModel = std::function<std::string(int model)>;
using KeyOfSkin = std::function<std::string(int model, int skin)>;

inline constexpr const char* kEmissionMap = "_EmissionMap";
inline constexpr const char* kEmissionKeyword = "_EMISSION";

// The texture becomes the material's main texture and, when the material has an emission map, that too;
// `enableEmission` also switches the emission keyword on (the preview materials).
void applyTexture(engine::Material* material, engine::Texture* texture, bool enableEmission);

// Removes every child of the panel except `keep`. They leave the panel at once (so child positions count
// only the buttons that stay) and are destroyed at the end of the frame.
void clearPanel(engine::GameObject& panel, const engine::GameObject* keep);

// Moves a control under a holder with the given anchors, anchored position, size and scale.
struct Placement {
    engine::Vector2 anchorMin{0.0f, 0.0f};
    engine::Vector2 anchorMax{1.0f, 1.0f};
    engine::Vector2 anchoredPosition{0.0f, 0.0f};
    engine::Vector2 sizeDelta{0.0f, 0.0f};
    engine::Vector3 scale{1.0f, 1.0f, 1.0f};
};
void moveInto(engine::GameObject& control, engine::GameObject& holder, const Placement& placement);
// The anchors, anchored position, size and scale an object has now.
Placement placementOf(engine::GameObject& object);

// ---- stored state ------------------------------------------------------------------------------

// Each model's applied skin (clamped into its list) and owned skins; a missing key owns skin 0 only.
template <class Model>
void loadSkins(std::vector<Model>& models, const KeyOfModel& currentKey, const KeyOfSkin& unlockedKey) {
    engine::SettingsStore& store = engine::Engine::get().store();
    for (std::size_t i = 0; i < models.size(); ++i) {
        Model& m = models[i];
        const int model = static_cast<int>(i);
        const int last = std::max(static_cast<int>(m.skins.size()) - 1, 0);
        m.currentIndex = std::clamp(store.getInt(currentKey(model), 0), 0, last);
        for (std::size_t j = 0; j < m.skins.size(); ++j) {
            m.skins[j].isUnlocked =
                store.getInt(unlockedKey(model, static_cast<int>(j)), j == 0 ? 1 : 0) == 1;
        }
    }
}

// Every model's applied skin and every skin's owned flag.
template <class Model>
void saveSkins(const std::vector<Model>& models, const KeyOfModel& currentKey, const KeyOfSkin& unlockedKey) {
    engine::SettingsStore& store = engine::Engine::get().store();
    for (std::size_t i = 0; i < models.size(); ++i) {
        const int model = static_cast<int>(i);
        store.setInt(currentKey(model), models[i].currentIndex);
        for (std::size_t j = 0; j < models[i].skins.size(); ++j) {
            store.setInt(unlockedKey(model, static_cast<int>(j)), models[i].skins[j].isUnlocked ? 1 : 0);
        }
    }
}

// The shown model and its applied skin at the time of writing.
template <class Model>
void storeShown(const std::vector<Model>& models, int shown, const std::string& shownKey,
                const std::string& skinKey) {
    engine::SettingsStore& store = engine::Engine::get().store();
    store.setInt(shownKey, shown);
    if (shown >= 0 && shown < static_cast<int>(models.size())) {
        store.setInt(skinKey, models[static_cast<std::size_t>(shown)].currentIndex);
    }
}

// ---- materials ---------------------------------------------------------------------------------

// Every model's preview shows its applied skin.
template <class Model>
void showAppliedPreviews(std::vector<Model>& models) {
    for (Model& m : models) {
        if (m.skins.empty()) continue;
        const int current = std::clamp(m.currentIndex, 0, static_cast<int>(m.skins.size()) - 1);
        applyTexture(m.gunMaterialPreview.get(), m.skins[static_cast<std::size_t>(current)].texture, true);
    }
}

// The skin becomes the model's applied one and goes onto its shared mission material; false (after an
// error line) for an index outside its skins.
template <class Model>
bool wearOnMissions(Model& m, int skinIndex) {
    if (skinIndex < 0 || skinIndex >= static_cast<int>(m.skins.size())) {
        engine::Log::error("Invalid skin selection: skinIndex={0}, available skins={1}", skinIndex,
                           m.skins.size());
        return false;
    }
    m.currentIndex = skinIndex;
    applyTexture(m.gunMaterial.get(), m.skins[static_cast<std::size_t>(skinIndex)].texture, false);
    engine::Log::info("Skin {0} applied for {1}", skinIndex + 1, m.gunName);
    return true;
}

// ---- buttons -----------------------------------------------------------------------------------

// The shown model's index clamped into the list, with an error line when it was outside.
int clampShown(int index, int count);

// Clears the panel (keeping `keep`) and gives the model whose buttons are to be built, or nullptr after an
// error line when the panel, the index or the template is missing.
template <class Model>
Model* startButtons(engine::Component& owner, engine::GameObject* panel, const engine::GameObject* keep,
                    std::vector<Model>& models, int shown, const engine::ObjectTemplate* buttonTemplate) {
    if (panel == nullptr) {
        engine::Log::error("{0}: panel is missing; no buttons are generated", owner.typeName());
        return nullptr;
    }
    clearPanel(*panel, keep);
    if (shown < 0 || shown >= static_cast<int>(models.size())) {
        engine::Log::error("Invalid mainGunIndex. No buttons will be generated.");
        return nullptr;
    }
    if (buttonTemplate == nullptr) {
        engine::Log::error("{0}: buttonTemplate is missing; no buttons are generated", owner.typeName());
        return nullptr;
    }
    return &models[static_cast<std::size_t>(shown)];
}

// The lock, the applied mark, the currency and the icon (opaque white) of a skin button.
template <class Handler>
void showSkinState(Handler& h, bool isLocked, bool isSelected, engine::Sprite* icon, UnlockingType type) {
    if (h.LockImage) h.LockImage->setActive(isLocked);
    if (h.SelectedImage) h.SelectedImage->setActive(isSelected);
    h.unlockingType = type;
    if (h.ButtonIcon && icon) {
        h.ButtonIcon->setSprite(icon);
        h.ButtonIcon->setColor(engine::Color(1.0f, 1.0f, 1.0f, 1.0f));
    }
}

// A skin button's buy button and its label, shown or hidden together.
template <class Handler>
void showBuy(Handler& h, bool shown) {
    if (h.buyBtn) h.buyBtn->setActive(shown);
    if (h.buybtnText) h.buybtnText->gameObject().setActive(shown);
}

// The skin-button components of a panel's children by position (nullptr for a child without one).
template <class Handler>
std::vector<Handler*> buttonsOf(engine::GameObject* panel) {
    std::vector<Handler*> out;
    if (panel == nullptr) return out;
    for (engine::Transform* child : panel->transform().children()) {
        out.push_back(child->gameObject().template getComponent<Handler>());
    }
    return out;
}

// A copy of the button template as the panel's last child, named "Skin_<i>" (its buy button and text
// "BuyButton_<i>" and "BuyText_<i>", wherever they are moved), refreshed for skin i of the model (its buy
// control hidden) and bound to `onClick` with the skin's index and the button; nullptr after an error line
// when the template lacks the handler.
template <class Handler, class Model>
Handler* addSkinButton(engine::Component& owner, const engine::ObjectTemplate& buttonTemplate,
                       engine::GameObject& panel, Model& model, int i, int price,
                       std::function<void(Model*, int, Handler*)> onClick) {
    engine::GameObject* copy = engine::Engine::get().instantiate(buttonTemplate, &panel.transform());
    Handler* handler = copy ? copy->template getComponent<Handler>() : nullptr;
    if (handler == nullptr) {
        engine::Log::error("{0}: the button template has no {1}", owner.typeName(),
                           engine::simpleTypeName<Handler>());
        return nullptr;
    }
    copy->setName("Skin_" + std::to_string(i));
    if (handler->buyBtn) handler->buyBtn->setName("BuyButton_" + std::to_string(i));
    if (handler->buybtnText) handler->buybtnText->gameObject().setName("BuyText_" + std::to_string(i));
    const auto& skin = model.skins[static_cast<std::size_t>(i)];
    handler->UpdateButtonState(!skin.isUnlocked, i == model.currentIndex, skin.gunImage, price,
                               skin.unlockingType);
    handler->showBuy(false);
    if (auto* button = copy->template getComponent<engine::Button>()) {
        engine::Ref<Handler> clicked(handler);
        Model* m = &model;
        button->onClick.add(
            owner, [onClick, m, i, clicked] { onClick(m, i, clicked.get()); }, "OnSkinButtonClicked");
    }
    return handler;
}

}  // namespace skinlooks

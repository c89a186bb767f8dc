/*
 * Shows one preview model at a time and keeps currentIndex in step with it. The arrows go through
 * turnTo, which also updates the shop and the name, while SetCharacterByIndex changes the model
 * alone. The same index picks the name from the shop's guns, so the two lists must keep the same
 * order.
 */
#include "menu/DinoSkinSelection.h"

#include "menu/SkinHandler.h"
#include "platform/core/Log.h"

engine::Ref<DinoSkinSelection> DinoSkinSelection::instance;

void DinoSkinSelection::Awake() {
    if (!instance) instance = this;
}

// Sets every model, whatever the scene left active; an index outside the list hides them all.
void DinoSkinSelection::showOnly(int index) {
    for (std::size_t i = 0; i < characters.size(); ++i) {
        if (engine::GameObject* model = characters[i].get()) model->setActive(static_cast<int>(i) == index);
    }
}

void DinoSkinSelection::Start() {
    showOnly(currentIndex);
    SkinHandler* shop = SkinHandler::instance.get();
    if (shop && dinoName && currentIndex >= 0 && currentIndex < static_cast<int>(shop->guns.size())) {
        dinoName->setText(shop->guns[static_cast<std::size_t>(currentIndex)].gunName);
    }
}

// Only the old index is checked here. The caller must pass a new one inside the list, as the
// arrows do with their modulo.
void DinoSkinSelection::turnTo(int index) {
    if (characters.empty()) {
        engine::Log::error("DinoSkinSelection: no characters; the carousel does not turn");
        return;
    }
    if (currentIndex >= 0 && currentIndex < static_cast<int>(characters.size())) {
        if (engine::GameObject* old = characters[static_cast<std::size_t>(currentIndex)].get())
            old->setActive(false);
    }
    // Set before the shop is called, so currentIndex is already the new one when
    // UpdateMainGunIndex runs.
    currentIndex = index;
    if (engine::GameObject* shown = characters[static_cast<std::size_t>(currentIndex)].get())
        shown->setActive(true);
    if (SkinHandler* shop = SkinHandler::instance.get()) {
        shop->UpdateMainGunIndex();
        if (dinoName && currentIndex < static_cast<int>(shop->guns.size())) {
            dinoName->setText(shop->guns[static_cast<std::size_t>(currentIndex)].gunName);
        }
    }
}

void DinoSkinSelection::NextCharacter() {
    const int count = static_cast<int>(characters.size());
    if (count > 0) turnTo((currentIndex + 1) % count);
}

void DinoSkinSelection::PreviousCharacter() {
    const int count = static_cast<int>(characters.size());
    // Adding count keeps the left side from going negative, as % would then give a negative index.
    // With five models, 0 goes to (0 + 5 - 1) % 5 = 4.
    if (count > 0) turnTo((currentIndex + count - 1) % count);
}

void DinoSkinSelection::SetCharacterByIndex(int index) {
    const int count = static_cast<int>(characters.size());
    if (index < 0 || index >= count) {
        engine::Log::warning("Invalid character index: {0}", index);
        return;
    }
    if (currentIndex >= 0 && currentIndex < count) {
        if (engine::GameObject* old = characters[static_cast<std::size_t>(currentIndex)].get())
            old->setActive(false);
    }
    currentIndex = index;
    if (engine::GameObject* shown = characters[static_cast<std::size_t>(currentIndex)].get())
        shown->setActive(true);
}

/*
 * Runs one round of reward cards from deal to close. Enabling the window calls deal, which fixes
 * the number of cards, draws a kind for each and clears the counters. A press marks its card,
 * counts it and has credit draw and pay the content. Update compares the count with randomNO about
 * once per interval and, once they meet, starts two routines side by side: one sends the cards
 * flying, the other puts everything back and hides the window. The two per-card vectors are sized
 * to randomNO, so a press is only valid for an index dealt in the current round.
 */
#include "menu/BoxWindowHandler.h"

#include <algorithm>
#include <string>

#include "foundation/DataBaseStrings.h"
#include "foundation/MenuSoundController.h"
#include "menu/CardMovement.h"
#include "menu/MainMenuManager.h"
#include "menu/UIDataStorage.h"
#include "menu/WeaponMenuHandler.h"
#include "platform/animation/Animation.h"
#include "platform/core/Log.h"
#include "platform/math/Random.h"
#include "platform/scene/Engine.h"
#include "platform/scene/Time.h"
#include "platform/store/SettingsStore.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"

using engine::Log;
using SoundType = MenuSoundController::SoundType;

namespace {

engine::SettingsStore& store() {
    return engine::Engine::get().store();
}

engine::GameObject* childOf(engine::GameObject& card, int index) {
    engine::Transform* t = card.transform().child(index);
    return t ? &t->gameObject() : nullptr;
}

// The card's picture at its sprite's own size and a scale; the cover goes.
void showFace(engine::GameObject& card, engine::Sprite* picture, float scale, const std::string& amount) {
    // The native size is set before the scale, so the picture appears at its sprite's own size
    // times the scale. Both changes last until deal puts back the fixed size and scale 1 for the
    // next round.
    if (engine::GameObject* p = childOf(card, BoxWindowHandler::kPictureChild)) {
        if (auto* image = p->getComponent<engine::Image>()) {
            image->setSprite(picture);
            image->setNativeSize();
        }
        p->transform().setLocalScale(engine::Vector3(scale, scale, scale));
    }
    if (engine::GameObject* cover = childOf(card, BoxWindowHandler::kCoverChild)) cover->setActive(false);
    if (engine::GameObject* text = childOf(card, BoxWindowHandler::kAmountChild)) {
        if (auto* t = text->getComponent<engine::Text>()) t->setText(amount);
    }
}

}  // namespace

engine::GameObject* BoxWindowHandler::card(int n) const {
    if (n < 0 || n >= static_cast<int>(RewardButtonsArray.size())) return nullptr;
    return RewardButtonsArray[static_cast<std::size_t>(n)].get();
}

// Takes the smaller of the dealt count and the list size, so the flight and reset loops stay
// within RewardButtonsArray even if the list has become shorter than randomNO.
int BoxWindowHandler::dealtCards() const {
    return std::min(randomNO, static_cast<int>(RewardButtonsArray.size()));
}

void BoxWindowHandler::Awake() {
    // The string is the name the method is exposed under, so renaming the method alone does not
    // change what a caller has to use.
    exposeMethod("BoxStartAnimTrigger", [this] { BoxStartAnimTrigger(); });
}

void BoxWindowHandler::Start() {
    background = getComponent<engine::Image>();
    if (background) oldColor = background->color();
    start = true;
}

void BoxWindowHandler::OnEnable() {
    deal();
}

// Prepares a fresh round on the same card objects: it undoes what the last round did to them,
// hides them all, then sets up and shows the first randomNO. Nothing is paid here; amounts are
// drawn when a card is pressed.
void BoxWindowHandler::deal() {
    startBg = false;
    start = true;
    if (auto* opening = getComponent<engine::Animation>()) opening->setEnabled(true);

    for (const auto& ref : RewardButtonsArray) {
        engine::GameObject* c = ref.get();
        if (c == nullptr) continue;
        if (engine::GameObject* p = childOf(*c, kPictureChild)) {
            if (auto* image = p->getComponent<engine::Image>()) image->setSprite(nullptr);
            p->transform().setLocalScale(engine::Vector3(1.0f, 1.0f, 1.0f));
            if (auto* rect = p->getComponent<engine::RectTransform>()) {
                rect->setSizeDelta(engine::Vector2(kPictureWidth, kPictureHeight));
            }
        }
        if (engine::GameObject* cover = childOf(*c, kCoverChild)) cover->setActive(true);
    }
    ClickAddition = 0;

    // Every card is hidden first, so those beyond the new count stay hidden, and showing a dealt
    // one enables it anew, which makes CardMovement put it back at its first position.
    for (const auto& ref : RewardButtonsArray) {
        if (engine::GameObject* c = ref.get()) c->setActive(false);
    }
    // The upper bound is excluded: with the defaults 5 and 12 the round has 5 to 11 cards. The
    // clamp below matters because randomNO later serves as the limit for card indexes and as the
    // count that ends the round.
    randomNO = engine::Random::range(minRangeOfBoxReward, MaxRangeOfBoxReward);
    if (randomNO > static_cast<int>(RewardButtonsArray.size())) {
        Log::error("BoxWindowHandler: {0} cards drawn but only {1} cards exist; {1} are dealt", randomNO,
                   RewardButtonsArray.size());
        randomNO = static_cast<int>(RewardButtonsArray.size());
    }
    // Both vectors get one entry per dealt card, which is what lets the range check in the click
    // handler protect their indexing.
    buttonClickValueSaver.assign(static_cast<std::size_t>(randomNO), false);
    buttonType.assign(static_cast<std::size_t>(randomNO), ButtonType{});

    UIDataStorage* tables = uiDataStorage.get();
    if (tables == nullptr) Log::error("BoxWindowHandler: uiDataStorage is missing; the cards show no faces");
    // After the first win of mode 0 the deal is fixed: one defence item, then coins.
    const bool firstWin = store().getInt(DataBaseStrings::lockform1 + "0", 0) == 1;
    for (int i = 0; i < randomNO; ++i) {
        std::string kind;
        if (firstWin) {
            kind = i == 0 ? ButtonType::DefenceItems : ButtonType::Gold;
        } else {
            // Gives 0 to 10, eleven equal chances: 0, 3, 4 and 5 make a defence item (4 in 11), 10
            // makes a grenade (1 in 11), and the other six values make coins (6 in 11).
            const int r = engine::Random::range(0, 11);
            kind = (r == 0 || (r >= 3 && r <= 5)) ? ButtonType::DefenceItems
                   : r == 10                      ? ButtonType::Grenade
                                                  : ButtonType::Gold;
        }
        buttonType[static_cast<std::size_t>(i)].buttonType = kind;
        engine::GameObject* c = card(i);
        if (c == nullptr) continue;
        if (tables) {
            const Type2SpriteSever& faces = kind == ButtonType::DefenceItems
                                                ? tables->boxWindowSprites.DefenceItem
                                            : kind == ButtonType::Gold ? tables->boxWindowSprites.Gold
                                                                       : tables->boxWindowSprites.Grenades;
            if (auto* face = c->getComponent<engine::Image>()) face->setSprite(faces.spriteOpen);
            if (engine::GameObject* cover = childOf(*c, kCoverChild)) {
                if (auto* image = cover->getComponent<engine::Image>()) image->setSprite(faces.spriteClose);
            }
        }
        // The kind also decides where the card will fly; the target is only stored here and used
        // once StartMovement runs.
        if (auto* flight = c->getComponent<CardMovement>()) {
            flight->SetTarget(kind == ButtonType::DefenceItems ? defenceLocation
                              : kind == ButtonType::Gold       ? goldLocation
                                                               : GrenadesLocation);
        }
        c->setActive(true);
    }
}

void BoxWindowHandler::RewardShowEventForButton_Click(int buttonNo) {
    if (buttonNo < 0 || buttonNo >= randomNO) {
        Log::error("BoxWindowHandler: card {0} was not dealt, cards dealt: {1}", buttonNo, randomNO);
        return;
    }
    // A second press on a turned card ends here, so no card can pay twice in a round.
    if (buttonClickValueSaver[static_cast<std::size_t>(buttonNo)]) return;
    buttonClickValueSaver[static_cast<std::size_t>(buttonNo)] = true;
    // The card counts as turned before credit runs, so a card that credits nothing because
    // something is missing still lets the round finish.
    ++ClickAddition;
    credit(buttonNo);
    if (ClickAddition >= randomNO) closesound = true;
}

// Turns card n and fills its face by the kind chosen in deal. Coins and grenades are written to
// the store at once, so they are kept even if the window closes early. Expects n to be below
// randomNO, since buttonType is indexed without a further check.
void BoxWindowHandler::credit(int n) {
    engine::GameObject* c = card(n);
    if (c == nullptr) {
        Log::error("BoxWindowHandler: card {0} is missing", n);
        return;
    }
    if (auto* turn = c->getComponent<engine::Animation>()) turn->play();
    UIDataStorage* tables = uiDataStorage.get();
    if (tables == nullptr) {
        Log::error("BoxWindowHandler: uiDataStorage is missing; card {0} credits nothing", n);
        return;
    }
    const std::string& kind = buttonType[static_cast<std::size_t>(n)].buttonType;
    if (kind == ButtonType::DefenceItems) {
        // A draw weighted by the items' probabilities; the card shows an amount and credits nothing.
        int total = 0;
        // A negative probability counts as 0 here and in the loop below; both sums must treat it
        // alike, or the draw could miss the last items.
        for (const auto& item : tables->defenceItemsStorage) total += std::max(item.probability, 0);
        if (total <= 0) {
            Log::error("BoxWindowHandler: the defence items have no probabilities, items count: {0}",
                       tables->defenceItemsStorage.size());
            return;
        }
        // Walks the running sum until it passes r. With probabilities 10, 30 and 60 the total is
        // 100; r = 35 is not below 10 but is below 40, so the second item is shown. An item of
        // probability 0 never raises the sum and is never picked.
        const int r = engine::Random::range(0, total);
        int upTo = 0;
        for (const auto& item : tables->defenceItemsStorage) {
            upTo += std::max(item.probability, 0);
            if (r < upTo) {
                const int amount = engine::Random::range(item.minValue, item.maxValue);
                showFace(*c, item.Level1Sprite, kDefenceScale, std::to_string(amount));
                break;
            }
        }
    } else if (kind == ButtonType::Gold) {
        // The maximum is excluded, as in the deal: a range of 50 to 100 pays 50 to 99 coins.
        const int amount = engine::Random::range(tables->Gold.minRange, tables->Gold.maxRange);
        showFace(*c, tables->Gold.CurrencySprite, kRewardScale, std::to_string(amount));
        store().setInt(DataBaseStrings::Gold, store().getInt(DataBaseStrings::Gold, 0) + amount);
    } else {
        showFace(*c, tables->grenadesprite, kRewardScale, "Grenades");
        store().setInt(DataBaseStrings::GrenadeCount, store().getInt(DataBaseStrings::GrenadeCount, 0) + 1);
    }
    playSound(static_cast<int>(SoundType::PopUpItem));
}

void BoxWindowHandler::playSound(int soundType) {
    MainMenuManager* hub = mainMenuManager.get();
    if (hub && hub->menuSoundController) {
        hub->menuSoundController->PLaySound(static_cast<SoundType>(soundType));
    } else {
        Log::error("BoxWindowHandler: the menu's sound controller is missing");
    }
}

void BoxWindowHandler::Update() {
    // The timer makes this a periodic check, so the last press is noticed up to about one interval
    // later. If no cards were dealt, 0 turned of 0 already counts as complete and the window
    // closes by itself.
    if (waitTime > interval && start) {
        if (ClickAddition >= randomNO) {
            if (auto* opening = getComponent<engine::Animation>()) opening->setEnabled(false);
            startRoutine("StartMovement", StartMovement());
            startRoutine("CloseAfter", CloseAfter());
        }
        waitTime = 0.0f;
    }
    // Each step lowers alpha by kFadeRate times the current frame's duration, not by the time
    // since the last step. At 0.02 s per frame a step takes 0.1, so a fade from alpha 1 needs
    // about ten steps.
    if (alphaWait > kFadeStepSeconds && startBg) {
        if (engine::Image* bg = background.get()) {
            engine::Color c = bg->color();
            c.a -= kFadeRate * engine::Time::deltaTime();
            bg->setColor(c);
            if (c.a <= 0.0f) startBg = false;
        }
        alphaWait = 0.0f;
    }
    waitTime += engine::Time::deltaTime();
    alphaWait += engine::Time::deltaTime();
}

engine::Routine BoxWindowHandler::StartMovement() {
    startBg = true;
    // Stops the check in Update; otherwise it would start both routines again after the next
    // interval. The next deal sets it back to true.
    start = false;
    if (closesound) {
        playSound(static_cast<int>(SoundType::BoxWindowClose));
        closesound = false;
    }
    co_await engine::WaitForSeconds(cardsMovementTime);
    for (int i = 0; i < dealtCards(); ++i) {
        if (engine::GameObject* c = card(i)) {
            if (auto* flight = c->getComponent<CardMovement>()) flight->StartMovement();
        }
    }
}

engine::Routine BoxWindowHandler::CloseAfter() {
    // Counted from the same moment as the wait in StartMovement, not after it: with the defaults
    // of 5 s and 1 s the cards have about 4 s to fly before they are reset. A winCloseTime below
    // cardsMovementTime would close the window before they leave.
    co_await engine::WaitForSeconds(winCloseTime);
    for (int i = 0; i < dealtCards(); ++i) {
        if (engine::GameObject* c = card(i)) {
            if (auto* flight = c->getComponent<CardMovement>()) flight->ResetPosition();
        }
    }
    // The rest runs on after the window hides (its routines end with its object), so it comes first.
    startBg = false;
    if (MainMenuManager* hub = mainMenuManager.get()) {
        hub->UpdateGold();
    } else {
        Log::error("BoxWindowHandler: mainMenuManager is missing; the header is not refreshed");
    }
    // Undoes the fade, so the next opening starts with the colour kept in Start.
    if (engine::Image* bg = background.get()) bg->setColor(oldColor);
    CloseThisWindow();
}

void BoxWindowHandler::BoxStartAnimTrigger() {
    playSound(static_cast<int>(SoundType::BoxWindowOpen));
}

void BoxWindowHandler::CloseThisWindow() {
    gameObject().setActive(false);
    if (WeaponMenuHandler* shop = weaponMenuHandler.get()) {
        shop->RefreshAllWeapons();
    } else {
        Log::error("BoxWindowHandler: weaponMenuHandler is missing; the weapon shop is not refreshed");
    }
}

/*
 * Builds the reward and skin screens as objects under the canvas, adds their components and
 * connects buttons to those components or to the hub. Some builders attach to screens that already
 * stand, reached by path: the header texts, the main panel and the weapons panel. Handlers capture
 * objects by reference, and each binding names an owning component. Prices, amounts and times come
 * from RewardTables, while the parts made from templates are loaded by path and so need
 * registering first.
 */
#include "content/menu/RewardPanels.h"

#include <string>

#include "content/data/RewardTables.h"
#include "content/data/Weapons.h"
#include "content/menu/MenuWidgets.h"
#include "foundation/CurrencyCounter.h"
#include "menu/BoxWindowHandler.h"
#include "menu/CardMovement.h"
#include "menu/DailyRewardUI.h"
#include "menu/DailyRewards.h"
#include "menu/DailyRewardsInterface.h"
#include "menu/DinoSkinSelection.h"
#include "menu/FortuneWheelManager.h"
#include "menu/GiftBoxManager.h"
#include "menu/GiftBoxUI.h"
#include "menu/GunsHandler.h"
#include "menu/MainMenuManager.h"
#include "menu/RewardPopupUI.h"
#include "menu/RewardSystem.h"
#include "menu/SkinHandler.h"
#include "menu/SkinsButtonHandler.h"
#include "menu/SkinsButtonHandler1.h"
#include "menu/UIDataStorage.h"
#include "platform/animation/Animation.h"
#include "platform/animation/AnimationClip.h"
#include "platform/core/Log.h"
#include "platform/render/SharedMaterials.h"
#include "platform/render/Texture.h"
#include "platform/scene/Engine.h"
#include "platform/scene/ObjectTemplate.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/LayoutGroup.h"
#include "platform/ui/ScrollRect.h"
#include "platform/ui/Ui.h"

namespace menu_content {

namespace {

// A skin texture by name, made on first use (assets live for the whole process).
engine::Texture* skinTexture(const std::string& name) {
    // The 512 by 512 size applies only to a texture created here; one found by name keeps its own.
    if (engine::Texture* found = engine::Texture::find(name)) return found;
    return &engine::Texture::create(name, 512, 512);
}

// A skin button's common parts: lock, applied mark, icon, price, buy button and buy text.
template <class Handler>
Handler& skinButton(engine::GameObject& root) {
    // Handler must offer the five fields set below; each template adds its own price fields
    // afterwards. This button on the root is separate from the child BuyButton. buyBtn holds the
    // child's object, not its Button, so whoever binds a click has to fetch the component again.
    root.addComponent<engine::Button>();
    auto& h = root.addComponent<Handler>();
    h.LockImage = &panel(root, "Lock");
    h.SelectedImage = &panel(root, "Selected");
    h.ButtonIcon = &image(root, "Icon");
    h.buyBtn = &button(root, "BuyButton").gameObject();
    h.buybtnText = &text(root, "BuyText");
    return h;
}

// A clip of the menu, made on first use, with an event at its end (none for an empty name).
engine::AnimationClip& clipWithEvent(const char* name, float length, const char* event) {
    // Returning here keeps the end event from being added a second time when the clip already
    // exists. The length and event passed in then have no effect.
    if (engine::AnimationClip* found = engine::AnimationClip::find(name)) return *found;
    engine::AnimationClip& clip = engine::AnimationClip::create(name, length);
    // The event sits at the clip's full length, so box/open gets its event at 0.5 seconds. Only
    // the first character is tested, so event may be empty but must not be null.
    if (event[0] != '\0') clip.addEvent(length, event);
    return clip;
}

// Returns a copy of the position as it is now, which does not follow the object if it moves later.
// A missing object gives a default Vector3 instead of an error.
engine::Vector3 positionOf(const char* path) {
    engine::GameObject* o = engine::Ui::find(path);
    return o ? o->transform().position() : engine::Vector3();
}

void buildBoxWindow(engine::GameObject& canvas, MainMenuManager& hub, UIDataStorage& storage) {
    engine::GameObject& window = panel(canvas, "BoxWindow", false);
    window.addComponent<engine::Image>();  // the background, faded at the end
    window.addComponent<engine::Animation>().setClip(&clipWithEvent("box/open", 0.5f, "BoxStartAnimTrigger"));
    auto& box = window.addComponent<BoxWindowHandler>();
    box.mainMenuManager = hub;
    // Copied from the hub at this moment, so the hub must have its weaponMenuHandler set before
    // this builder runs.
    box.weaponMenuHandler = hub.weaponMenuHandler;
    box.uiDataStorage = storage;
    // The three targets are read once, so the header must already be built and in place. Defence
    // and grenades share the spot of the gems text.
    box.goldLocation = positionOf("Canvas/CommonUIButtons/GoldText");
    box.defenceLocation = positionOf("Canvas/CommonUIButtons/GemsText");
    box.GrenadesLocation = positionOf("Canvas/CommonUIButtons/GemsText");
    for (int i = 0; i < RewardTables::kRewardCards; ++i) {
        // The index is captured by value because the loop variable is gone by the time of a press:
        // Card_0 passes 0, Card_1 passes 1. The handler is captured by reference and is also the
        // owner of the binding.
        engine::Button& card = button(
            window, "Card_" + std::to_string(i), box, [&box, i] { box.RewardShowEventForButton_Click(i); },
            "BoxWindowHandler.RewardShowEventForButton_Click");
        card.gameObject().addComponent<CardMovement>();
        auto& turn = card.gameObject().addComponent<engine::Animation>();
        // The turn waits for code to start it, whereas the window's opening clip above keeps the
        // component's default.
        turn.playAutomatically = false;
        turn.setClip(&clipWithEvent("card/turn", 0.4f, ""));
        image(card.gameObject(), "Picture");
        panel(card.gameObject(), "Frame");
        text(card.gameObject(), "Amount");
        image(card.gameObject(), "Cover");
        // Cards are appended in loop order, so place i in the array is the card whose press passes
        // i. Creating cards in another order would break that match.
        box.RewardButtonsArray.emplace_back(&card.gameObject());
    }
}

// The screen carries two components: SkinHandler with the skins and materials of each species, and
// DinoSkinSelection with one preview panel for each. One loop fills both lists, so the same index
// means the same species in both; skipping a species in one list only would shift the other.
void buildSkinPanel(engine::GameObject& canvas, MainMenuManager& hub) {
    engine::GameObject& screen = panel(canvas, "SkinPanel", false);
    auto& shop = screen.addComponent<SkinHandler>();
    auto& carousel = screen.addComponent<DinoSkinSelection>();
    for (const RewardTables::SpeciesSkins& species : RewardTables::kSpecies) {
        // Textures, sprites and materials are named after the family, while gunName and the
        // preview panel use the name. Two entries with the same family would therefore share their
        // looks.
        const std::string s(species.family);
        SkinHandler::Gun g;
        g.gunName = std::string(species.name);
        for (int k = 0; k < RewardTables::kSkinsPerModel; ++k) {
            SkinHandler::Skin skin;
            skin.texture = skinTexture("tex/dino/" + s + "_" + std::to_string(k));
            skin.gunImage = sprite("ui/skin/dino_" + s + "_" + std::to_string(k));
            // Skin 0 is priced 0 in coins, skin 1 costs kDinoSkinCoins in coins and skin 2 costs
            // kDinoSkinGems in gems. Type and price are chosen by separate conditions written for
            // k from 0 to 2, so change them together, also when kSkinsPerModel grows.
            skin.unlockingType = k == 2 ? UnlockingType::Gems : UnlockingType::Coin;
            skin.price = k == 0 ? 0 : k == 1 ? RewardTables::kDinoSkinCoins : RewardTables::kDinoSkinGems;
            g.skins.push_back(skin);
        }
        g.gunMaterial = engine::SharedMaterials::get(std::string(RewardTables::kDinoMaterialPrefix) + s);
        // This name differs from the one above only by the preview suffix; with an empty suffix
        // both fields would ask for the same material.
        g.gunMaterialPreview = engine::SharedMaterials::get(std::string(RewardTables::kDinoMaterialPrefix) +
                                                            s + std::string(RewardTables::kPreviewSuffix));
        shop.guns.push_back(g);
        carousel.characters.emplace_back(&panel(screen, "Preview_" + g.gunName));
    }
    shop.buttonTemplate = engine::Resources::load("UI/DinoSkinButton");
    shop.panel = &panel(screen, "SkinButtons");
    shop.closebtn =
        &button(
             screen, "CloseButton", hub, [&hub] { hub.GoToMainMenu(); }, "MainMenuManager.GoToMainMenu")
             .gameObject();
    shop.newParentForBuyButton = &panel(screen, "BuyButtonHolder");
    shop.newParentForBuyButtonForText = &panel(screen, "BuyTextHolder");
    carousel.dinoName = &text(screen, "DinoName");
    button(
        screen, "NextArrow", carousel, [&carousel] { carousel.NextCharacter(); },
        "DinoSkinSelection.NextCharacter");
    button(
        screen, "PreviousArrow", carousel, [&carousel] { carousel.PreviousCharacter(); },
        "DinoSkinSelection.PreviousCharacter");
    // One press carries three listeners, added in this order: the shop's own call, closing this
    // screen, then going to the main menu. The close button above has only the last of them.
    engine::Button& back = button(
        screen, "BackButton", shop, [&shop] { shop.CheckFuntionFalse(); }, "SkinHandler.CheckFuntionFalse");
    back.onClick.add(
        hub, [&hub, &screen] { hub.CloseWindow(&screen); }, "MainMenuManager.CloseWindow");
    back.onClick.add(
        hub, [&hub] { hub.GoToMainMenu(); }, "MainMenuManager.GoToMainMenu");

    // The main page's skins button opens the screen (the hub binds that) in carousel mode.
    if (engine::GameObject* open = engine::Ui::find("Canvas/MainPanel/SkinsButton")) {
        // When the main page has no such object, or the object has no Button, the binding is
        // skipped without a log line and the rest of the screen stays as built.
        if (auto* b = open->getComponent<engine::Button>()) {
            b->onClick.add(
                shop, [&shop] { shop.checkFunctionTrue(); }, "SkinHandler.checkFunctionTrue");
        }
    }
}

// Adds the gun skins to the existing weapons screen instead of creating a panel of its own, so
// that screen must be built first. The hub's nextButton is copied here too and has to be set by
// then.
void buildGunSkins(MainMenuManager& hub, UIDataStorage& storage) {
    engine::GameObject* screen = engine::Ui::find("Canvas/WeaponsPanel");
    if (screen == nullptr) {
        // Only the gun skins are given up: the caller goes on with the gift boxes, the wheel and
        // the daily rewards.
        engine::Log::error("Content: Canvas/WeaponsPanel is missing; the gun skins are not built");
        return;
    }
    auto& shop = screen->addComponent<GunsHandler>();
    shop.mainMenuManager = hub;
    shop.uiDataStorage = storage;
    shop.nextButton = hub.nextButton;
    shop.BuyGunWithCoins = engine::Ui::find("Canvas/WeaponsPanel/BuyGunWithCoins");
    // Guns are added in catalogue order, so an index into shop.guns is also the index of that
    // weapon in kCatalogue.
    for (const WeaponsData::MenuWeapon& w : WeaponsData::kCatalogue) {
        const std::string name(w.name);
        GunsHandler::Gun g;
        g.gunName = name;
        for (int k = 0; k < RewardTables::kSkinsPerModel; ++k) {
            GunsHandler::Skin skin;
            skin.texture = skinTexture("tex/gun/" + name + "_" + std::to_string(k));
            skin.gunImage = sprite("ui/skin/gun_" + name + "_" + std::to_string(k));
            // The scheme is that of the dinosaur skins, with the gun prices: 0 free, 1 for coins,
            // 2 for gems. The price field is filled from a float expression here.
            skin.unlockingType = k == 2 ? UnlockingType::Gems : UnlockingType::Coin;
            skin.price = k == 0 ? 0.0f : k == 1 ? RewardTables::kGunSkinCoins : RewardTables::kGunSkinGems;
            g.skins.push_back(skin);
        }
        g.gunMaterial = engine::SharedMaterials::get(std::string(RewardTables::kGunMaterialPrefix) + name);
        g.gunMaterialPreview = engine::SharedMaterials::get(std::string(RewardTables::kGunMaterialPrefix) +
                                                            name + std::string(RewardTables::kPreviewSuffix));
        shop.guns.push_back(g);
    }
    shop.buttonTemplate = engine::Resources::load("UI/GunSkinButton");
    shop.panel = &panel(*screen, "GunSkins");
    // Both parents are looked up rather than created, unlike the holders of the skin screen,
    // because they belong to the weapons screen. Renaming them there means changing these paths.
    shop.newParentForBuyButton = engine::Ui::find("Canvas/WeaponsPanel/SkinBuyButton");
    shop.newParentForBuyButtonForText = engine::Ui::find("Canvas/WeaponsPanel/SkinBuyButtonText");
}

// Builds two halves: the manager, reward system and popup under Canvas/GiftBoxes, and one widget
// for each box on the main panel. The halves share only the ids in kGiftBoxes.
void buildGiftBoxes(engine::GameObject& canvas) {
    engine::GameObject& root = panel(canvas, "GiftBoxes");
    auto& manager = root.addComponent<GiftBoxManager>();
    for (std::string_view id : RewardTables::kGiftBoxes) {
        GiftBox b;
        b.boxID = std::string(id);
        // Every box gets the same unlock and cooldown times; only the id differs.
        b.unlockTime = RewardTables::kGiftBoxUnlockSeconds;
        b.cooldownTime = RewardTables::kGiftBoxCooldownSeconds;
        manager.boxes.push_back(b);
    }
    root.addComponent<RewardSystem>();
    auto& popup = root.addComponent<RewardPopupUI>();
    engine::GameObject& popupPanel = panel(root, "RewardPopup", false);
    popup.popupPanel = &popupPanel;
    popup.rewardIcon = &image(popupPanel, "Icon");
    popup.rewardText = &text(popupPanel, "Text");
    popup.okButton = &button(popupPanel, "OkButton");
    // The bursts hang under the root, not under the popup panel, so hiding the popup does not hide
    // them.
    popup.Coinspwaner1 = &panel(root, "CoinBurst1", false);
    popup.gemspwanner1 = &panel(root, "GemBurst1", false);
    popup.Coinspwaner2 = &panel(root, "CoinBurst2", false);
    popup.gemspwanner2 = &panel(root, "GemBurst2", false);
    popup.coinIcon = sprite("ui/coin");
    popup.gemIcon = sprite("ui/gem");

    engine::GameObject* main = engine::Ui::find("Canvas/MainPanel");
    // By this point the manager and the popup are complete, so a missing main panel costs only the
    // widgets.
    if (main == nullptr) {
        engine::Log::error("Content: Canvas/MainPanel is missing; the gift-box widgets are not built");
        return;
    }
    for (std::string_view id : RewardTables::kGiftBoxes) {
        // The object is named after the box id, and GiftBoxUI is given no other id here. The name
        // is thus the only link this code sets between a widget and its box.
        engine::GameObject& widget = panel(*main, std::string(id));
        auto& ui = widget.addComponent<GiftBoxUI>();
        ui.claimButton = &button(widget, "ClaimButton");
        ui.timerText = &text(widget, "TimerText");
    }
}

void buildLuckyWheel(engine::GameObject& canvas) {
    engine::GameObject& wheelPanel = panel(canvas, "LuckyWheelPanel", false);
    auto& wheel = wheelPanel.addComponent<FortuneWheelManager>();
    wheel.Circle = &image(wheelPanel, "Circle", sprite("ui/wheel")).gameObject();
    wheel.TurnButton = &button(
        wheelPanel, "TurnButton", wheel, [&wheel] { wheel.TurnWheel(); }, "FortuneWheelManager.TurnWheel");
    wheel.CoinsDeltaText = &text(wheelPanel, "CoinsDeltaText");
    // Texts are created active, so this one has to be hidden by switching off its object.
    wheel.CoinsDeltaText->gameObject().setActive(false);
    wheel.CurrentCoinsText = &text(wheelPanel, "CurrentCoinsText");
    wheel.Coin_Partical_Panel = &panel(wheelPanel, "CoinBurst", false);
    engine::Text& coins = text(wheelPanel, "CoinsText");
    // The counter sits on the same object as the text it is given, and the wheel keeps a reference
    // to the counter.
    auto& counter = coins.gameObject().addComponent<CurrencyCounter>();
    counter.currencyText = &coins;
    wheel.currencyCounter = counter;
    wheel.TurnCost = RewardTables::kWheelTurnCost;
    // The payout writes the stored coins and the wheel's own coin text only; closing the wheel brings the
    // header up to date.
    engine::Button& close = button(
        wheelPanel, "CloseButton", wheel, [&wheelPanel] { wheelPanel.setActive(false); },
        "hide LuckyWheelPanel");
    // The hub is not passed to this builder, so it is looked up at the press. If it is gone by
    // then, the wheel still closes and the header update is left out.
    close.onClick.add(
        wheel,
        [] {
            if (MainMenuManager* hub = MainMenuManager::instance.get()) hub->UpdateGold();
        },
        "MainMenuManager.UpdateGold");
}

void buildDailyRewards(engine::GameObject& canvas) {
    // The root stays active and only its Window child starts hidden, so the components on the root
    // are not switched off together with the window.
    engine::GameObject& root = panel(canvas, "DailyRewards");
    auto& rewards = root.addComponent<Mirelo::DailyRewards>();
    rewards.instanceId = 0;
    rewards.isSingleton = false;  // the window refers to this scene's objects
    rewards.useWorldClockApi = true;
    rewards.maxRetries = RewardTables::kDailyMaxRetries;
    rewards.keepOpen = true;
    // Days count from 0 in the table and from 1 in the sprite names: index 0 takes the first
    // amount and "ui/day/1". The order of kDailyCoins is the order of the days.
    for (std::size_t day = 0; day < RewardTables::kDailyCoins.size(); ++day) {
        rewards.rewards.push_back({std::string(RewardTables::kDailyUnit), RewardTables::kDailyCoins[day],
                                   sprite("ui/day/" + std::to_string(day + 1))});
    }
    auto& window = root.addComponent<Mirelo::DailyRewardsInterface>();
    engine::GameObject& windowCanvas = panel(root, "Window", false);
    window.canvas = &windowCanvas.addComponent<engine::Canvas>();
    window.dailyRewardTemplate = engine::Resources::load("UI/DailyRewardCard");
    // The wheel panel must have been built by now, or this lookup would leave the field null.
    window.LuckyWheelPanel = engine::Ui::find("Canvas/LuckyWheelPanel");
    window.panelDebug = &panel(windowCanvas, "DebugPanel", false);
    // Set before the next three lines, which dereference it as the parent of their objects.
    window.panelReward = &panel(windowCanvas, "RewardPanel", false);
    window.textReward = &text(*window.panelReward, "Text");
    window.imageReward = &image(*window.panelReward, "Image");
    window.buttonCloseReward = &button(*window.panelReward, "CloseButton");
    // These buttons are created without a listener and handed to the window component through its
    // fields.
    window.buttonClaim = &button(windowCanvas, "ClaimButton");
    window.buttonClaimRW = &button(windowCanvas, "ClaimDoubleButton");
    window.buttonClose = &button(windowCanvas, "CloseButton");
    window.buttonCloseWindow = &button(windowCanvas, "CloseWindowButton");
    window.textTimeDue = &text(windowCanvas, "TimeDueText");
    engine::GameObject& grid = panel(windowCanvas, "Days");
    window.dailyRewardsGroup = &grid.addComponent<engine::GridLayoutGroup>();
    window.scrollRect = &windowCanvas.addComponent<engine::ScrollRect>();
}

}  // namespace

// Each entry pairs a path with a function that fills the root object it is given. References taken
// inside therefore belong to that one object and its children.
void registerRewardTemplates() {
    engine::Resources::add({"UI/DinoSkinButton", true, [](engine::GameObject& root) {
                                auto& h = skinButton<SkinsButtonHandler1>(root);
                                h.PriceText = &text(root, "Price");
                                // Bound inside the template's function, so each button calls the
                                // handler on its own root. The handler also owns the binding.
                                h.buyBtn->getComponent<engine::Button>()->onClick.add(
                                    h, [&h] { h.buyButtonClickedFunction(); },
                                    "SkinsButtonHandler1.buyButtonClickedFunction");
                            }});
    engine::Resources::add({"UI/GunSkinButton", true, [](engine::GameObject& root) {
                                auto& h = skinButton<SkinsButtonHandler>(root);
                                h.PriceTextCoins = &text(root, "Price");
                                // Both badges start hidden, as the template does not know yet
                                // whether the skin costs coins or gems.
                                h.CoinButton = &panel(root, "CoinBadge", false);
                                h.GemButton = &panel(root, "GemBadge", false);
                            }});
    engine::Resources::add({"UI/DailyRewardCard", true, [](engine::GameObject& root) {
                                auto& card = root.addComponent<Mirelo::DailyRewardUI>();
                                card.textDay = &text(root, "Day");
                                card.textReward = &text(root, "Reward");
                                card.imageRewardBackground = &image(root, "Background");
                                card.imageReward = &image(root, "Image");
                                card.colorClaim = engine::Color(0.35f, 0.8f, 0.35f, 1.0f);
                                card.colorUnclaimed = engine::Color(0.6f, 0.6f, 0.6f, 1.0f);
                            }});
}

// Two orders matter here. Templates are registered before the skin and daily builders load them,
// and the wheel comes before the daily rewards, whose window looks up the wheel panel.
void buildRewardPanels(engine::GameObject& canvas, MainMenuManager& hub, UIDataStorage& storage) {
    registerRewardTemplates();
    buildBoxWindow(canvas, hub, storage);
    buildSkinPanel(canvas, hub);
    buildGunSkins(hub, storage);
    buildGiftBoxes(canvas);
    buildLuckyWheel(canvas);
    buildDailyRewards(canvas);
}

}  // namespace menu_content

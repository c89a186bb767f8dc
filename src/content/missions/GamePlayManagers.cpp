/*
 * Assembles the gameplay scene's managers and the mission panels under the HUD, and links them to
 * each other. addMissionRoots finds the HUD and passes it to buildGamePlayManagers, which makes
 * the level manager, the sounds and the GamePlayManager, completes the HUD, and then lets one
 * builder per group of panels fill in the manager's fields. Existing objects are reached by name,
 * so the order matters: the player rig has to exist first, and completeHud has to run before its
 * pieces are looked up. The button callbacks hold the manager by reference, so it must live as
 * long as the panels.
 */
#include "content/missions/GamePlayManagers.h"

#include <string>

#include "content/data/Missions.h"
#include "content/menu/MenuWidgets.h"
#include "enemies/EnemyAudioSourceDisabler.h"
#include "foundation/CurrencyCounter.h"
#include "foundation/DataBaseStrings.h"
#include "foundation/MenuSoundController.h"
#include "missions/GamePlayManager.h"
#include "missions/LevelLoadFade.h"
#include "missions/LevelManager.h"
#include "missions/PausePanelSoundHandler.h"
#include "missions/UITextController.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/Log.h"
#include "platform/core/TypeName.h"
#include "platform/render/Material.h"
#include "platform/render/RenderSettings.h"
#include "platform/scene/Engine.h"
#include "platform/store/SettingsStore.h"
#include "platform/ui/Image.h"
#include "platform/ui/Overlay.h"
#include "platform/ui/Text.h"
#include "platform/ui/Toggle.h"
#include "platform/ui/Ui.h"
#include "player/FPSPlayer.h"
#include "player/InputControl.h"

namespace mission_content {
namespace {

using menu_content::button;
using menu_content::clip;
using menu_content::image;
using menu_content::panel;
using menu_content::sprite;
using menu_content::text;

constexpr float kCounterInterval = 0.02f;  // the coin counts run fast on the end panels
constexpr int kCounterStep = 10;

// Depth-first search by name under a root, inactive objects included.
engine::GameObject* findUnder(engine::GameObject& root, std::string_view name) {
    // The root itself is tested first, so a search can return the object it started from.
    if (root.name() == name) return &root;
    for (engine::Transform* child : root.transform().children()) {
        // The first match in depth-first order wins: a deep match under the first child is
        // returned before a shallow one under the second. With duplicate names, the later objects
        // are not reached.
        if (engine::GameObject* found = findUnder(child->gameObject(), name)) return found;
    }
    return nullptr;
}

// Searches one root's whole tree before going to the next, so with a name used twice the order of
// the root objects decides.
engine::GameObject* findRoot(std::string_view name) {
    for (engine::GameObject* o : engine::Engine::get().rootObjects()) {
        if (engine::GameObject* found = findUnder(*o, name)) return found;
    }
    return nullptr;
}

// A null root means the whole scene, not an error. A failed search is logged and still returns
// null, so callers must test the result before they use it.
engine::GameObject* required(engine::GameObject* root, std::string_view name) {
    engine::GameObject* found = root ? findUnder(*root, name) : findRoot(name);
    if (!found) engine::Log::error("GamePlay content: no object \"{0}\"; its link stays empty", name);
    return found;
}

template <class T>
T* requiredComponent(engine::GameObject* root, std::string_view name) {
    engine::GameObject* o = required(root, name);
    T* c = o ? o->getComponent<T>() : nullptr;
    // Logs only when the object exists without the component; a missing object has already been
    // logged by required, so one fault gives one line.
    if (o && !c)
        engine::Log::error("GamePlay content: \"{0}\" carries no {1}", name, engine::simpleTypeName<T>());
    return c;
}

// Puts the counter on the label's own object and points it at that label, so the text and its
// counter live and are hidden together.
CurrencyCounter& counterOn(engine::Text& t) {
    CurrencyCounter& c = t.gameObject().addComponent<CurrencyCounter>();
    c.currencyText = &t;
    c.interval = kCounterInterval;
    c.incrementValue = kCounterStep;
    return c;
}

// Makes a bar that is revealed sideways by its fill amount; the fill method would do nothing on an
// image of another type.
engine::Image& fill(engine::GameObject& parent, std::string name) {
    engine::Image& i = image(parent, std::move(name));
    i.type = engine::Image::Type::Filled;
    i.fillMethod = engine::Image::FillMethod::Horizontal;
    return i;
}

// "Sound": the interface sounds of the end panels and the mission's music.
MenuSoundController& buildSound(engine::Engine& e) {
    engine::GameObject& sound = e.createObject("Sound");
    // Added before the controller, so the source is already on the object when MenuSoundController
    // arrives.
    sound.addComponent<engine::AudioSource>();
    MenuSoundController& s = sound.addComponent<MenuSoundController>();
    s.mainMenuSoundClip = {clip("music/mission", 120.0f)};
    // One row of the clip table. The pointer to member names which field of the controller
    // receives the clip, which lets a single loop fill fields that have different names.
    struct Entry {
        engine::AudioClip* MenuSoundController::*field;
        const char* name;
        float length;
    };
    static constexpr Entry kClips[] = {
        {&MenuSoundController::windowSwitchAudioClip, "ui/window_switch", 0.3f},
        {&MenuSoundController::buttonClickAudioClip, "ui/button_click", 0.15f},
        {&MenuSoundController::boxWindowOpenAudioClip, "ui/box_window_open", 0.5f},
        {&MenuSoundController::boxWindowCloseAudioClip, "ui/box_window_close", 0.5f},
        {&MenuSoundController::popUpItemAudioClip, "ui/popup_item", 0.4f},
        {&MenuSoundController::levelUpAudioClip, "ui/level_up", 1.2f},
        {&MenuSoundController::mergeItemsAudioClip, "ui/merge_items", 0.6f},
        {&MenuSoundController::miniWindowOpenAudioClip, "ui/mini_window_open", 0.3f},
        {&MenuSoundController::miniWindowCloseAudioClip, "ui/mini_window_close", 0.3f},
        {&MenuSoundController::dropItemAudioClip, "ui/drop_item", 0.4f},
        {&MenuSoundController::coinDropSingleAudioClip, "ui/coin_drop_single", 0.3f},
        {&MenuSoundController::coinDropMultipleAudioClip, "ui/coin_drop_multiple", 0.8f},
        {&MenuSoundController::gameWinAudioClip, "ui/game_win", 2.5f},
        {&MenuSoundController::gameFailAudioClip, "ui/game_fail", 2.0f},
        {&MenuSoundController::GunMergeSound, "ui/gun_merge", 0.6f},
    };
    // Member access binds tighter than the pointer-to-member operator, so this reads as
    // s.*(entry.field). The first row, for example, stores the clip "ui/window_switch" of length
    // 0.3 in s.windowSwitchAudioClip.
    for (const Entry& entry : kClips) s.*entry.field = clip(entry.name, entry.length);
    return s;
}

void buildMessages(GamePlayManager& m, engine::GameObject& hud) {
    engine::GameObject& line = panel(hud, "FloatingMessageObject", false);
    // The message text is a child of this object, so switching the line on or off takes the text
    // with it.
    m.FloatingMessageObject = &line;
    m.FloatingMessage = &text(line, "FloatingMessage");
    m.CanNotHeal = &panel(hud, "CanNotHeal", false);
    text(*m.CanNotHeal, "CanNotHealText", "Health is full");
    m.healEffect = &panel(hud, "healEffect", false);

    engine::GameObject& buy = panel(hud, "buyBulletsPanel", false);
    m.buyBulletsPanel = &buy;
    // The label and the amount passed to BuyBulletsByCoins both read kPrices.ammunition. With the
    // price at 200 the label says "Out of ammunition: 200 coins" and the button passes 200, so a
    // price change needs one edit only.
    text(buy, "BuyText", "Out of ammunition: " + std::to_string(kPrices.ammunition) + " coins");
    button(
        buy, "BuyButton", m, [&m] { m.BuyBulletsByCoins(kPrices.ammunition); },
        "GamePlayManager.BuyBulletsByCoins");

    engine::GameObject& timer = panel(hud, "FreeplayTimereAd", false);
    m.FreeplayTimereAd = &timer;
    // The two labels start at 1 and 0, which reads as one minute and no seconds until the manager
    // writes to them.
    m.AdMinuteText = &text(timer, "AdMinuteText", "1");
    m.AdSecondText = &text(timer, "AdSecondText", "0");
}

void buildPausePanel(GamePlayManager& m, PausePanelSoundHandler& sounds, engine::GameObject& hud) {
    engine::GameObject& pause = panel(hud, "pausePanel", false);
    m.pausePanel = &pause;
    button(
        pause, "PlayButton", m, [&m] { m.Setting_Press("Play"); }, "GamePlayManager.Setting_Press(Play)");
    button(
        pause, "ResumeButton", m, [&m] { m.Resume(); }, "GamePlayManager.Resume");
    engine::Button& home = button(
        pause, "HomeButton", m, [&m] { m.BackToHomeFromPausePanel(); },
        "GamePlayManager.BackToHomeFromPausePanel");
    // Home carries two callbacks: the one given to button above, then this one. Both belong to one
    // click, so a change to either has to allow for the other having run.
    home.onClick.add(
        m, [&m] { m.Setting_Press("Home"); }, "GamePlayManager.Setting_Press(Home)");
    engine::Button& restart = button(
        pause, "RestartButton", m, [&m] { m.AnalyticsRestartEvent(); },
        "GamePlayManager.AnalyticsRestartEvent");
    // The restart is added after the analytics event so that the event is registered ahead of the
    // call that leaves the current run.
    restart.onClick.add(
        m, [&m] { m.RestartBtn(); }, "GamePlayManager.RestartBtn");
    m.SkipLevelButtonInPause =
        &button(
             pause, "SkipLevelButtonInPause", m, [&m] { m.SkipLevel(); }, "GamePlayManager.SkipLevel")
             .gameObject();
    // Built from a bare UI object because the widget helpers used here make buttons, images,
    // panels and texts, not toggles. Its two listeners get the same new value.
    engine::Toggle& sound =
        engine::Ui::createObject("Sound", &pause.transform()).addComponent<engine::Toggle>();
    sound.onValueChanged.add(
        sounds, [&sounds](bool on) { sounds.TurnSoundOnOff(on); }, "PausePanelSoundHandler.TurnSoundOnOff");
    sound.onValueChanged.add(
        m,
        [](bool on) {
            // Looked up on each change instead of being captured at build time, because the
            // disabler is not created here. When the scene has none, this half of the switch does
            // nothing and the other listener still runs.
            if (auto* disabler = engine::Engine::get().findObjectOfType<EnemyAudioSourceDisabler>()) {
                disabler->TurnEnemiesAudioSourcesOnOff(on);
            }
        },
        "EnemyAudioSourceDisabler.TurnEnemiesAudioSourcesOnOff");
    button(
        pause, "QuitButton", m, [&m] { m.QuitApp(); }, "GamePlayManager.QuitApp");
    // A different object from pausePanel above, in spite of the similar name, and it hangs
    // directly under the HUD. Hiding one does not hide the other.
    m.GamePausePanel = &panel(hud, "GamePausePanel", false);
}

// Home from the win and fail panels: the analytics event, then the way home.
void homeButton(GamePlayManager& m, engine::GameObject& parent) {
    engine::Button& home = button(
        parent, "HomeButton", m, [&m] { m.BackToHomeFromWinFail(); },
        "GamePlayManager.BackToHomeFromWinFail");
    // The same pair of steps as on the pause panel, except that the first call is the one for a
    // finished mission.
    home.onClick.add(
        m, [&m] { m.Setting_Press("Home"); }, "GamePlayManager.Setting_Press(Home)");
}

void buildWinPanels(GamePlayManager& m, engine::GameObject& hud) {
    m.VictoryPanel = &panel(hud, "VictoryPanel", false);
    text(*m.VictoryPanel, "VictoryText", "Victory!");

    engine::GameObject& win = panel(hud, "GameWinPanel", false);
    m.GameWinPanel = &win;
    m.winKillTextValue = &text(win, "winKillTextValue");
    m.winKillTextCoinValue = &text(win, "winKillTextCoinValue");
    m.winHeadShotTextValue = &text(win, "winHeadShotTextValue");
    m.winHeadShotTextCoinValue = &text(win, "winHeadShotTextCoinValue");
    // The boss lines are given a "0" at once, unlike the kill and head-shot lines above, so they
    // show a number even before they are written to.
    m.winBossKillTextValue = &text(win, "winBossKillTextValue", "0");
    m.winBossKillTextCoinValue = &text(win, "winBossKillTextCoinValue", "0");
    engine::Text& total = text(win, "winCoinMainValueText");
    m.winCoinMainValueText = &total;
    // The text and its counter are linked separately but sit on one object; both links must keep
    // naming the same label.
    m.winCurrencyCounter = &counterOn(total);
    m.TotalGemsText = &text(win, "TotalGemsText");
    m.HeaderGemText = &text(win, "HeaderGemText");
    button(
        win, "DoubleButton", m, [&m] { m.doubleRewardCoins(); }, "GamePlayManager.doubleRewardCoins");
    m.RWGemButton =
        &button(
             win, "RWGemButton", m, [&m] { m.AddGemsRW_Clicked(); }, "GamePlayManager.AddGemsRW_Clicked")
             .gameObject();
    homeButton(m, win);
    m.nextButton =
        &button(
             win, "nextButton", m, [&m] { m.NextLevelBtnPressed(); }, "GamePlayManager.NextLevelBtnPressed")
             .gameObject();

    // The close button's callback captures this reference. It refers to the panel object itself
    // and not to a local, so it stays valid after the function returns, for as long as the panel
    // exists.
    engine::GameObject& reward = panel(hud, "GunRewardPanel", false);
    m.GunRewardPanel = &reward;
    m.GunName = &text(reward, "GunName");
    m.GunLevel = &text(reward, "GunLevel");
    m.gunCurrentLevel = &text(reward, "gunCurrentLevel");
    m.GunLevelsTotal = &text(reward, "GunLevelsTotal");
    m.LevelsToGo = &text(reward, "LevelsToGo");
    m.GunRewardImage = &image(reward, "GunRewardImage");
    // Two separate bars made the same way, one for the earlier progress and one for the new, so
    // each fill amount can be set on its own.
    m.GunPreviousFill = &fill(reward, "GunPreviousFill");
    m.GunRewardFill = &fill(reward, "GunRewardFill");
    m.GetRewardGunButton =
        &button(
             reward, "GetRewardGunButton", m, [&m] { m.GetRewardedGun(); }, "GamePlayManager.GetRewardedGun")
             .gameObject();
    // Closing hides the panel before the level-complete panel opens over it.
    engine::Button& close = button(
        reward, "CloseRewardPanelButton", m, [&reward] { reward.setActive(false); }, "hide GunRewardPanel");
    close.onClick.add(
        m, [&m] { m.CheckForRateUSPanelCall(); }, "GamePlayManager.CheckForRateUSPanelCall");
    // The button starts hidden, so it has to be switched on through CloseRewardPanelButton before
    // the player can close the panel with it.
    close.gameObject().setActive(false);
    m.CloseRewardPanelButton = &close.gameObject();

    // A separate panel under the HUD, not a child of GunRewardPanel, so it can stay open once that
    // one is hidden. It repeats the gun's name and picture in fields of its own.
    engine::GameObject& collect = panel(hud, "GunRewardCollectPanel", false);
    m.GunRewardCollectPanel = &collect;
    m.GunNameInCollectPanel = &text(collect, "GunNameInCollectPanel");
    m.GunRewardImageInCollectPanel = &image(collect, "GunRewardImageInCollectPanel");
    m.GunRewardImageInCollectPanelBox = &image(collect, "GunRewardImageInCollectPanelBox");
}

void buildFailPanels(GamePlayManager& m, engine::GameObject& hud) {
    engine::GameObject& fail = panel(hud, "GameFailPanel", false);
    m.GameFailPanel = &fail;
    m.failKillTextValue = &text(fail, "failKillTextValue");
    m.failKillTextCoinValue = &text(fail, "failKillTextCoinValue");
    m.failHeadShotTextValue = &text(fail, "failHeadShotTextValue");
    m.failHeadShotTextCoinValue = &text(fail, "failHeadShotTextCoinValue");
    engine::Text& total = text(fail, "failCoinMainValueText");
    m.failCoinMainValueText = &total;
    // The fail panel gets its own counter on its own label, so a count here does not touch the win
    // panel's total.
    m.failCurrencyCounter = &counterOn(total);
    m.SkipLevelButtonInFail =
        &button(
             fail, "SkipLevelButtonInFail", m, [&m] { m.SkipLevel(); }, "GamePlayManager.SkipLevel")
             .gameObject();
    homeButton(m, fail);
    button(
        fail, "RestartButton", m, [&m] { m.RestartBtn(); }, "GamePlayManager.RestartBtn");

    engine::GameObject& revive = panel(hud, "resurgencePanel", false);
    m.resurgencePanel = &revive;
    m.resurgenceButton =
        &button(
             revive, "resurgenceButton", m, [&m] { m.Resurgence(); }, "GamePlayManager.Resurgence")
             .gameObject();
    // The price passed to the call and the one in the callback's label come from the same
    // constant; at 300 the label reads GamePlayManager.RespawnPlayerByCoins(300).
    m.coinsButton = &button(
                         revive, "coinsButton", m, [&m] { m.RespawnPlayerByCoins(kPrices.revive); },
                         "GamePlayManager.RespawnPlayerByCoins(" + std::to_string(kPrices.revive) + ")")
                         .gameObject();
    m.resurgenceCountDownText = &text(revive, "resurgenceCountDownText");
}

// The HUD's pieces the mission reads and a HUD may not carry yet, made here when they are missing: the
// navigation overlay (the mission does not start without it), the enemy counter, the auto-fire toggle
// (off at the start: the fire buttons show and fire by hand) and the pause button.
void completeHud(GamePlayManager& m, engine::GameObject& hud) {
    // The argument true makes the search include inactive children, so a hidden overlay counts as
    // present and no second one is added.
    if (!hud.getComponentInChildren<engine::HudNavigationOverlay>(true))
        hud.addComponent<engine::HudNavigationOverlay>();
    for (const char* name : {"TotalEnemiesText", "EnemiesLeftText"}) {
        // Uses findUnder and not required, because a missing label is an expected case here and
        // should not be logged as an error.
        if (!findUnder(hud, name)) text(hud, name, "0");
    }
    if (!findUnder(hud, "autoFire")) {
        // Set without notifying, so the starting value does not run listeners. A toggle the HUD
        // already has keeps its own state.
        engine::Ui::createObject("autoFire", &hud.transform())
            .addComponent<engine::Toggle>()
            .setIsOnWithoutNotify(false);
    }
    if (!findUnder(hud, "PauseButton")) {
        button(
            hud, "PauseButton", m, [&m] { m.Setting_Press("Pause"); },
            "GamePlayManager.Setting_Press(Pause)");
    }
}

// Handles three cases: no LevelFade object, an object without the component, and both present.
// Each ends with one component whose links point at the object it sits on.
LevelLoadFade& levelFade(engine::GameObject& hud) {
    engine::GameObject* fade = findUnder(hud, "LevelFade");
    if (!fade) {
        fade = &panel(hud, "LevelFade", false);
        // The black image is added only to an object made here; an existing LevelFade keeps its
        // own look.
        fade->addComponent<engine::Image>().setColor(engine::Color::black());
    }
    LevelLoadFade* component = fade->getComponent<LevelLoadFade>();
    if (!component) component = &fade->addComponent<LevelLoadFade>();
    component->LevelLoadFadeobj = fade;
    component->fadeImage = fade->getComponent<engine::Image>();
    return *component;
}

// The gameplay scene's own sky, ambient light and fog; the level manager changes them by mode, and a
// scene load keeps whatever the last mission left.
void sceneLook() {
    engine::RenderSettings& look = engine::RenderSettings::current();
    // Assigns through the reference, so the live settings themselves go back to their defaults. It
    // has to come first, since it would wipe the values set below.
    look = engine::RenderSettings{};
    look.skybox = engine::Material::create("mat/sky/island", "Skybox");
    look.fog = true;
    look.fogMode = engine::FogMode::Linear;
    // Linear fog starts at the first distance and is full at the second. Halfway, at 190, an
    // object is half fogged: (300 - 190) / (300 - 80) = 0.5.
    look.fogStartDistance = 80.0f;
    look.fogEndDistance = 300.0f;
}

void buildLevelsManager(engine::Engine& e, engine::GameObject& hud) {
    sceneLook();
    // The name comes from the class's own constant, so code that looks the object up through that
    // constant cannot drift from it.
    engine::GameObject& holder = e.createObject(LevelManager::kObjectName);
    LevelManager& lm = holder.addComponent<LevelManager>();
    // Only stored here for the manager; the sky in use at this point is the island one set by
    // sceneLook.
    lm.DesertSkybox = engine::Material::create("mat/sky/desert", "Skybox");
    lm.DirectionalLight = required(nullptr, "Sun");
    engine::GameObject* player = required(nullptr, "Player");
    lm._Player = player;
    // A missing player was logged once by the lookup above, so its components are simply left null
    // without further lines.
    lm._inputControl = player ? player->getComponent<InputControl>() : nullptr;
    lm.fpsPlayerRef = player ? player->getComponent<FPSPlayer>() : nullptr;
    lm._wpB = required(nullptr, "WeaponHolder");
    // Both fields name the same WeaponHolder object, so a change made through one shows through
    // the other.
    lm.FpsWeapons = lm._wpB;
    lm.FpsCamera = required(nullptr, "LookPivot");
    // The hit popups' controller, when the HUD carries it already.
    lm._uITextController = hud.getComponentInChildren<UITextController>(true);
}

}  // namespace

GamePlayManager& buildGamePlayManagers(engine::GameObject& hud) {
    engine::Engine& e = engine::Engine::get();
    // Runs first because the search for a LevelManager further down relies on it having been
    // created.
    buildLevelsManager(e, hud);
    MenuSoundController& sound = buildSound(e);

    engine::GameObject& holder = e.createObject("GameManager");
    GamePlayManager& m = holder.addComponent<GamePlayManager>();
    PausePanelSoundHandler& sounds = holder.addComponent<PausePanelSoundHandler>();
    m.menuSoundController = &sound;
    m.MainMenuSceneName = "GameUI";
    m.enemyKillRewardValue = kPrices.kill;
    m.headShotRewardValue = kPrices.headShot;
    m.bossKillRewardValue = kPrices.boss;
    // Each entry is filled by position: name, picture, levels to unlock. The picture's path is
    // ui/weapon/ followed by the gun's name, so the name in the table must match the sprite's.
    for (const Missions::RewardGun& gun : Missions::kRewardGuns) {
        m.RewardGuns.push_back(
            {std::string(gun.name), sprite("ui/weapon/" + std::string(gun.name)), gun.levelsToUnlock});
    }
    m.level_Manager = e.findObjectOfType<LevelManager>(true);

    // Must come before the lookups below: autoFire and the two enemy counters may only come into
    // being here, and would otherwise be logged as missing.
    completeHud(m, hud);
    engine::GameObject* player = required(nullptr, "Player");
    m.inputControl = player ? player->getComponent<InputControl>() : nullptr;
    m.fPSPlayer = player ? player->getComponent<FPSPlayer>() : nullptr;
    m.MainCamTransform = required(nullptr, "LaunchRef");
    m.trackPad = required(&hud, "trackPad");
    m.autoFire = requiredComponent<engine::Toggle>(&hud, "autoFire");
    m.Firebutton01 = required(&hud, "Firebutton01");
    m.Firebutton02 = required(&hud, "Firebutton02");
    m.TotalEnemiesText = requiredComponent<engine::Text>(&hud, "TotalEnemiesText");
    m.EnemiesLeftText = requiredComponent<engine::Text>(&hud, "EnemiesLeftText");
    m.GrenadesCount = requiredComponent<engine::Text>(&hud, "GrenadesCount");
    // Searched without required, so a HUD that has no GunImage is accepted silently and the link
    // keeps its default.
    if (engine::GameObject* gun = findUnder(hud, "GunImage")) m.GunImage = gun->getComponent<engine::Image>();

    // The panel builders come after the links above, and each writes only its own group of fields
    // in the manager.
    buildMessages(m, hud);
    buildPausePanel(m, sounds, hud);
    buildWinPanels(m, hud);
    buildFailPanels(m, hud);
    m.levelLoadFade = &levelFade(hud);
    return m;
}

void addMissionRoots() {
    engine::GameObject* hud = required(nullptr, "HUD");
    // The missing HUD has already been logged by required; without it there is nothing to attach
    // the panels to, so no manager is built either.
    if (!hud) return;
    buildGamePlayManagers(*hud);
}

// Tests only that both keys are present and does not read their values, so a stored 0 still counts
// as a choice. One key without the other gives false.
bool missionChosen() {
    engine::SettingsStore& store = engine::Engine::get().store();
    return store.hasKey(DataBaseStrings::Mode) && store.hasKey(DataBaseStrings::SelectedLevel);
}

}  // namespace mission_content

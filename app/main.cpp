// dinohunt: the game, headless on a virtual clock. It boots the start-up scene, runs for the given
// virtual seconds (or until the game quits) and then quits cleanly, saving the settings store.

#include <CLI/CLI.hpp>

#include <chrono>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <exception>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "autoplay/PlayThroughDriver.h"
#include "content/ContentRegistry.h"
#include "content/SceneNames.h"
#include "content/autoplay/PlayThroughContent.h"
#include "content/enemies/EnemyContent.h"
#include "content/menu/RewardServices.h"
#include "content/scenes/Scenes.h"
#include "content/services/ServicesContent.h"
#include "platform/core/Files.h"
#include "platform/core/Log.h"
#include "platform/core/TextFormat.h"
#include "platform/input/Input.h"
#include "platform/input/InputScript.h"
#include "platform/scene/Engine.h"
#include "platform/scene/SceneManager.h"
#include "platform/ui/Ui.h"

namespace {

// The folder of the game's progress and settings under the user's data folder.
constexpr const char* kDataFolder = "dinohunt";

struct Options {
    std::string dataDir;
    double seconds = 40.0;  // enough for start-up (27 s), the loading pass (5 s) and a look at the menu
    double frameRate = 60.0;
    bool realtime = false;
    std::string logLevel = "info";
    std::uint32_t seed = 12345;
    std::string inputFile;
    // The play-through: on unless a timeline plays or a scene is started directly.
    autoplay::MissionChoice mission;
    int missions = 1;
    bool secondsGiven = false;
    std::string scene;               // start in this scene, after the start-up scene's services
    std::vector<std::string> spawn;  // dinosaurs placed ahead of the player when that scene arrives
    ServicesOptions services;
    RewardServicesOptions rewards;
};

// The play-through's own limit when no --seconds is given: start-up and menu, then each mission.
constexpr double kPlayThroughStartSeconds = 120.0;
constexpr double kPlayThroughSecondsPerMission = 1800.0;

// A finite number above zero and at most `most`, with a message that says so ("inf", "nan" and "1e999"
// are refused: a run must end).
CLI::Validator positiveAtMost(double most) {
    const std::string range = "> 0 and <= " + engine::formatRoundTrip(most);
    return CLI::Validator(
        [most, range](std::string& text) -> std::string {
            const std::optional<double> value = engine::parseDouble(text);
            if (value && std::isfinite(*value) && *value > 0.0 && *value <= most) return {};
            return "must be a finite number " + range + ", not " + text;
        },
        range);
}

// Any finite number: an offset of the device clock (a day is 86400).
const CLI::Validator kFinite(
    [](std::string& text) -> std::string {
        const std::optional<double> value = engine::parseDouble(text);
        return value && std::isfinite(*value) ? std::string{} : "must be a finite number, not " + text;
    },
    "NUMBER");

// A run of at most a year of virtual time, at up to 1000 frames per second.
const CLI::Validator kSeconds = positiveAtMost(365.0 * 24.0 * 3600.0);
const CLI::Validator kFrameRate = positiveAtMost(1000.0);

// A settings or script file: a regular file of bounded size (a FIFO would block the start, a device or a
// huge file would fill the memory).
const CLI::Validator kInputFile(
    [](std::string& text) -> std::string {
        const std::string why = engine::Files::unreadableReason(text);
        return why.empty() ? std::string{} : text + " " + why;
    },
    "FILE");

int run(const Options& options) {
    engine::Log::setLevel(engine::Log::parseLevel(options.logLevel).value_or(engine::LogLevel::Info));

    engine::EngineOptions engineOptions;
    engineOptions.frameTime = 1.0 / options.frameRate;
    engineOptions.realtime = options.realtime;
    engineOptions.dataDir = std::filesystem::path(options.dataDir);
    engineOptions.seed = options.seed;
    engine::Engine engine(engineOptions);

    ContentRegistry::registerAll();
    configureServices(options.services);
    configureRewardServices(options.rewards);
    // A timeline presses, holds and lets go of interface buttons and moves sliders by their paths, as a
    // player would.
    engine::Input::setInterfaceHandlers(
        {[](std::string_view path) { return engine::Ui::press(path); },
         [](std::string_view path, float value) { return engine::Ui::setSlider(path, value); },
         [](std::string_view path, bool down) {
             return down ? engine::Ui::pointerDown(path) : engine::Ui::pointerUp(path);
         }});
    std::optional<engine::InputScript> input;
    if (!options.inputFile.empty()) input = engine::InputScript::loadFile(options.inputFile);

    // With --scene the timeline and the run's length count from that scene's arrival.
    // The named scene must arrive within kSceneArrivalLimit seconds of start-up.
    constexpr double kSceneArrivalLimit = 120.0;
    double endTime = options.scene.empty() ? options.seconds : kSceneArrivalLimit;

    // Without a timeline the driver plays: from the menu into the chosen mission and back. The run lasts
    // until it is back in the menu; --seconds caps it, and so does a generous limit per mission, so that a
    // driver that cannot finish still ends the run.
    autoplay::PlayThroughDriver* driver = nullptr;
    if (options.inputFile.empty() && options.scene.empty()) {
        engine::GameObject& holder = engine::GameObject::create("PlayThrough");
        driver = &holder.addComponent<autoplay::PlayThroughDriver>();
        driver->plan = playThroughPlan(options.mission, options.missions);
        if (!options.secondsGiven)
            endTime = kPlayThroughStartSeconds + kPlayThroughSecondsPerMission * options.missions;
    }
    engine::SceneManager::onSceneLoaded([&](const std::string& scene) {
        engine::Log::info("Scene: {0}", scene);
        if (!options.scene.empty() && scene == options.scene) {
            if (!options.spawn.empty()) placeExampleSpawns(options.spawn);
            endTime = engine.clock().unscaledTime + options.seconds;
            if (input) engine::Input::play(std::move(*input));
            input.reset();
        }
    });
    if (options.scene.empty() && input) engine::Input::play(std::move(*input));
    if (options.scene == SceneNames::GamePlay) prepareGamePlayHandOver();
    engine.loadSceneNow(SceneNames::Startup);
    if (options.realtime) {
        // On the wall clock each frame waits for its turn instead of spinning.
        const auto frame = std::chrono::duration<double>(1.0 / options.frameRate);
        auto next = std::chrono::steady_clock::now();
        while (engine.clock().unscaledTime < endTime && !engine.quitRequested()) {
            engine.step();
            next += std::chrono::duration_cast<std::chrono::steady_clock::duration>(frame);
            const auto now = std::chrono::steady_clock::now();
            if (next > now) {
                std::this_thread::sleep_until(next);
            } else {
                next = now;  // fell behind: do not try to catch up in a burst
            }
        }
    } else {
        while (engine.clock().unscaledTime < endTime && !engine.quitRequested()) engine.step();
    }
    if (!engine.quitRequested()) engine.quit();
    engine::Log::info("Quit after {0:F3} s in scene {1}", engine.clock().unscaledTime,
                      engine.activeSceneName());
    if (driver && !options.secondsGiven && driver->missionsPlayed() < options.missions) {
        engine::Log::error("Autoplay: the play-through ended after {0} of {1} missions",
                           driver->missionsPlayed(), options.missions);
        return 1;
    }
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
    Options options;
    options.dataDir = engine::Files::defaultDataDir(kDataFolder).string();

    CLI::App app{
        "dinohunt: a single-player first-person dinosaur-hunting shooter, headless on a virtual clock"};
    app.add_option("--data-dir", options.dataDir, "Folder of settings.db (progress and settings)")
        ->capture_default_str();
    app.add_option("--seconds", options.seconds, "Virtual seconds to run before quitting")
        ->check(kSeconds)
        ->capture_default_str();
    app.add_option("--frame-rate", options.frameRate, "Frames per second of the virtual clock")
        ->check(kFrameRate)
        ->capture_default_str();
    app.add_flag("--realtime", options.realtime, "Run on the wall clock instead of the virtual one");
    app.add_option("--log-level", options.logLevel, "Lowest level of log lines shown")
        ->check(CLI::IsMember({"info", "warning", "error"}))
        ->capture_default_str();
    app.add_option("--seed", options.seed, "Seed of the random source")->capture_default_str();
    app.add_option("--remote-config", options.services.remoteConfigFile, "Remote switch values (JSON)")
        ->check(kInputFile);
    app.add_option("--sdk-config", options.services.sdkConfigFile,
                   "Advertising and analytics settings (JSON)")
        ->check(kInputFile);
    app.add_option("--ads", options.services.adsScriptFile, "Advertisement fill script (JSON)")
        ->check(kInputFile);
    app.add_flag("--offline", options.services.offline, "Start without network reachability");
    app.add_option("--offline-for", options.services.offlineFor,
                   "With --offline: seconds of real time until the network returns (default: never)")
        ->check(kSeconds);
    std::string dialogs;
    app.add_option("--dialogs", dialogs, "How native dialogs are answered: rate, later, decline or never")
        ->check([](const std::string& text) -> std::string {
            return parseDialogAnswer(text) ? std::string{} : "must be rate, later, decline or never";
        });
    app.add_option("--input", options.inputFile, "Scripted input timeline (JSON)")->check(kInputFile);
    std::string mission;
    app.add_option(
           "--mission", mission,
           "Mission the play-through picks in the menu: MODE:LEVEL, MODE one of forest, desert, iceage, "
           "sniper, spider, LEVEL 1 to 20 or free (default: the next unlocked forest mission)")
        ->check([](const std::string& text) -> std::string {
            return parseMissionChoice(text) ? std::string{}
                                            : "must be MODE:LEVEL, e.g. forest:1 or desert:free";
        });
    app.add_option("--missions", options.missions, "Missions the play-through plays in a row")
        ->check(CLI::Range(1, 100))
        ->capture_default_str();
    app.add_option(
           "--spawn", options.spawn,
           "With --scene GamePlay: dinosaurs (Raptor, RaptorGallery, Horned, Spitter, Rex) placed in a row "
           "ahead of the player, turned away from it")
        ->delimiter(',');
    app.add_option("--scene", options.scene,
                   "Go to this scene after the start-up scene's services instead of the menu; --seconds and "
                   "--input then count from its arrival")
        ->check(CLI::IsMember({std::string(SceneNames::GamePlay)}));

    // The device clock, the culture and the outside time service of the rewards.
    app.add_option("--clock-offset", options.rewards.clockOffsetSeconds,
                   "Seconds the device clock is shifted by (86400: a day later)")
        ->check(kFinite);
    app.add_option("--time-service", options.rewards.timeServiceFile,
                   "Answer the time service from this file ({now} stands for the device time)")
        ->check(kInputFile);
    app.add_option("--culture", options.rewards.culture, "Culture of dates and decimals: invariant or de-DE")
        ->check(CLI::IsMember({"invariant", "de-DE"}));

    try {
        app.parse(argc, argv);
    } catch (const CLI::ParseError& e) {
        const int code = app.exit(e);
        return code == 0 ? 0 : 2;
    }

    if (!dialogs.empty()) options.services.dialogAnswer = *parseDialogAnswer(dialogs);
    if (!mission.empty()) options.mission = *parseMissionChoice(mission);
    options.secondsGiven = app.count("--seconds") > 0;

    try {
        return run(options);
    } catch (const std::exception& e) {
        std::fprintf(stderr, "dinohunt: %s\n", e.what());
        return 1;
    }
}

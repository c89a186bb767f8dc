// wave_bench: N Raptors hunting the player in the real "GamePlay" scene on the reduced island.
//   wave_bench n=<N> [frames=1200] [seed=<s>]
// The player stands still and cannot be hurt; every brain, sight ray, path, attack, animation and HUD
// update runs. Prints the wall time of whole engine frames at 60 Hz:
//   RESULT mode=wave n=<N> frames=1200 frame_mean_ms=.. frame_p50_ms=.. frame_p99_ms=.. frame_max_ms=..

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <numeric>
#include <string>
#include <vector>

#include "content/ContentRegistry.h"
#include "content/SceneNames.h"
#include "content/scenes/Scenes.h"
#include "enemies/AI.h"
#include "platform/core/Log.h"
#include "platform/math/Random.h"
#include "platform/scene/Engine.h"
#include "platform/scene/ObjectTemplate.h"
#include "player/FPSPlayer.h"

namespace {

// Measures the wall time of whole engine frames while a group of Raptors hunts a player who cannot
// be hurt. After parsing its options the program builds a seeded engine, loads the scene, finds
// the player and places the Raptors in a ring around it. It then steps the engine a fixed number
// of times and prints the mean, percentiles and maximum, followed by a count of the dinosaurs as a
// check. It exits with 2 for bad arguments and 1 if the player or the Raptor template is not
// found.
struct Options {
    int n = 50;
    int frames = 1200;
    unsigned seed = 12345;
};

bool parse(int argc, char** argv, Options& o) {
    for (int i = 1; i < argc; ++i) {
        const std::string a = argv[i];
        const auto eq = a.find('=');
        const std::string key = a.substr(0, eq), value = eq == std::string::npos ? "" : a.substr(eq + 1);
        char* end = nullptr;
        const long v = std::strtol(value.c_str(), &end, 10);
        // The end pointer must reach the terminator, so "12x" is refused, as is an argument
        // without a value. Numbers too large for strtol are clamped to the limits of long and fail
        // the range test.
        if (value.empty() || *end != '\0' || v < 0 || v > 100000) {
            std::fprintf(stderr, "wave_bench: bad value in \"%s\"\n", a.c_str());
            return false;
        }
        if (key == "n") {
            o.n = static_cast<int>(v);
        } else if (key == "frames") {
            o.frames = static_cast<int>(v);
        } else if (key == "seed") {
            o.seed = static_cast<unsigned>(v);
        } else {
            std::fprintf(stderr, "wave_bench: unknown argument \"%s\"\n", a.c_str());
            return false;
        }
    }
    // At least one frame is needed, because the mean and the percentiles below divide by or index
    // into the list of times. Zero Raptors is allowed and times the scene without them.
    return o.frames > 0;
}

// Nearest-rank percentile for a non-empty list and p above 0. With 1200 times, p = 0.99 gives
// ceil(1188) - 1, so index 1187 of the sorted values. The list is taken by value, which leaves the
// caller's in frame order.
double percentile(std::vector<double> v, double p) {
    std::sort(v.begin(), v.end());
    const auto i = static_cast<std::size_t>(std::ceil(p * static_cast<double>(v.size()))) - 1;
    return v[std::min(i, v.size() - 1)];
}

}  // namespace

int main(int argc, char** argv) {
    Options o;
    if (!parse(argc, argv, o)) return 2;
    // The dinosaurs' log lines go to the console only when WAVE_LOG is set.
    engine::Log::setConsoleEnabled(std::getenv("WAVE_LOG") != nullptr);
    engine::EngineOptions options = engine::EngineOptions::atFrameTime(1.0 / 60.0);
    // The seed has to be in the options before the engine is constructed from them.
    options.seed = o.seed;
    engine::Engine e(options);
    ContentRegistry::registerAll();
    prepareGamePlayHandOver();
    e.loadSceneNow(SceneNames::GamePlay);

    engine::GameObject* player = e.findObjectWithTag("Player");
    if (!player) {
        std::fprintf(stderr, "wave_bench: the GamePlay scene has no player\n");
        return 1;
    }
    if (auto* fps = player->getComponent<FPSPlayer>()) fps->invulnerable = true;
    const engine::ObjectTemplate* raptor = engine::Resources::load("NPCS/Raptor");
    if (!raptor) {
        std::fprintf(stderr, "wave_bench: no template NPCS/Raptor\n");
        return 1;
    }

    // A seeded ring of Raptors 12 to 40 m around the player, each hunting it.
    const engine::Vector3 centre = player->transform().position();
    for (int i = 0; i < o.n; ++i) {
        const float angle = engine::Random::range(0.0f, 6.2831853f);
        const float radius = engine::Random::range(12.0f, 40.0f);
        // Sine goes to x and cosine to z, so angle 0 lies on the +z side. The height is the
        // player's own.
        const engine::Vector3 at =
            centre + engine::Vector3(std::sin(angle) * radius, 0.0f, std::cos(angle) * radius);
        // 57.29578 converts radians to degrees, and half a turn is added to the angle used for
        // placing.
        engine::GameObject* dino =
            e.instantiate(*raptor, at, engine::Quaternion::euler(0.0f, angle * 57.29578f + 180.0f, 0.0f));
        // A failed instantiation is skipped, so fewer than n may hunt; the CHECK line at the end
        // shows how many were found.
        if (!dino) continue;
        if (auto* ai = dino->getComponent<AI>()) {
            // Range and hunting flag are set before the spawn call.
            ai->shootRange = 5.0f;
            ai->huntPlayer = true;
            ai->SpawnNPC();
        }
    }

    std::vector<double> ms;
    ms.reserve(static_cast<std::size_t>(o.frames));
    for (int f = 0; f < o.frames; ++f) {
        // Only the step lies between the two clock readings. There is no warm-up, so the first
        // frames after spawning count in the mean and the maximum.
        const auto t0 = std::chrono::steady_clock::now();
        e.step();
        const auto t1 = std::chrono::steady_clock::now();
        ms.push_back(std::chrono::duration<double, std::milli>(t1 - t0).count());
    }
    const double mean = std::accumulate(ms.begin(), ms.end(), 0.0) / static_cast<double>(ms.size());
    std::printf(
        "RESULT mode=wave n=%d frames=%d frame_mean_ms=%.4f frame_p50_ms=%.4f frame_p99_ms=%.4f "
        "frame_max_ms=%.4f\n",
        o.n, o.frames, mean, percentile(ms, 0.5), percentile(ms, 0.99),
        *std::max_element(ms.begin(), ms.end()));
    // Counted once after the last frame, so the attack figure is a snapshot and not a total over
    // the run.
    int alive = 0, attacking = 0;
    for (AI* ai : e.findObjectsOfType<AI>()) {
        if (ai->NPCAttackComponent.empty()) continue;  // the island's training dummy
        ++alive;
        attacking += ai->isShooting ? 1 : 0;
    }
    std::printf("CHECK mode=wave n=%d dinosaurs=%d attacked=%d\n", o.n, alive, attacking);
    return 0;
}

// agents_bench: the seeded agents workload as its own program.
//   agents_bench mode=frames n=<25|50|100|200> nav=<grid|recast> [impl=engine|bare|both]
//   agents_bench mode=micro nav=<grid|recast> [impl=engine|bare|both]
//   agents_bench              every N and both meshes, frames and micro, both implementations
// Engine-layer results print as RESULT lines; bare-library ones as BARE lines with the same fields. With
// both (the default), each run is followed by a RATIO line: the engine layer's cost over the bare one's
// (frame times; for the micro benchmarks, time per query and per ray).

#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "../AgentsWorkload.h"

namespace {

// Runs the agents workload for the chosen meshes, crowd sizes and implementations, and prints each
// result as a line of key=value fields. The main function checks the arguments, then does the
// frame runs and after them the micro runs, engine first and bare second. The results returned by
// the printing functions feed the ratio lines, and those of the 50 and 200 agent runs also feed a
// growth line. Output is flushed after each result, so a long run can be followed through a pipe.
agents::FramesResult printFrames(agents::Nav nav, int n, agents::Impl impl) {
    const agents::FramesResult r = agents::runFrames(nav, n, impl);
    std::printf(
        "%s mode=frames nav=%s n=%d frames=%d logic_mean_ms=%.4f logic_p50_ms=%.4f logic_p99_ms=%.4f "
        "logic_max_ms=%.4f\n",
        impl == agents::Impl::Engine ? "RESULT" : "BARE", agents::navName(nav), n, r.frames, r.meanMs,
        r.p50Ms, r.p99Ms, r.maxMs);
    std::printf("CHECK sightings nav=%s n=%d impl=%s count=%lld\n", agents::navName(nav), n,
                impl == agents::Impl::Engine ? "engine" : "bare", r.sightings);
    std::fflush(stdout);
    return r;
}

agents::MicroResult printMicro(agents::Nav nav, agents::Impl impl) {
    const agents::MicroResult r = agents::runMicro(nav, impl);
    std::printf("%s mode=micro nav=%s path_queries=%d path_qps=%.1f rays=%d rays_per_s=%.1f hit_frac=%.4f\n",
                impl == agents::Impl::Engine ? "RESULT" : "BARE", agents::navName(nav), r.pathQueries,
                r.pathQps, r.rays, r.raysPerSecond, r.hitFraction);
    std::fflush(stdout);
    return r;
}

// Above 1 means the engine layer is slower. The sightings of the two runs are compared as well,
// since a cost ratio says little if they did different work.
void printFramesRatio(agents::Nav nav, int n, const agents::FramesResult& e, const agents::FramesResult& b) {
    std::printf(
        "RATIO mode=frames nav=%s n=%d engine_over_bare_mean=%.3f engine_over_bare_p50=%.3f "
        "engine_over_bare_p99=%.3f same_sightings=%s\n",
        agents::navName(nav), n, e.meanMs / b.meanMs, e.p50Ms / b.p50Ms, e.p99Ms / b.p99Ms,
        e.sightings == b.sightings ? "yes" : "no");
    std::fflush(stdout);
}

// Divides the mean frame time at 200 agents by that at 50. Going from 0.5 ms to 2.0 ms prints
// 4.000, which is linear growth for four times the agents.
void printGrowth(agents::Nav nav, const agents::FramesResult& e50, const agents::FramesResult& e200,
                 const agents::FramesResult& b50, const agents::FramesResult& b200) {
    std::printf("GROWTH mode=frames nav=%s n=50..200 engine_mean=%.3f bare_mean=%.3f\n", agents::navName(nav),
                e200.meanMs / e50.meanMs, b200.meanMs / b50.meanMs);
    std::fflush(stdout);
}

// The inputs are rates, so the bare value goes on top to give a ratio of times: 1000 bare queries
// per second against 800 for the engine prints 1.250, a quarter more time per query.
void printMicroRatio(agents::Nav nav, const agents::MicroResult& e, const agents::MicroResult& b) {
    std::printf("RATIO mode=micro nav=%s path_engine_over_bare=%.3f rays_engine_over_bare=%.3f\n",
                agents::navName(nav), b.pathQps / e.pathQps, b.raysPerSecond / e.raysPerSecond);
    std::fflush(stdout);
}

}  // namespace

int main(int argc, char** argv) {
    std::string mode, navText;
    int n = 0;
    bool engine = true, bare = true;
    for (int i = 1; i < argc; ++i) {
        const std::string a = argv[i];
        const auto eq = a.find('=');
        // Without an equals sign the whole argument becomes the key and the value is empty. An
        // empty mode or nav counts as not given and selects both.
        const std::string key = a.substr(0, eq), value = eq == std::string::npos ? "" : a.substr(eq + 1);
        if (key == "mode")
            mode = value;
        else if (key == "nav")
            navText = value;
        else if (key == "n")
            n = std::atoi(value.c_str());
        else if (key == "impl" && (value == "engine" || value == "bare" || value == "both")) {
            // Each flag is cleared only by naming the other side, so "both" leaves the two set.
            // Other impl values fail the condition above and are refused as unknown arguments.
            engine = value != "bare";
            bare = value != "engine";
        } else {
            std::fprintf(stderr, "agents_bench: unknown argument \"%s\"\n", a.c_str());
            return 2;
        }
    }
    if (!navText.empty() && navText != "grid" && navText != "recast") {
        std::fprintf(stderr, "agents_bench: nav must be grid or recast, not \"%s\"\n", navText.c_str());
        return 2;
    }
    for (const std::string& line : agents::checkLines()) std::printf("%s\n", line.c_str());
    std::vector<agents::Nav> navs;
    if (navText.empty() || navText == "grid") navs.push_back(agents::Nav::Grid);
    if (navText.empty() || navText == "recast") navs.push_back(agents::Nav::Recast);
    if (mode.empty() || mode == "frames") {
        // A size of zero or less, which is also what atoi gives for text that is not a number,
        // falls back to the four standard sizes.
        std::vector<int> ns = n > 0 ? std::vector<int>{n} : std::vector<int>{25, 50, 100, 200};
        for (agents::Nav nav : navs) {
            // Kept per mesh, so growth never mixes two meshes.
            agents::FramesResult e50, b50;
            for (int k : ns) {
                agents::FramesResult e, b;
                if (engine) e = printFrames(nav, k, agents::Impl::Engine);
                if (bare) b = printFrames(nav, k, agents::Impl::Bare);
                if (engine && bare) printFramesRatio(nav, k, e, b);
                if (k == 50) {
                    e50 = e;
                    b50 = b;
                } else if (k == 200 && e50.frames > 0 && b50.frames > 0) {
                    // Reached only if both implementations have already run at 50 agents, which
                    // needs the ascending size list; a single n=200 run prints no growth line.
                    printGrowth(nav, e50, e, b50, b);
                }
            }
        }
    }
    if (mode.empty() || mode == "micro") {
        for (agents::Nav nav : navs) {
            agents::MicroResult e, b;
            if (engine) e = printMicro(nav, agents::Impl::Engine);
            if (bare) b = printMicro(nav, agents::Impl::Bare);
            if (engine && bare) printMicroRatio(nav, e, b);
        }
    }
    // An unknown mode matches neither block above, so no workload has been run when it is refused
    // here.
    if (!mode.empty() && mode != "frames" && mode != "micro") {
        std::fprintf(stderr, "agents_bench: mode must be frames or micro, not \"%s\"\n", mode.c_str());
        return 2;
    }
    return 0;
}

#pragma once
// The seeded agents workload: N navigation agents re-planning paths to a moving target and casting sight
// rays against a static level of 150 boxes, with one physics step per frame. Two implementations of the
// same definition: on the engine layer (as the game uses it) and on the bare libraries, for comparison.

#include <cstdint>
#include <string>
#include <vector>

namespace agents {

enum class Nav { Grid, Recast };
enum class Impl { Engine, Bare };

struct FramesResult {
    int frames = 0;
    double meanMs = 0, p50Ms = 0, p99Ms = 0, maxMs = 0;
    long long sightings = 0;  // checksum: agent-frames that saw the player
};

struct MicroResult {
    int pathQueries = 0;
    double pathQps = 0;
    int rays = 0;
    double raysPerSecond = 0;
    double hitFraction = 0;
};

// Lines proving the load is the one defined (LCG, boxes, walkable cells, spawns, first query and ray).
std::vector<std::string> checkLines();

FramesResult runFrames(Nav nav, int n, Impl impl);
MicroResult runMicro(Nav nav, Impl impl);

const char* navName(Nav nav);

}  // namespace agents

// Baked meshes kept for reuse: a level baked before is taken from its cache file, and a cache file that
// does not read back is reported and baked again.

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "platform/core/Files.h"
#include "platform/core/Log.h"
#include "platform/core/LogCapture.h"
#include "platform/navigation/NavMesh.h"
#include "platform/navigation/NavigationWorld.h"
#include "platform/physics/Collider.h"
#include "platform/scene/Engine.h"
#include "platform/scene/GameObject.h"

using namespace engine;
namespace fs = std::filesystem;

namespace {

// What two bakes of a level are compared by: counts that describe the mesh and the length of one
// path found on it.
struct Baked {
    int tiles = 0, polygons = 0;
    float pathLength = 0;
};

// A floor with a wall across it, tiled so that the cache carries several tiles, baked in a new engine
// over the data folder.
Baked bakeLevel(const fs::path& dataDir, bool reuse = true, float width = 40) {
    EngineOptions options = EngineOptions::atFrameTime(0.02);
    options.dataDir = dataDir;
    // The engine lives only as long as this call, so each bake starts from a new scene and what
    // carries over is the data folder and whatever bakes the process still remembers.
    Engine e(options);
    for (const auto& [centre, size] : {std::pair{Vector3(0, -0.5f, 0), Vector3(width, 1, 20)},
                                       std::pair{Vector3(0, 1, -2), Vector3(1, 2, 16)}}) {
        GameObject& g = e.createObject("box");
        g.transform().setPosition(centre);
        auto& b = g.addComponent<BoxCollider>();
        b.setSize(size);
        b.navigationStatic = true;
    }
    auto& nav = NavigationWorld::get();
    // Set before bake(), which works from these values. Tiles of 32 cells at 0.25 are 8 units
    // wide, so a floor of 40 by 20 needs several.
    nav.reuseBakes = reuse;
    nav.buildSettings.cellSize = 0.25f;
    nav.buildSettings.tileSize = 32;
    EXPECT_TRUE(nav.bake());
    Baked out{nav.tileCount(), nav.polygonCount(), 0};
    NavMeshPath path;
    // The wall runs from z = -10, the edge of the floor, to z = 6, so the path has to go round its
    // far end. That makes it more than 34 long where the straight line is 20, and a mesh that lost
    // the wall would show in the length.
    EXPECT_TRUE(NavMesh::calculatePath({-10, 0, -8}, {10, 0, -8}, NavMesh::AllAreas, path));
    EXPECT_EQ(path.status, NavMeshPathStatus::PathComplete);
    out.pathLength = path.length();
    return out;
}

std::vector<fs::path> cacheFiles(const fs::path& dataDir) {
    std::vector<fs::path> out;
    // Iterating over a missing folder would throw, and the folder may not exist when nothing was
    // cached.
    if (!fs::exists(dataDir / "navmesh")) return out;
    for (const auto& entry : fs::directory_iterator(dataDir / "navmesh")) out.push_back(entry.path());
    return out;
}

struct BakeCache : ::testing::Test {
    // The fixture is built anew for each test, so the clock reading gives each its own folder.
    fs::path dir =
        fs::temp_directory_path() /
        ("navmesh-cache-test-" + std::to_string(std::chrono::steady_clock::now().time_since_epoch().count()));
    void SetUp() override {
        Log::setConsoleEnabled(false);
        // The call is static and needs no engine: remembered bakes outlive the engines made in
        // bakeLevel, and dropping them before and after keeps one test from feeding another.
        NavigationWorld::forgetBakes();
    }
    void TearDown() override {
        NavigationWorld::forgetBakes();
        fs::remove_all(dir);
    }
    // Marks the file old: a bake that writes it again gives it a new time.
    static fs::file_time_type longAgo() {
        return fs::file_time_type::clock::now() - std::chrono::hours(24 * 365);
    }
    static void age(const fs::path& file) { fs::last_write_time(file, longAgo()); }
    // longAgo() is worked out again here, a little later than when age() stamped the file, so an
    // untouched file compares as older or equal and a rewritten one as about a year newer.
    static bool aged(const fs::path& file) { return fs::last_write_time(file) <= longAgo(); }
};

}  // namespace

TEST_F(BakeCache, ALevelBakedBeforeIsTakenFromItsFile) {
    const Baked first = bakeLevel(dir);
    ASSERT_GT(first.tiles, 1);
    const auto files = cacheFiles(dir);
    ASSERT_EQ(files.size(), 1u);
    EXPECT_EQ(files[0].extension(), ".navmesh");

    // Without this the second bake could be answered from memory and the file would not be put to
    // the test.
    NavigationWorld::forgetBakes();
    age(files[0]);
    // Created after the first bake, so it counts messages of the second one alone.
    LogCapture logs;
    const Baked again = bakeLevel(dir);
    EXPECT_EQ(logs.count(LogLevel::Error), 0);
    EXPECT_TRUE(aged(files[0]));  // read, not written
    EXPECT_EQ(again.tiles, first.tiles);
    EXPECT_EQ(again.polygons, first.polygons);
    EXPECT_FLOAT_EQ(again.pathLength, first.pathLength);
}

TEST_F(BakeCache, ACacheFileThatDoesNotReadBackIsReportedAndBakedAgain) {
    const Baked first = bakeLevel(dir);
    const fs::path file = cacheFiles(dir).at(0);
    const std::string good = *Files::readAll(file);
    struct Case {
        const char* name;
        std::string bytes;
    };
    std::string flipped = good;
    // XOR with a nonzero value is certain to change the byte. The file keeps its length, so the
    // damage can be noticed only from the content.
    flipped[flipped.size() / 2] = static_cast<char>(flipped[flipped.size() / 2] ^ 0x5a);
    const std::vector<Case> cases = {{"cut short", good.substr(0, good.size() / 2)},
                                     {"one byte changed", flipped},
                                     {"not a cache", "not a navigation mesh at all"},
                                     {"empty", ""}};
    for (const Case& c : cases) {
        {
            // The inner scope closes the stream, which flushes the bytes to disk before the bake
            // opens the file.
            std::ofstream out(file, std::ios::binary | std::ios::trunc);
            out << c.bytes;
        }
        NavigationWorld::forgetBakes();
        // A new capture for each case, so the count of exactly one error does not add up over the
        // loop.
        LogCapture logs;
        const Baked again = bakeLevel(dir);
        EXPECT_EQ(logs.count(LogLevel::Error), 1) << c.name;
        EXPECT_TRUE(logs.containsSubstring(file.string())) << c.name;
        EXPECT_EQ(again.polygons, first.polygons) << c.name;
        EXPECT_FLOAT_EQ(again.pathLength, first.pathLength) << c.name;
        // Byte for byte the same as the first bake, so baking this level is repeatable. It also
        // shows the damaged file was replaced under the same name.
        EXPECT_EQ(*Files::readAll(file), good) << c.name;  // written anew
    }
}

TEST_F(BakeCache, BakesNotReusedLeaveNoFile) {
    bakeLevel(dir, false);
    EXPECT_TRUE(cacheFiles(dir).empty());
}

TEST_F(BakeCache, OnlyTheMostRecentlyBakedLevelsKeepTheirFiles) {
    for (int i = 0; i < 18; ++i) {
        // Each width from 30 to 47 makes a different level and so a cache file of its own.
        bakeLevel(dir, true, 30.0f + static_cast<float>(i));
        if (i == 0 || i == 1) {
            // Stamped by hand because bakes in quick succession may get file times too close to
            // order reliably.
            for (const auto& f : cacheFiles(dir)) age(f);  // the first two levels are the oldest
        }
    }
    const auto files = cacheFiles(dir);
    EXPECT_EQ(files.size(), 16u);
    // Eighteen levels less the sixteen kept leaves two dropped, and no aged file remaining means
    // they were the two oldest.
    for (const auto& f : files) EXPECT_FALSE(aged(f)) << f;
}

// Baked meshes kept for reuse: a bake of the same triangles with the same settings gives the same mesh, so
// its tiles are kept in memory for the process and in the data folder's "navmesh" folder, keyed on a hash
// of everything the bake reads. A mission loading the island again, or a later run, takes the tiles from
// there instead of baking for a tenth of a second. A cache file that does not read back whole (cut short,
// changed, another format) is reported and baked anew, never trusted.
#include <algorithm>
#include <cstring>
#include <filesystem>
#include <string>
#include <string_view>
#include <system_error>
#include <utility>

#include <recastnavigation/DetourAlloc.h>

#include "platform/core/Files.h"
#include "platform/navigation/NavigationWorldImpl.h"
#include "platform/scene/Engine.h"

namespace engine {

namespace {

constexpr char kMagic[8] = {'D', 'H', 'N', 'A', 'V', 'M', 'S', 'H'};
// Part of both the file header and the bake key. The fields are written as raw memory in a fixed
// order, so a change to that order or to a field's size needs a new number here; files of the old
// format then go unmatched by name as well as by header.
constexpr std::uint32_t kFormat = 1;
constexpr std::size_t kMemoryEntries = 4;  // environments of a session; each a few megabytes at most
// Files kept in the data folder: the levels of this build and a few older ones; the oldest go first.
constexpr std::size_t kFileEntries = 16;

// FNV-1a, 64 bits.
struct Hash {
    std::uint64_t h = 1469598103934665603ull;
    // Continues from the current state, so hashing data in several calls gives the same result as
    // hashing it joined in one.
    void bytes(const void* p, std::size_t n) {
        const auto* b = static_cast<const unsigned char*>(p);
        for (std::size_t i = 0; i < n; ++i) {
            h ^= b[i];
            h *= 1099511628211ull;
        }
    }
    template <class T>
    void value(const T& v) {
        // Hashes the object's memory, so T must have no padding. Equal numbers with different
        // bits, such as 0.0 and -0.0, give different hashes.
        bytes(&v, sizeof v);
    }
};

std::uint64_t checksum(std::string_view data) {
    Hash h;
    h.bytes(data.data(), data.size());
    return h.h;
}

struct Writer {
    std::string out;
    template <class T>
    void value(const T& v) {
        // Copies the object's memory, so T must be trivially copyable and Reader must read the
        // same types in the same order.
        out.append(reinterpret_cast<const char*>(&v), sizeof v);
    }
    void bytes(const void* p, std::size_t n) { out.append(static_cast<const char*>(p), n); }
};

struct Reader {
    std::string_view in;
    // Never passes in.size(), so the unsigned subtractions below cannot wrap. With 10 bytes and at
    // = 8, a four-byte read fails and at stays 8.
    std::size_t at = 0;
    template <class T>
    bool value(T& v) {
        if (in.size() - at < sizeof v) return false;
        std::memcpy(&v, in.data() + at, sizeof v);
        at += sizeof v;
        return true;
    }
    // The pointer looks into the buffer behind the view and is good only while that buffer lives;
    // nullptr means too few bytes remain.
    const char* take(std::size_t n) {
        if (in.size() - at < n) return nullptr;
        const char* p = in.data() + at;
        at += n;
        return p;
    }
};

// Most recently used first.
std::vector<std::pair<std::uint64_t, std::string>>& memory() {
    // One list for the process, shared by all worlds.
    static std::vector<std::pair<std::uint64_t, std::string>> entries;
    return entries;
}

// Empty without a current engine or a data folder; the cache then works in memory alone.
std::optional<std::filesystem::path> cacheFolder() {
    Engine* e = Engine::current();
    if (!e || !e->options().dataDir) return std::nullopt;
    return *e->options().dataDir / "navmesh";
}

// Removes the least recently written cache files beyond kFileEntries.
void pruneFolder(const std::filesystem::path& folder) {
    std::error_code ec;
    std::vector<std::pair<std::filesystem::file_time_type, std::filesystem::path>> files;
    for (const auto& entry : std::filesystem::directory_iterator(folder, ec)) {
        if (entry.path().extension() != ".navmesh" || !entry.is_regular_file(ec)) continue;
        // A file whose time cannot be read gets the smallest time value, so it sorts as the
        // oldest.
        files.emplace_back(entry.last_write_time(ec), entry.path());
    }
    if (files.size() <= kFileEntries) return;
    std::sort(files.begin(), files.end());
    // With 18 files, i takes 0 and 1 and the two oldest go. Adding on the left avoids an unsigned
    // subtraction.
    for (std::size_t i = 0; i + kFileEntries < files.size(); ++i)
        std::filesystem::remove(files[i].second, ec);
}

std::filesystem::path cacheFile(const std::filesystem::path& folder, std::uint64_t key) {
    static const char* digits = "0123456789abcdef";
    std::string name(16, '0');
    // Fills the name from its last digit, four bits at a time: key 0x2f gives fourteen zeros and
    // then "2f".
    for (int i = 15; i >= 0; --i, key >>= 4) name[static_cast<std::size_t>(i)] = digits[key & 15u];
    return folder / (name + ".navmesh");
}

}  // namespace

// Takes the settings field by field, so padding in the struct cannot change the key. A new setting
// that affects the mesh must be added here, or a bake made with another value of it would be
// reused.
std::uint64_t NavigationWorld::Impl::bakeKey(const NavMeshBuildSettings& s, const Geometry& g) {
    Hash h;
    h.value(kFormat);
    h.value(kSingleTileLimit);
    h.value(kAutoTileSize);
    h.value(DT_NAVMESH_VERSION);
    for (float f : {s.cellSize, s.cellHeight, s.agentHeight, s.agentRadius, s.agentMaxClimb, s.agentMaxSlope,
                    s.edgeMaxLength, s.edgeMaxError, s.detailSampleDistance, s.detailSampleMaxError})
        h.value(f);
    for (int i : {s.regionMinSize, s.regionMergeSize, s.vertsPerPoly, s.tileSize}) h.value(i);
    for (bool b : {s.filterLowHangingObstacles, s.filterLedgeSpans, s.filterWalkableLowHeightSpans})
        h.value(b);
    h.value(g.verts.size());
    h.bytes(g.verts.data(), g.verts.size() * sizeof(float));
    h.value(g.tris.size());
    return h.h;
}

// Serializes the current mesh, then stores the bytes in memory and, if there is a data folder, on
// disk. The order of the writes is the file format: readBake reads the same sequence.
void NavigationWorld::Impl::keepBake(std::uint64_t key) {
    if (!mesh) return;
    Writer w;
    w.bytes(kMagic, sizeof kMagic);
    w.value(kFormat);
    w.value(key);
    for (float f : grid.bmin) w.value(f);
    for (float f : grid.bmax) w.value(f);
    w.value(grid.tileSize);
    w.value(grid.tw);
    w.value(grid.th);
    w.value(grid.tileWorld);
    const dtNavMeshParams* p = mesh->getParams();
    for (float f : p->orig) w.value(f);
    w.value(p->tileWidth);
    w.value(p->tileHeight);
    w.value(p->maxTiles);
    w.value(p->maxPolys);
    // Tiles in the order they were added, so that a mesh read back hands out the same polygon references.
    const dtNavMesh* cm = mesh;
    // Empty slots are skipped, so the tiles are counted first; the reader needs their number
    // before the first one.
    std::uint32_t count = 0;
    for (int i = 0; i < cm->getMaxTiles(); ++i) {
        const dtMeshTile* t = cm->getTile(i);
        if (t && t->header && t->data) ++count;
    }
    w.value(count);
    for (int i = 0; i < cm->getMaxTiles(); ++i) {
        const dtMeshTile* t = cm->getTile(i);
        if (!t || !t->header || !t->data) continue;
        w.value(static_cast<std::uint32_t>(t->dataSize));
        w.bytes(t->data, static_cast<std::size_t>(t->dataSize));
    }
    // The checksum is computed before its own bytes are appended, so it covers all that precedes
    // it.
    w.value(checksum(w.out));

    auto& entries = memory();
    // Drops an older copy of this key before the size check. With four entries, one of them this
    // key, three remain and no other bake is evicted.
    entries.erase(
        std::remove_if(entries.begin(), entries.end(), [&](const auto& e) { return e.first == key; }),
        entries.end());
    if (entries.size() >= kMemoryEntries) entries.pop_back();
    // The file is written before w.out is moved into the list below, which would leave it without
    // its contents. If writing fails, the bake is still kept in memory.
    if (auto folder = cacheFolder(); folder && Files::createDirectories(*folder)) {
        if (Files::writeAtomic(cacheFile(*folder, key), w.out)) pruneFolder(*folder);
    }
    entries.emplace(entries.begin(), key, std::move(w.out));
}

// Tries memory first, then the data folder. True means the mesh is in place; false means the
// caller has to bake.
bool NavigationWorld::Impl::reuseBake(std::uint64_t key, const NavMeshBuildSettings& s) {
    auto& entries = memory();
    const auto hit =
        std::find_if(entries.begin(), entries.end(), [&](const auto& e) { return e.first == key; });
    if (hit != entries.end()) {
        // Moves the hit to the front and keeps the order of the rest: A, B, C with a hit on C
        // becomes C, A, B. The call below can then use front().
        std::rotate(entries.begin(), hit, hit + 1);
        if (readBake(entries.front().second, key, s, nullptr)) return true;
        entries.erase(entries.begin());
    }
    const auto folder = cacheFolder();
    if (!folder) return false;
    const std::filesystem::path path = cacheFile(*folder, key);
    // A missing file is the normal case for a first bake, so it is not logged.
    if (!Files::exists(path)) return false;
    std::optional<std::string> data = Files::readAll(path);
    if (!data) {
        Log::error("Navigation: the cached mesh \"{0}\" cannot be read; baking it again", path.string());
        return false;
    }
    std::string why;
    if (!readBake(*data, key, s, &why)) {
        Log::error("Navigation: the cached mesh \"{0}\" is unusable ({1}); baking it again", path.string(),
                   why);
        return false;
    }
    // Only bytes that readBake has accepted enter the memory list; a full list loses its least
    // recently used entry.
    if (entries.size() >= kMemoryEntries) entries.pop_back();
    entries.emplace(entries.begin(), key, std::move(*data));
    return true;
}

// Checks the frame (length, magic, checksum, format, key) before building anything. The grid is
// read into a local and assigned at the very end, so a rejected file leaves the current one alone.
bool NavigationWorld::Impl::readBake(std::string_view data, std::uint64_t key, const NavMeshBuildSettings& s,
                                     std::string* why) {
    auto fail = [&](const char* reason) {
        if (why) *why = reason;
        return false;
    };
    constexpr std::size_t kTail = sizeof(std::uint64_t);
    if (data.size() < sizeof kMagic + kTail) return fail("too short");
    std::uint64_t stored = 0;
    std::memcpy(&stored, data.data() + data.size() - kTail, kTail);
    if (std::memcmp(data.data(), kMagic, sizeof kMagic) != 0) return fail("not a mesh cache");
    if (checksum(data.substr(0, data.size() - kTail)) != stored) return fail("checksum mismatch");
    Reader r{data.substr(0, data.size() - kTail), sizeof kMagic};
    std::uint32_t format = 0;
    std::uint64_t storedKey = 0;
    if (!r.value(format) || format != kFormat) return fail("another format");
    // The key is stored inside as well as in the name, so a file renamed to another key is
    // refused.
    if (!r.value(storedKey) || storedKey != key) return fail("baked from other geometry or settings");
    Grid t;
    for (float& f : t.bmin) r.value(f);
    for (float& f : t.bmax) r.value(f);
    r.value(t.tileSize);
    r.value(t.tw);
    r.value(t.th);
    r.value(t.tileWorld);
    dtNavMeshParams params{};
    for (float& f : params.orig) r.value(f);
    r.value(params.tileWidth);
    r.value(params.tileHeight);
    r.value(params.maxTiles);
    std::uint32_t count = 0;
    // The reads above go unchecked because a failed read does not advance: once fewer than four
    // bytes remain, these two fail as well.
    if (!r.value(params.maxPolys) || !r.value(count)) return fail("cut short");
    // Bounds the counts before init allocates from them; at most 16384 tiles are accepted.
    if (params.maxTiles <= 0 || params.maxTiles > (1 << 14) || params.maxPolys <= 0 || count == 0 ||
        count > static_cast<std::uint32_t>(params.maxTiles))
        return fail("bad tile layout");
    dtNavMesh* built = dtAllocNavMesh();
    if (!built || dtStatusFailed(built->init(&params))) {
        dtFreeNavMesh(built);
        return fail("bad tile layout");
    }
    for (std::uint32_t i = 0; i < count; ++i) {
        std::uint32_t size = 0;
        const char* bytes = r.value(size) && size > 0 ? r.take(size) : nullptr;
        // Detour will release the tile with dtFree, so the memory has to come from dtAlloc, and
        // the tile needs its own copy of the cached bytes.
        auto* tile = bytes ? static_cast<unsigned char*>(dtAlloc(size, DT_ALLOC_PERM)) : nullptr;
        if (!tile) {
            dtFreeNavMesh(built);
            return fail("cut short");
        }
        std::memcpy(tile, bytes, size);
        if (dtStatusFailed(built->addTile(tile, static_cast<int>(size), DT_TILE_FREE_DATA, 0, nullptr))) {
            // Detour owns the data only once addTile succeeds; after a failure it is still ours to
            // free.
            dtFree(tile);
            dtFreeNavMesh(built);
            return fail("a tile Detour does not take");
        }
    }
    if (r.at != r.in.size()) {
        dtFreeNavMesh(built);
        return fail("trailing bytes");
    }
    if (!finishMesh(built, static_cast<int>(count), s.cellHeight))
        return fail("the path query could not be set up");
    if (t.tileSize > 0) {
        // The settings are not in the file; they come from the caller, whose key matched.
        t.settings = s;
        grid = t;
    }
    return true;
}

// Clears memory only. Files in the data folder stay, and a later reuseBake can load them again.
void NavigationWorld::forgetBakes() {
    memory().clear();
}

}  // namespace engine

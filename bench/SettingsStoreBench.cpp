// The store's commit of one busy frame: 100 changed keys written in one transaction.

#include <benchmark/benchmark.h>
#include <unistd.h>

#include <filesystem>
#include <string>
#include <vector>

#include "platform/core/Log.h"
#include "platform/store/SettingsStore.h"

namespace {

// Times saving 100 changed settings to a database file, and reading one integer from an in-memory
// store of 200. The save benchmark works in a temporary directory named after the process id,
// which it clears before and after. Its values follow the round number, so keys change on each
// iteration.
void BM_SettingsStoreSave100ChangedKeys(benchmark::State& state) {
    namespace fs = std::filesystem;
    engine::Log::setConsoleEnabled(false);
    const fs::path dir = fs::temp_directory_path() / ("dh-store-bench-" + std::to_string(::getpid()));
    fs::remove_all(dir);
    auto store = engine::SettingsStore::open(dir / "settings.db");
    std::vector<std::string> keys;
    for (int i = 0; i < 100; ++i) keys.push_back("WeaponUpdateTotalValue" + std::to_string(i));
    int round = 0;
    for (auto _ : state) {
        ++round;
        for (std::size_t i = 0; i < keys.size(); ++i) {
            // Indices 0, 3, up to 99 are floats: 34 floats and 66 integers per round.
            if (i % 3 == 0)
                store->setFloat(keys[i], static_cast<float>(round) * 0.5f);
            else
                store->setInt(keys[i], round);
        }
        store->save();
    }
    state.SetItemsProcessed(state.iterations() * static_cast<std::int64_t>(keys.size()));
    // The store is released before its directory is deleted.
    store.reset();
    fs::remove_all(dir);
    engine::Log::setConsoleEnabled(true);
}
BENCHMARK(BM_SettingsStoreSave100ChangedKeys);

void BM_SettingsStoreGet(benchmark::State& state) {
    auto store = engine::SettingsStore::inMemory();
    for (int i = 0; i < 200; ++i) store->setInt("lockform1" + std::to_string(i), i);
    int sum = 0;
    for (auto _ : state) {
        // The two literals join into one key, the entry written for i = 42.
        sum += store->getInt(
            "lockform1"
            "42");
        benchmark::DoNotOptimize(sum);
    }
}
BENCHMARK(BM_SettingsStoreGet);

}  // namespace

/*
 * Keeps a table of on/off switches filled from remote config, and builds event names for the
 * analytics SDK. Awake lays out the table with every switch off, Start launches the fetch, and the
 * fetch overwrites the values once the remote ones are activated; GetBool reads the same table at
 * any time. The event methods do not touch the table: mode and level events take a prefix from the
 * mode number, and all events leave through send.
 */
#include "services/FbAnalytics.h"

#include <memory>

#include "platform/core/Log.h"
#include "platform/scene/Engine.h"
#include "platform/sdk/AnalyticsSdk.h"
#include "platform/sdk/RemoteConfigSdk.h"

engine::Ref<FbAnalytics> FbAnalytics::Instance;

namespace {

// A null result means the mode has no name; the callers then send no event, though their log line
// is still written.
const char* modePrefix(int mode) {
    switch (mode) {
        case 0:
            return "Forest";
        case 1:
            return "Desert";
        case 2:
            return "IceAge";
        case 3:
            return "Sniper";
        case 4:
            return "Spider";
        default:
            return nullptr;
    }
}

void send(const std::string& name) {
    engine::AnalyticsSdk::get().logEvent(name);
}

// Shifts only A to Z, so the result does not depend on the locale and other bytes stay as they
// are.
std::string lowerAscii(std::string text) {
    for (char& c : text) {
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    }
    return text;
}

}  // namespace

void FbAnalytics::Awake() {
    if (FbAnalytics* live = Instance.get(); live && live != this) {
        // Leaves before Instance or the table is touched, so the first copy stays in charge.
        engine::destroy(gameObject());
        return;
    }
    Instance = this;
    engine::dontDestroyOnLoad(gameObject());
    engine::Log::info("[Analytics] service active with {0} remote switches",
                      static_cast<int>(remoteKeys.size()));
    RC_Bools.clear();
    // Each managed key has a record from here on, so GetBool returns false for it before the
    // fetch, even if the caller passes true as the default.
    for (const auto& key : remoteKeys) RC_Bools.push_back({key, false});
}

void FbAnalytics::Start() {
    startRoutine("FetchRemoteConfig", FetchRemoteConfig());
}

engine::Routine FbAnalytics::FetchRemoteConfig() {
    auto& remote = engine::RemoteConfigSdk::get();
    // The tasks stay owned here; the waits only look at them.
    const auto fetch = remote.fetchAsync(0.0);
    const engine::WaitUntil fetched([task = fetch.get()] { return task->done; });
    co_await fetched;
    if (fetch->result != engine::FetchStatus::Succeeded) {
        engine::Log::warning("Remote Config fetch failed, using existing bools");
        // A failed fetch counts as finished too: IsReady says the attempt is over, not that remote
        // values arrived.
        IsReady = true;
        co_return;
    }
    const auto activate = remote.activateAsync();
    const engine::WaitUntil activated([task = activate.get()] { return task->done; });
    co_await activated;
    if (!activate->result.ok) {
        // The activation error ends the fetch: switches stay as they are and the fetch is not finished.
        engine::Log::error("Remote Config activation failed: {0}", activate->result.error);
        co_return;
    }
    for (const auto& key : remoteKeys) {
        // Only the word true, in any letter case, turns a switch on: "TRUE" does, "1" or an empty
        // text does not.
        const bool on = lowerAscii(remote.getValue(key)) == "true";
        for (auto& record : RC_Bools) {
            if (record.Key == key) {
                record.Value = on;
                // Stops at the first match, the same record GetBool finds if a key is listed
                // twice.
                break;
            }
        }
    }
    // Set after the loop, so whoever sees it true on this path reads the new values.
    IsReady = true;
    engine::Log::info("Remote Config fetched and runtime bools updated");
}

bool FbAnalytics::GetBool(const std::string& key, bool defaultValue) const {
    for (const auto& record : RC_Bools) {
        if (record.Key == key) return record.Value;
    }
    return defaultValue;
}

void FbAnalytics::ModeSelectionAnalytics(int mode) {
    engine::Log::info("Analtics sent ModeSelectionAnalytics  | Mode: {0}", mode);
    if (const char* prefix = modePrefix(mode)) send(std::string(prefix) + "_Mode_Selected");
}

void FbAnalytics::levelEvent(const char* operation, const char* suffix, int mode, int lvl) {
    engine::Log::info("Analtics sent {0}  | Mode: {1} | Level: {2}", operation, mode, lvl);
    const char* prefix = modePrefix(mode);
    if (!prefix) return;
    // LevelWinAnalytics(1, 7) gives "Desert_Level_7_Win"; unlike custom events, the name keeps its
    // capitals.
    send(std::string(prefix) + "_Level_" + std::to_string(lvl) + suffix);
}

void FbAnalytics::LevelStartAnalytics(int mode, int lvl) {
    levelEvent("LevelStartAnalytics", "_Start", mode, lvl);
}
void FbAnalytics::LevelWinAnalytics(int mode, int lvl) {
    levelEvent("LevelWinAnalytics", "_Win", mode, lvl);
}
void FbAnalytics::LevelFailAnalytics(int mode, int lvl) {
    levelEvent("LevelFailAnalytics", "_Fail", mode, lvl);
}
void FbAnalytics::OnPausePressed(int mode, int lvl) {
    levelEvent("OnPausePressed", "_Pause", mode, lvl);
}
void FbAnalytics::OnResumePressed(int mode, int lvl) {
    levelEvent("OnResumePressed", "_Resume", mode, lvl);
}
void FbAnalytics::BackToHome(int mode, int lvl) {
    levelEvent("BackToHome", "_BackToHomeFrom_WinFailPanel", mode, lvl);
}
void FbAnalytics::BackToHomeFromPause(int mode, int lvl) {
    levelEvent("BackToHomeFromPause", "_BackToHomeFrom_PausePanel", mode, lvl);
}
void FbAnalytics::LevelRestart(int mode, int lvl) {
    levelEvent("LevelRestart", "_Restart_Clicked", mode, lvl);
}
void FbAnalytics::SkipLevel(int mode, int lvl) {
    levelEvent("SkipLevel", "_SkipLevel_Clicked", mode, lvl);
}

void FbAnalytics::LogCustomEvent(const std::string& eventName) {
    if (eventName.empty()) return;
    std::string name = eventName;
    for (char& c : name) {
        if (c == ' ') c = '_';
    }
    send(lowerAscii(std::move(name)));
}

#pragma once
// The game's remote switches and analytics events. One instance lives for the whole run (kept across
// scene loads); it fetches the remote switches once when it starts and turns their texts into booleans.

#include <string>
#include <vector>

#include "platform/scene/Component.h"
#include "platform/scene/Ref.h"
#include "platform/scene/Routine.h"
#include "services/RC_Bool.h"

class FbAnalytics : public engine::Component {
  public:
    // The live service; empty before the first copy wakes and after its object is gone.
    static engine::Ref<FbAnalytics> Instance;

    // Editor-set: the switch keys to manage, in order.
    std::vector<std::string> remoteKeys;
    // One record per entry of remoteKeys, same order; filled when the component wakes.
    std::vector<RC_Bool> RC_Bools;
    // A fetch attempt has finished.
    bool IsReady = false;

    // Claims Instance and keeps the object for the run; a later copy destroys its object instead.
    void Awake() override;
    // Fetches the remote switches once.
    void Start() override;

    // ---- switches ---------------------------------------------------------------------------------
    // Current value of the first record with exactly this key; the default when none has it.
    bool GetBool(const std::string& key, bool defaultValue = false) const;

    // ---- events: "<Mode>_Mode_Selected", "<Mode>_Level_<lvl><suffix>", custom names ---------------
    void ModeSelectionAnalytics(int mode);
    void LevelStartAnalytics(int mode, int lvl);
    void LevelWinAnalytics(int mode, int lvl);
    void LevelFailAnalytics(int mode, int lvl);
    void OnPausePressed(int mode, int lvl);
    void OnResumePressed(int mode, int lvl);
    void BackToHome(int mode, int lvl);
    void BackToHomeFromPause(int mode, int lvl);
    void LevelRestart(int mode, int lvl);
    void SkipLevel(int mode, int lvl);
    // Blanks become "_", then the whole name is lower-cased; an empty name sends nothing.
    void LogCustomEvent(const std::string& eventName);

  private:
    engine::Routine FetchRemoteConfig();
    void levelEvent(const char* operation, const char* suffix, int mode, int lvl);
};

#pragma once
// The base of a daily reward system: its single-instance rule per instanceId, the time source (the
// device's clock or the outside time service, fetched once per process) and the formatted countdown.
// T is the concrete component.

#include <string>

#include "menu/DailyRewardsEvent.h"
#include "menu/WorldClock.h"
#include "menu/WorldClockBuilder.h"
#include "platform/core/Log.h"
#include "platform/scene/Component.h"
#include "platform/scene/Engine.h"
#include "platform/scene/Routine.h"
#include "platform/scene/Time.h"
#include "platform/time/DateTime.h"
#include "platform/time/DeviceClock.h"
#include "services/AddIds.h"

namespace Mirelo {

template <class T>
class DailyRewardsCore : public engine::Component {
  public:
    // ---- editor-set ------------------------------------------------------------------------------------
    int instanceId = 0;       // selects the stored keys and the single-instance rule
    bool isSingleton = true;  // kept across scene loads, one active instance per instanceId
    std::string worldClockUrl = AddIds::TimeServiceUrl;  // the time service of the deployment settings
    std::string worldClockFMT = "yyyy-MM-dd'T'HH:mmzzz";
    bool useWorldClockApi = true;
    int maxRetries = 3;

    // ---- state -----------------------------------------------------------------------------------------
    WorldClock worldClock;
    std::string errorMessage;
    bool isErrorConnect = false;
    engine::DateTime now;  // the zero date until initialised
    bool isInitialized = false;
    DailyRewardsEvent<bool, std::string> onInitialize;  // once: (error, errorMessage)

    // ---- lifecycle -------------------------------------------------------------------------------------
    // Keeps the object across scene loads and removes a second active instance of this id.
    void Awake() override {
        if (!isSingleton) return;
        engine::dontDestroyOnLoad(gameObject());
        if (GetInstanceCount() >= 2) engine::destroy(gameObject());
    }

    // ---- time ------------------------------------------------------------------------------------------
    // Makes the time known: the device's clock, or the service's fetched time (waiting while another
    // reward system fetches it).
    engine::Routine InitializeDate() {
        if (!useWorldClockApi) {
            now = engine::DeviceClock::now();
            isInitialized = true;
            co_return;
        }
        // A fetch that another reward system started and that went with its scene leaves the state at
        // "not initialised" again, so this one asks in its turn.
        for (;;) {
            if (WorldClockBuilder::currentState == WorldClockBuilder::State::NotInitialized) {
                co_await WorldClockBuilder::InitializeWorldClock(worldClockUrl, maxRetries, worldClockFMT);
            } else if (WorldClockBuilder::currentState == WorldClockBuilder::State::Initializing) {
                co_await engine::NextFrame();
            } else {
                break;
            }
        }
        if (WorldClockBuilder::currentState == WorldClockBuilder::State::Initialized) {
            worldClock = WorldClockBuilder::instance;
            now = WorldClockBuilder::now();
            isInitialized = true;
        } else {
            isErrorConnect = true;
            errorMessage = WorldClockBuilder::errorMessage;
        }
    }

    // The device's local time, or the service's time moved on since it was fetched.
    void RefreshTime() { now = useWorldClockApi ? WorldClockBuilder::now() : engine::DeviceClock::now(); }

    // Once per frame (from the window): the device-clock time advances by the frame's unscaled length; the
    // service's time is read again, so it stays right also while nothing ticks it.
    void TickTime() {
        if (!isInitialized) return;
        if (useWorldClockApi) {
            now = WorldClockBuilder::now();
        } else {
            now = now + engine::TimeSpan::fromSeconds(engine::Time::unscaledDeltaTime());
        }
    }

    // "hh:mm:ss" with the span's hours component (whole days are not shown).
    static std::string GetFormattedTime(engine::TimeSpan span) {
        return engine::format("{0:D2}:{1:D2}:{2:D2}", span.hours(), span.minutes(), span.seconds());
    }

    // ---- instances -------------------------------------------------------------------------------------
    static T* GetInstance(int id) {
        for (T* t : engine::findObjectsOfType<T>()) {
            if (t->instanceId == id) return t;
        }
        return nullptr;
    }
    int GetInstanceCount() const {
        int count = 0;
        for (T* t : engine::findObjectsOfType<T>()) count += t->instanceId == instanceId ? 1 : 0;
        return count;
    }
};

}  // namespace Mirelo

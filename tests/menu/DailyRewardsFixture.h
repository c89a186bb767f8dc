#pragma once
// A small world for the daily rewards: an engine on the virtual clock, a device clock at a fixed time and
// offset (+01:00), a scripted time service, and the seven-day reward list of the menu.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "menu/DailyRewards.h"
#include "menu/WorldClockBuilder.h"
#include "platform/core/Log.h"
#include "platform/net/FakeHttpClient.h"
#include "platform/net/Http.h"
#include "platform/scene/Engine.h"
#include "platform/store/SettingsStore.h"
#include "platform/time/DateTime.h"
#include "platform/time/DeviceClock.h"

namespace daily_test {

inline constexpr const char* kServiceUrl = "https://time.example.com/api/json/utc/now";

inline engine::DateTime utc(int y, int mo, int d, int h, int mi, int s) {
    return *engine::DateTime::fromFields(engine::DateFields{y, mo, d, h, mi, s, 0, {}}, 0);
}

// An answer of the service in its format.
inline std::string answer(const std::string& currentDateTime) {
    return R"({"currentDateTime":")" + currentDateTime +
           R"(","utcOffset":"-05:00:00","dayOfTheWeek":"Friday"})";
}

class DailyRewardsWorld : public ::testing::Test {
  protected:
    DailyRewardsWorld() {
        engine::Log::setConsoleEnabled(false);
        Mirelo::WorldClockBuilder::Reset();
        auto client = std::make_unique<engine::FakeHttpClient>();
        http = client.get();
        e.module<engine::Http>().setClient(std::move(client));
        e.module<engine::Http>().options().timeoutSeconds = 2.0;
    }
    ~DailyRewardsWorld() override { Mirelo::WorldClockBuilder::Reset(); }

    static std::vector<Mirelo::Reward> sevenDays() {
        std::vector<Mirelo::Reward> days;
        for (int coins : {100, 150, 200, 300, 400, 500, 1000}) days.push_back({"Coins", coins, nullptr});
        return days;
    }

    // A reward system on its own object, built like the menu's (not kept across scene loads).
    Mirelo::DailyRewards& makeRewards(bool useService, int instanceId = 0, engine::GameObject* on = nullptr) {
        engine::Engine::BuildScope scope(e);
        engine::GameObject& o = on ? *on : e.createObject("DailyRewards");
        auto& r = o.addComponent<Mirelo::DailyRewards>();
        r.isSingleton = false;
        r.instanceId = instanceId;
        r.useWorldClockApi = useService;
        r.worldClockUrl = kServiceUrl;
        r.rewards = sevenDays();
        return r;
    }

    int gold() { return e.store().getInt("Gold", 0); }

    engine::Engine e{engine::EngineOptions::atFrameTime(0.25)};
    // 2026-12-18 10:13:27 UTC, read at +01:00 on the device.
    std::shared_ptr<engine::ManualClock> clock =
        std::make_shared<engine::ManualClock>(utc(2026, 12, 18, 10, 13, 27), 60);
    engine::ScopedDeviceClock deviceClock{clock};
    engine::FakeHttpClient* http = nullptr;
};

}  // namespace daily_test

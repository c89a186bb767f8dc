#include "platform/sdk/RemoteConfigStandIn.h"

#include "platform/core/Json.h"
#include "platform/core/Log.h"
#include "platform/scene/Engine.h"

namespace engine {

namespace {
const char* statusName(FetchStatus s) {
    switch (s) {
        case FetchStatus::Succeeded:
            return "succeeded";
        case FetchStatus::Failed:
            return "failed";
        case FetchStatus::Cancelled:
            return "cancelled";
    }
    return "?";
}
}  // namespace

RemoteConfigSdk& RemoteConfigSdk::get() {
    return Engine::get().module<RemoteConfigStandIn>();
}

std::shared_ptr<SdkTask<FetchStatus>> RemoteConfigStandIn::fetchAsync(double maxCacheAgeSeconds) {
    auto task = std::make_shared<SdkTask<FetchStatus>>();
    calls_.add("fetch", format("{0}", maxCacheAgeSeconds));
    Log::info("[RemoteConfig] fetch (maximum cache age {0} s)", maxCacheAgeSeconds);
    const FetchStatus status = fetchResult_;
    auto snapshot = server_;
    Engine::get().module<SdkDispatcher>().after(fetchLatency_, [this, task, status, snapshot] {
        if (status == FetchStatus::Succeeded) {
            fetched_ = snapshot;
            hasFetched_ = true;
        }
        Log::info("[RemoteConfig] fetch {0} ({1} values)", statusName(status),
                  status == FetchStatus::Succeeded ? static_cast<int>(snapshot.size()) : 0);
        task->result = status;
        task->done = true;
    });
    return task;
}

std::shared_ptr<SdkTask<ActivateResult>> RemoteConfigStandIn::activateAsync() {
    auto task = std::make_shared<SdkTask<ActivateResult>>();
    calls_.add("activate");
    Log::info("[RemoteConfig] activate");
    const std::string error = activateError_;
    Engine::get().module<SdkDispatcher>().after(activateLatency_, [this, task, error] {
        if (error.empty()) {
            if (hasFetched_) active_ = fetched_;
            task->result = {true, {}};
        } else {
            task->result = {false, error};
        }
        task->done = true;
    });
    return task;
}

std::string RemoteConfigStandIn::getValue(std::string_view key) const {
    auto it = active_.find(key);
    return it == active_.end() ? std::string() : it->second;
}

void RemoteConfigStandIn::setServerValue(std::string key, std::string value) {
    server_[std::move(key)] = std::move(value);
}

bool RemoteConfigStandIn::loadServerFile(const std::string& path) {
    std::string error;
    const std::optional<Json> json = readJsonFile(path, &error);
    if (!json || !json->is_object()) {
        Log::error(
            "[RemoteConfig] the remote-config file is not a JSON object of key to boolean or text "
            "({0}); every fetch will fail",
            json ? path : error);
        fetchResult_ = FetchStatus::Failed;
        return false;
    }
    server_.clear();
    for (auto it = json->begin(); it != json->end(); ++it) {
        if (it->is_boolean()) {
            server_[it.key()] = it->get<bool>() ? "true" : "false";
        } else if (it->is_string()) {
            server_[it.key()] = it->get<std::string>();
        } else {
            Log::warning("[RemoteConfig] {0}: the value of \"{1}\" is neither boolean nor text; ignored",
                         path, it.key());
        }
    }
    Log::info("[RemoteConfig] {0} server values from {1}", static_cast<int>(server_.size()), path);
    return true;
}

}  // namespace engine

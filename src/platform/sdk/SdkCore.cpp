#include "platform/sdk/SdkCore.h"

#include <algorithm>

#include "platform/scene/Engine.h"

namespace engine {

std::string maskSecret(std::string_view value) {
    if (value.empty()) return "(empty)";
    // Four characters or fewer would be shown whole by the line below; "abcdefgh" becomes
    // "****efgh".
    if (value.size() <= 4) return "****";
    return "****" + std::string(value.substr(value.size() - 4));
}

namespace {
std::vector<std::string>& secrets() {
    static std::vector<std::string> list;
    return list;
}
}  // namespace

void addSecret(std::string value) {
    // Very short values would mask ordinary words; real keys and ids are long.
    if (value.size() < 6) return;
    auto& list = secrets();
    if (std::find(list.begin(), list.end(), value) == list.end()) list.push_back(std::move(value));
    // Longest first, so a secret containing another is masked whole.
    std::sort(list.begin(), list.end(),
              [](const std::string& a, const std::string& b) { return a.size() > b.size(); });
}

void clearSecrets() {
    secrets().clear();
}

std::string redactSecrets(std::string_view text) {
    std::string out(text);
    for (const auto& s : secrets()) {
        const std::string masked = maskSecret(s);
        // The search resumes behind the inserted mask, so replaced text is not scanned again and
        // the loop always moves forward.
        for (std::size_t pos = out.find(s); pos != std::string::npos;
             pos = out.find(s, pos + masked.size())) {
            out.replace(pos, s.size(), masked);
        }
    }
    return out;
}

void SdkCallLog::add(std::string name, std::string detail) {
    calls_.push_back({sdkNow(), std::move(name), std::move(detail)});
}

int SdkCallLog::count(std::string_view name) const {
    return static_cast<int>(
        std::count_if(calls_.begin(), calls_.end(), [&](const SdkCall& c) { return c.name == name; }));
}

int SdkCallLog::count(std::string_view name, std::string_view detail) const {
    return static_cast<int>(std::count_if(calls_.begin(), calls_.end(), [&](const SdkCall& c) {
        return c.name == name && c.detail == detail;
    }));
}

const SdkCall* SdkCallLog::last(std::string_view name) const {
    // Searches from the newest call back. The pointer refers into the vector, so a later add() or
    // clear() can invalidate it.
    for (auto it = calls_.rbegin(); it != calls_.rend(); ++it) {
        if (it->name == name) return &*it;
    }
    return nullptr;
}

double sdkNow() {
    Engine* e = Engine::current();
    return e ? e->clock().unscaledTime : 0.0;
}

void SdkDispatcher::after(double seconds, std::function<void()> fn) {
    if (seconds <= 0.0) {
        Engine::get().post(std::move(fn));
        return;
    }
    // The sequence number keeps request order between answers that fall due at the same time.
    pending_.push_back({sdkNow() + seconds, ++seq_, std::move(fn)});
}

void SdkDispatcher::beginFrame() {
    if (pending_.empty()) return;
    const double now = sdkNow();
    // Due answers go to the queue in due-time order (ties in request order); the queue runs them right
    // after this phase, in this frame.
    std::vector<Pending> due;
    for (auto it = pending_.begin(); it != pending_.end();) {
        // The tolerance absorbs rounding: 0.1 + 0.2 is stored slightly above 0.3, yet is still due
        // in a frame at 0.3.
        if (it->due <= now + 1e-9) {
            due.push_back(std::move(*it));
            it = pending_.erase(it);
        } else {
            ++it;
        }
    }
    std::sort(due.begin(), due.end(), [](const Pending& a, const Pending& b) {
        return a.due != b.due ? a.due < b.due : a.seq < b.seq;
    });
    for (auto& p : due) Engine::get().post(std::move(p.fn));
}

}  // namespace engine

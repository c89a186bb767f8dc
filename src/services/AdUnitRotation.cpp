/*
 * Picks the ad unit to try after a failure by finding the failed id in the configured list and
 * stepping one on.
 */
#include "services/AdUnitRotation.h"

#include <algorithm>

std::vector<std::string> AdUnitRotation::configured(std::initializer_list<const std::string*> ids) {
    std::vector<std::string> out;
    for (const std::string* id : ids) {
        if (!id->empty()) out.push_back(*id);
    }
    return out;
}

int AdUnitRotation::positionOf(const std::vector<std::string>& ids, const std::string& id, int fallback) {
    const auto it = std::find(ids.begin(), ids.end(), id);
    return it == ids.end() ? fallback : static_cast<int>(it - ids.begin());
}

std::optional<int> AdUnitRotation::next(const std::vector<std::string>& ids, const std::string& failedId,
                                        int current, AtEnd atEnd) {
    if (ids.empty()) return std::nullopt;
    const int size = static_cast<int>(ids.size());
    // An id that is not in the list counts as a failure of the current unit, so the step starts
    // from there.
    const int following = positionOf(ids, failedId, current) + 1;
    if (atEnd == AtEnd::Stop) return following < size ? std::optional<int>(following) : std::nullopt;
    const int wrapped = following % size;
    // With three ids, failure of the last gives 3 % 3 = 0: index 0 is returned while current is 1
    // or 2, and nothing when current is already 0.
    if (wrapped == 0 && current == 0) return std::nullopt;
    return wrapped;
}

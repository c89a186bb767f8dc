#pragma once
// Which configured ad unit a format tries after one failed: the next in its list. At the end of the list
// a format either stops (banner, interstitial) or wraps to the first (rewarded), as it chooses.

#include <initializer_list>
#include <optional>
#include <string>
#include <vector>

class AdUnitRotation {
  public:
    enum class AtEnd { Stop, Wrap };

    // The configured ids of a format in order, empty ones left out and duplicates kept.
    static std::vector<std::string> configured(std::initializer_list<const std::string*> ids);
    // Position of the first exact match of id, or `fallback` when the id is not in the list.
    static int positionOf(const std::vector<std::string>& ids, const std::string& id, int fallback);
    // The index to try after `failedId` failed while `current` was in use, or nothing when every unit has
    // had its turn: past the last one (Stop), or back at the first one when the first is in use (Wrap,
    // so a single id that fails stops too).
    static std::optional<int> next(const std::vector<std::string>& ids, const std::string& failedId,
                                   int current, AtEnd atEnd);
};

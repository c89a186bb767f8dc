#pragma once
// The outside time service's answer, read from its JSON object by member names. Only currentDateTime is
// used.

#include <optional>
#include <string>
#include <string_view>

namespace Mirelo {

struct WorldClock {
    std::string currentDateTime;
    std::string utcOffset;
    std::string dayOfTheWeek;
    std::string timeZoneName;
    double currentFileTime = 0.0;
    std::string ordinalDate;
    std::string serviceResponse;

    // The record of an answer; nullopt with the reason in *error when it is not a JSON object.
    static std::optional<WorldClock> fromJson(std::string_view text, std::string* error);
};

}  // namespace Mirelo

/*
 * Turns the time service's JSON answer into a WorldClock record, or refuses it with a reason
 * before any field is read.
 */
#include "menu/WorldClock.h"

#include "platform/core/Json.h"

namespace Mirelo {

std::optional<WorldClock> WorldClock::fromJson(std::string_view text, std::string* error) {
    std::string reason;
    const auto json = engine::parseJson(text, &reason);
    if (!json || !json->is_object()) {
        // Tells the two refusals apart: text such as [1] parses but is no object, while broken
        // text carries the parser's own reason.
        if (error) *error = json ? "the answer is not a JSON object" : "the answer is not JSON: " + reason;
        return std::nullopt;
    }
    WorldClock c;
    c.currentDateTime = engine::jsonString(*json, "currentDateTime");
    c.utcOffset = engine::jsonString(*json, "utcOffset");
    c.dayOfTheWeek = engine::jsonString(*json, "dayOfTheWeek");
    c.timeZoneName = engine::jsonString(*json, "timeZoneName");
    c.currentFileTime = engine::jsonNumber(*json, "currentFileTime");
    c.ordinalDate = engine::jsonString(*json, "ordinalDate");
    c.serviceResponse = engine::jsonString(*json, "serviceResponse");
    return c;
}

}  // namespace Mirelo

#pragma once
// JSON for settings files, scripts and saved lists. Parsing reports failures as text instead of throwing;
// the ordered form keeps members in the order they were written or added.

#include <filesystem>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <string_view>

namespace engine {

using Json = nlohmann::json;
using OrderedJson = nlohmann::ordered_json;

// The parsed document, or nullopt with the reason in *error (when given).
std::optional<Json> parseJson(std::string_view text, std::string* error = nullptr);
std::optional<OrderedJson> parseOrderedJson(std::string_view text, std::string* error = nullptr);

// Reads and parses a whole file; on failure *error names the file and the reason.
std::optional<Json> readJsonFile(const std::filesystem::path& path, std::string* error = nullptr);
std::optional<OrderedJson> readOrderedJsonFile(const std::filesystem::path& path,
                                               std::string* error = nullptr);

// One line without spaces, members in their order; text that is not valid UTF-8 is written with
// U+FFFD in place of the bad bytes instead of failing.
std::string dumpCompact(const OrderedJson& value);
std::string dumpCompact(const Json& value);

// A member of a plain record: its text or number, or "" / 0 when the value is not an object, the member
// is missing or holds another kind of value.
std::string jsonString(const Json& object, std::string_view key);
std::string jsonString(const OrderedJson& object, std::string_view key);
double jsonNumber(const Json& object, std::string_view key);
double jsonNumber(const OrderedJson& object, std::string_view key);

}  // namespace engine

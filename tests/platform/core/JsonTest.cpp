/*
 * Checks JSON parsing, compact dumping, file reading and typed member reads. Text goes through
 * parseJson or parseOrderedJson, which return an optional, and the tests then either dump the
 * value and compare bytes or read single members from it. A failure must come back as an empty
 * optional, with a message in the caller's error string when one is passed.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <limits>
#include <optional>
#include <string>
#include <vector>

#include "platform/core/Files.h"
#include "platform/core/Json.h"
#include "platform/core/Log.h"
#include "platform/core/TextFormat.h"
#include "support/TempDir.h"

namespace engine {
namespace {

namespace fs = std::filesystem;

TEST(JsonTest, OrderedJsonKeepsInsertionOrderInCompactOutput) {
    // The keys are out of alphabetical order, so an object type that sorted them would put alpha
    // before zeta and break the byte comparison.
    const std::string text = R"({"zeta":1,"alpha":{"b":true,"a":null},"list":[{"key":"a","value":"1"}]})";
    std::string error;
    const std::optional<OrderedJson> parsed = parseOrderedJson(text, &error);
    ASSERT_TRUE(parsed) << error;
    EXPECT_EQ(dumpCompact(*parsed), text);

    OrderedJson built = OrderedJson::object();
    built["playerPrefs"] = OrderedJson::array({OrderedJson{{"key", "b"}, {"value", "2"}}});
    built["after"] = 1.5;
    EXPECT_EQ(dumpCompact(built), R"({"playerPrefs":[{"key":"b","value":"2"}],"after":1.5})");
}

TEST(JsonTest, InvalidUtf8IsReplacedOnOutput) {
    OrderedJson j = OrderedJson::object();
    // The literal is split because a hex escape swallows following hex digits: without the break,
    // b would join \xff.
    j["name"] = std::string(
        "a\xff"
        "b\xc3");
    // The lone ff byte and the cut-off c3 lead byte each become U+FFFD, written ef bf bd.
    EXPECT_EQ(dumpCompact(j),
              "{\"name\":\"a\xef\xbf\xbd"
              "b\xef\xbf\xbd\"}");
    Json plain = Json::object();
    plain["ok"] = "\xc3\xbc";
    EXPECT_EQ(dumpCompact(plain), "{\"ok\":\"\xc3\xbc\"}");
}

TEST(JsonTest, ParseFailuresAreReportedNotThrown) {
    std::string error;
    EXPECT_EQ(parseJson("{\"a\":", &error), std::nullopt);
    EXPECT_NE(error.find("parse error"), std::string::npos) << error;
    // The error pointer may be null, and empty text counts as a failure.
    EXPECT_EQ(parseOrderedJson("", nullptr), std::nullopt);

    const fs::path missing = fs::temp_directory_path() / "dh-no-such-file.json";
    error.clear();
    EXPECT_EQ(readJsonFile(missing, &error), std::nullopt);
    EXPECT_EQ(error, "cannot read " + missing.string());
}

TEST(JsonTest, PlainRecordMembersReadEmptyWhenMissingOrOfAnotherKind) {
    const Json record =
        *parseJson(R"({"datetime":"2024-05-01T10:00:00","unixtime":1714557600.5,"n":"7","s":3})");
    EXPECT_EQ(jsonString(record, "datetime"), "2024-05-01T10:00:00");
    EXPECT_EQ(jsonNumber(record, "unixtime"), 1714557600.5);
    EXPECT_EQ(jsonString(record, "missing"), "");
    EXPECT_EQ(jsonNumber(record, "missing"), 0.0);
    EXPECT_EQ(jsonNumber(record, "n"), 0.0) << "a number written as text is not a number";
    EXPECT_EQ(jsonString(record, "s"), "");
    // A record that is an array has no named members, so the read gives the empty text.
    EXPECT_EQ(jsonString(Json::array({1, 2}), "datetime"), "");
    const OrderedJson ordered = *parseOrderedJson(R"({"value":"x","count":2})");
    EXPECT_EQ(jsonString(ordered, "value"), "x");
    EXPECT_EQ(jsonNumber(ordered, "count"), 2.0);
}

}  // namespace
}  // namespace engine

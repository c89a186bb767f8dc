/*
 * Checks the helpers that store and read data as text: whole-file reads and atomic writes, JSON
 * parsing and compact output, and conversion between numbers and text. The file tests work inside
 * a temporary folder with console logging off, while the JSON and number tests are plain calls.
 * Failure is expected to come back as a value, such as false, nullopt or an error text, and not as
 * an exception.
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

class FilesTest : public ::testing::Test {
  protected:
    // Some tests cause errors on purpose; this keeps them off the console, and TearDown turns it
    // back on for later tests.
    void SetUp() override { Log::setConsoleEnabled(false); }
    void TearDown() override { Log::setConsoleEnabled(true); }
    // Lists direct entries only. directory_iterator gives no fixed order, so comparing with a list
    // is sound for a single entry, as the tests here do.
    static std::vector<std::string> names(const fs::path& folder) {
        std::vector<std::string> out;
        for (const auto& e : fs::directory_iterator(folder)) out.push_back(e.path().filename().string());
        return out;
    }
    test_support::TempDir tmp{"dh-files"};
    // Must stay below tmp, from which it is initialised.
    fs::path dir = tmp.path();
};

TEST_F(FilesTest, WriteAtomicReplacesTheFileAndLeavesNoTemporary) {
    const fs::path file = dir / "a" / "b" / "prefs.json";
    EXPECT_FALSE(Files::exists(file));
    // A missing file reads as nullopt, while an existing empty one reads as "" further down;
    // callers can tell the two apart.
    EXPECT_EQ(Files::readAll(file), std::nullopt);
    ASSERT_TRUE(Files::createDirectories(file.parent_path()));
    EXPECT_TRUE(Files::createDirectories(file.parent_path())) << "an existing folder is fine";
    EXPECT_FALSE(Files::exists(file.parent_path())) << "a folder is not a file";

    // Longer than what follows, so bytes left over from an overwrite in place would show.
    ASSERT_TRUE(Files::writeAtomic(file, "first, and longer than the second"));
    // The length is given because the text holds a zero byte, at which the constructor would
    // otherwise stop.
    const std::string binary("b\0\xff\n", 4);
    ASSERT_TRUE(Files::writeAtomic(file, binary));
    EXPECT_TRUE(Files::exists(file));
    EXPECT_EQ(Files::readAll(file), binary);
    ASSERT_TRUE(Files::writeAtomic(file, ""));
    EXPECT_EQ(Files::readAll(file), "");
    // A temporary file left behind by one of the three writes would appear in this listing.
    EXPECT_EQ(names(file.parent_path()), std::vector<std::string>{"prefs.json"});
}

TEST_F(FilesTest, WriteAtomicThatCannotReplaceKeepsTheOldAndSaysSo) {
    ASSERT_TRUE(Files::createDirectories(dir / "target"));
    // Puts something in the folder, so the test can show that a failed replace leaves its contents
    // alone.
    ASSERT_TRUE(Files::writeAtomic(dir / "target" / "inside", "kept"));
    LogCapture capture;
    EXPECT_FALSE(Files::writeAtomic(dir / "target", "new bytes"));  // a folder stands at the path
    // The parent folder is missing: writeAtomic fails and does not create it, as the listing below
    // confirms.
    EXPECT_FALSE(Files::writeAtomic(dir / "missing" / "file", "x"));
    EXPECT_EQ(capture.count(LogLevel::Error), 2);
    EXPECT_EQ(Files::readAll(dir / "target" / "inside"), "kept");
    EXPECT_EQ(names(dir), std::vector<std::string>{"target"});
}

TEST_F(FilesTest, DefaultDataDirFollowsTheEnvironment) {
    // Copies the value, since the pointer from getenv may not survive a later setenv. nullopt
    // keeps "not set" apart from "set but empty".
    const auto saved = [](const char* name) -> std::optional<std::string> {
        const char* v = std::getenv(name);
        return v ? std::optional<std::string>(v) : std::nullopt;
    };
    const std::optional<std::string> xdg = saved("XDG_DATA_HOME"), home = saved("HOME");
    ::setenv("XDG_DATA_HOME", "/data/xdg", 1);
    ::setenv("HOME", "/home/player", 1);
    EXPECT_EQ(Files::defaultDataDir(), fs::path("/data/xdg/dinohunt"));
    ::setenv("XDG_DATA_HOME", "", 1);
    // An empty XDG_DATA_HOME counts as not set, so the path is built from HOME.
    EXPECT_EQ(Files::defaultDataDir(), fs::path("/home/player/.local/share/dinohunt"));
    ::unsetenv("XDG_DATA_HOME");
    ::unsetenv("HOME");
    // With neither variable the result is a relative path, which depends on the working directory.
    EXPECT_EQ(Files::defaultDataDir(), fs::path("dinohunt-data"));
    // Both variables are unset by now, so one that was not set at the start needs nothing more.
    if (xdg) ::setenv("XDG_DATA_HOME", xdg->c_str(), 1);
    if (home) ::setenv("HOME", home->c_str(), 1);
}

TEST(JsonTest, OrderedJsonKeepsInsertionOrderInCompactOutput) {
    // The keys are deliberately out of alphabetical order, "zeta" before "alpha" and "b" before
    // "a", so sorting them would break the comparison.
    const std::string text = R"({"zeta":1,"alpha":{"b":true,"a":null},"list":[{"key":"a","value":"1"}]})";
    std::string error;
    const std::optional<OrderedJson> parsed = parseOrderedJson(text, &error);
    // Stops the test here on failure, because the next line dereferences the result.
    ASSERT_TRUE(parsed) << error;
    EXPECT_EQ(dumpCompact(*parsed), text);

    OrderedJson built = OrderedJson::object();
    built["playerPrefs"] = OrderedJson::array({OrderedJson{{"key", "b"}, {"value", "2"}}});
    built["after"] = 1.5;
    EXPECT_EQ(dumpCompact(built), R"({"playerPrefs":[{"key":"b","value":"2"}],"after":1.5})");
}

TEST(JsonTest, InvalidUtf8IsReplacedOnOutput) {
    OrderedJson j = OrderedJson::object();
    // Split into two literals because "b" is a hex digit and would be taken into the \xff escape.
    // \xff can never occur in UTF-8 and the final \xc3 lacks its second byte; each becomes the
    // replacement character, bytes ef bf bd.
    j["name"] = std::string(
        "a\xff"
        "b\xc3");
    EXPECT_EQ(dumpCompact(j),
              "{\"name\":\"a\xef\xbf\xbd"
              "b\xef\xbf\xbd\"}");
    Json plain = Json::object();
    // A complete two-byte character, which passes through neither replaced nor escaped.
    plain["ok"] = "\xc3\xbc";
    EXPECT_EQ(dumpCompact(plain), "{\"ok\":\"\xc3\xbc\"}");
}

TEST(JsonTest, ParseFailuresAreReportedNotThrown) {
    std::string error;
    EXPECT_EQ(parseJson("{\"a\":", &error), std::nullopt);
    EXPECT_NE(error.find("parse error"), std::string::npos) << error;
    // The error pointer may be null, and empty text is a failure rather than an empty value.
    EXPECT_EQ(parseOrderedJson("", nullptr), std::nullopt);

    const fs::path missing = fs::temp_directory_path() / "dh-no-such-file.json";
    // Drops the parser's message, so the next check sees only what readJsonFile wrote.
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
    // A record that is not an object at all also reads as empty.
    EXPECT_EQ(jsonString(Json::array({1, 2}), "datetime"), "");
    // The same two readers accept the ordered kind of JSON.
    const OrderedJson ordered = *parseOrderedJson(R"({"value":"x","count":2})");
    EXPECT_EQ(jsonString(ordered, "value"), "x");
    EXPECT_EQ(jsonNumber(ordered, "count"), 2.0);
}

struct TextCase {
    std::string got;
    std::string want;
};

TEST(TextFormatTest, NumberTexts) {
    const float nan = std::numeric_limits<float>::quiet_NaN();
    const float inf = std::numeric_limits<float>::infinity();
    // Floats keep seven significant digits: 1234567 prints in full, while 12345678 is rounded and
    // moves to exponent form. formatFixed sends exact ties away from zero, so 2.5 gives 3 and -2.5
    // gives -3. formatDecimalCulture changes the decimal sign only and adds no grouping, so 2000
    // stays "2000".
    const std::vector<TextCase> cases = {
        {formatFloat(25.05f), "25.05"},
        {formatFloat(1.0f), "1"},
        {formatFloat(0.1f), "0.1"},
        {formatFloat(-0.0f), "0"},
        {formatFloat(1234567.0f), "1234567"},
        {formatFloat(12345678.0f), "1.234568E+07"},
        {formatFloat(0.0001f), "0.0001"},
        {formatFloat(0.00001f), "1E-05"},
        {formatFloat(1.0f / 3.0f), "0.3333333"},
        {formatFloat(nan), "NaN"},
        {formatFloat(-inf), "-Infinity"},
        {formatFixed(2.5, 0), "3"},
        {formatFixed(-2.5, 0), "-3"},
        {formatFixed(9.995, 2), "9.99"},  // 9.995 is stored as 9.99499999...
        {formatFixed(0.125, 2), "0.13"},
        {formatFixed(99.5, 0), "100"},
        {formatFixed(1.0, 4), "1.0000"},
        {formatFixed(-0.0001, 2), "0.00"},
        {formatGrouped(1234567.891, 2), "1,234,567.89"},
        {formatGrouped(-999.0, 0), "-999"},
        {formatGrouped(-0.001, 2), "0.00"},
        {formatDecimalCulture(149.9, '.'), "149.9"},
        {formatDecimalCulture(149.9, ','), "149,9"},
        {formatDecimalCulture(2000.0, ','), "2000"},
        {formatDecimalCulture(0.99, ','), "0,99"},
        {formatDecimalCulture(1e20, '.'), "100000000000000000000"},
    };
    for (const auto& c : cases) EXPECT_EQ(c.got, c.want);
}

TEST(TextFormatTest, ParsingTakesTheWholeTextOnly) {
    EXPECT_EQ(parseFloat("1.5"), 1.5f);
    EXPECT_EQ(parseFloat(" 2 "), 2.0f);
    EXPECT_EQ(parseFloat("+3.25"), 3.25f);
    EXPECT_EQ(parseFloat("-1e3"), -1000.0f);
    // The shortened text still leads back to the same float.
    EXPECT_EQ(parseFloat(formatFloat(0.1f)), 0.1f);
    // "+-1" shows that accepting a leading plus does not let a second sign through, and "1e999"
    // that overflow is refused instead of turning into infinity.
    for (const char* bad : {"", " ", "abc", "1,5", "1.5x", "+-1", "--1", "1e999"}) {
        EXPECT_EQ(parseFloat(bad), std::nullopt) << bad;
    }
    EXPECT_EQ(parseInt("42"), 42);
    EXPECT_EQ(parseInt("-7"), -7);
    EXPECT_EQ(parseInt("+8"), 8);
    // 99999999999 does not fit a 32-bit int and is refused, not wrapped or clamped.
    for (const char* bad : {"", "4.2", "abc", "12a", "99999999999", "0x10"}) {
        EXPECT_EQ(parseInt(bad), std::nullopt) << bad;
    }
}

}  // namespace
}  // namespace engine

/*
 * Exercises JsonPlayerPrefs, a list of key and value texts that is loaded from a file by its
 * constructor and written back by Save. Numbers are kept as text, so the tests cover both the file
 * format and the conversions done by GetInt and GetFloat. Each test works in its own temporary
 * folder, either letting Save create the file or writing raw JSON first and then constructing the
 * object on it.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <limits>
#include <sstream>
#include <stdexcept>
#include <string>
#include <utility>

#include "foundation/JsonPlayerPrefs.h"
#include "platform/core/Log.h"
#include "support/TempDir.h"

namespace fs = std::filesystem;

namespace {

class JsonPlayerPrefsTest : public ::testing::Test {
  protected:
    std::string path(const char* name = "prefs.json") const { return (dir / name).string(); }

    // The folder is created first because an ofstream does not create missing directories. Binary
    // mode keeps the bytes as given, and the temporary stream closes at the end of its statement,
    // so the text is on disk before a test opens the file.
    void write(const std::string& file, const std::string& text) const {
        fs::create_directories(fs::path(file).parent_path());
        std::ofstream(file, std::ios::binary) << text;
    }
    static std::string read(const std::string& file) {
        std::ifstream in(file, std::ios::binary);
        std::stringstream s;
        s << in.rdbuf();
        return s.str();
    }

    // The order of these two members matters: dir is initialised from tmp.path(), and members are
    // initialised in the order of their declaration.
    test_support::TempDir tmp{"dh-jsonprefs"};
    fs::path dir = tmp.path();
};

}  // namespace

TEST_F(JsonPlayerPrefsTest, SaveWritesOneCompactLineIntoANewFolderAndReadsBack) {
    const std::string file = (dir / "nested" / "prefs.json").string();
    JsonPlayerPrefs prefs(file);
    EXPECT_TRUE(prefs.playerPrefs.empty()) << "no file yet";
    prefs.SetInt("a", 1);
    ASSERT_TRUE(prefs.Save());
    // The integer 1 is written as the quoted text "1", and the line ends with a newline.
    EXPECT_EQ(read(file), "{\"playerPrefs\":[{\"key\":\"a\",\"value\":\"1\"}]}\n");

    prefs.SetFloat("volume", 0.1f);
    prefs.SetString("name", "Rex \"the\" hunter");
    ASSERT_TRUE(prefs.Save());
    EXPECT_EQ(std::distance(fs::directory_iterator(dir / "nested"), fs::directory_iterator{}), 1)
        << "the file is replaced whole, nothing left beside it";

    JsonPlayerPrefs again(file);
    EXPECT_EQ(again.GetInt("a"), 1);
    EXPECT_EQ(again.GetFloat("volume"), 0.1f);
    EXPECT_EQ(again.GetString("name"), "Rex \"the\" hunter");
}

TEST_F(JsonPlayerPrefsTest, NumbersParseOrFallBackToTheDefault) {
    JsonPlayerPrefs prefs(path());
    struct Case {
        const char* text;
        int asInt;
        float asFloat;
    };
    // The two conversions accept different texts. "1.5" is no integer, so GetInt falls back to -1
    // while GetFloat gives 1.5. "99999999999" exceeds the int range but is a valid float, and
    // "(2)" reads as -2 for floats only. Blanks around a number are accepted, but a trailing
    // letter as in "1.5x" makes both fall back.
    const Case cases[] = {
        {"12", 12, 12.0f},        {" 7 ", 7, 7.0f},   {"-3", -3, -3.0f},          {"+4", 4, 4.0f},
        {"abc", -1, -1.0f},       {"", -1, -1.0f},    {"1.5", -1, 1.5f},          {"-2e3", -1, -2000.0f},
        {"1,234.5", -1, 1234.5f}, {"(2)", -1, -2.0f}, {"99999999999", -1, 1e11f}, {"1.5x", -1, -1.0f},
    };
    for (const Case& c : cases) {
        prefs.SetString("k", c.text);
        EXPECT_EQ(prefs.GetInt("k", -1), c.asInt) << '"' << c.text << '"';
        EXPECT_EQ(prefs.GetFloat("k", -1.0f), c.asFloat) << '"' << c.text << '"';
    }
    EXPECT_EQ(prefs.GetInt("missing", 5), 5);
    EXPECT_EQ(prefs.GetString("missing", "none"), "none");
}

TEST_F(JsonPlayerPrefsTest, DecimalsBeyondTheFloatRangeReadAsZeroOrInfinityByTheirValue) {
    JsonPlayerPrefs prefs(path());
    const float inf = std::numeric_limits<float>::infinity();
    const std::string tinyWithoutExponent = "0." + std::string(60, '0') + "1";           // 1e-61
    // The digits alone are worth 1e500, and the exponent of -100 brings that to 1e400. The sign of
    // the exponent therefore does not tell whether a number is too large or too small; the digits
    // have to be counted as well.
    const std::string hugeWithNegativeExponent = "1" + std::string(500, '0') + "e-100";  // 1e400
    const std::pair<std::string, float> cases[] = {
        {tinyWithoutExponent, 0.0f},
        {"-" + tinyWithoutExponent, -0.0f},
        {hugeWithNegativeExponent, inf},
        {"-" + hugeWithNegativeExponent, -inf},
        {"1e39", inf},
        {"1e-50", 0.0f},
        {"1e-400", 0.0f},
        {"1e400", inf},
        {"1e99999", inf},
        {"3.4028236e38", inf},
        {"1e-45", 1e-45f},
    };
    for (const auto& [text, expected] : cases) {
        prefs.SetString("k", text);
        // The default of 7 equals none of the expected results, so a text wrongly treated as
        // unparsable shows up.
        const float got = prefs.GetFloat("k", 7.0f);
        EXPECT_EQ(got, expected) << text.substr(0, 24);
        // -0.0f and 0.0f compare equal, so the sign needs a check of its own.
        EXPECT_EQ(std::signbit(got), std::signbit(expected)) << text.substr(0, 24);
    }
}

TEST_F(JsonPlayerPrefsTest, FloatsRoundTripExactly) {
    JsonPlayerPrefs prefs(path());
    // Equality is exact here, so SetFloat must write enough digits to identify the float; for some
    // values that takes nine significant ones.
    for (float f : {0.1f, 1.0f / 3.0f, 1e-7f, 3.4028235e38f, -0.0f, 25.05f}) {
        prefs.SetFloat("f", f);
        EXPECT_EQ(prefs.GetFloat("f"), f) << prefs.GetString("f");
    }
}

TEST_F(JsonPlayerPrefsTest, SetReplacesTheFirstMatchAndDeleteRemovesEveryDuplicate) {
    write(path(),
          R"({"playerPrefs":[{"key":"a","value":"1"},{"key":"b","value":"2"},{"key":"a","value":"3"}]})");
    JsonPlayerPrefs prefs(path());
    EXPECT_EQ(prefs.GetString("a"), "1") << "the first entry wins";

    prefs.SetString("a", "9");
    prefs.SetString("c", "4");
    ASSERT_EQ(prefs.playerPrefs.size(), 4u);
    EXPECT_EQ(prefs.playerPrefs[0].value, "9");
    EXPECT_EQ(prefs.playerPrefs[2].value, "3");
    EXPECT_EQ(prefs.playerPrefs[3].key, "c") << "a new key goes to the end";

    // Before this call the list is a=9, b=2, a=3, c=4. Removing both entries for "a" leaves b and
    // c, hence the size of 2.
    prefs.DeleteKey("a");
    EXPECT_FALSE(prefs.HasKey("a"));
    EXPECT_EQ(prefs.playerPrefs.size(), 2u);
    prefs.DeleteAll();
    EXPECT_TRUE(prefs.playerPrefs.empty());
}

TEST_F(JsonPlayerPrefsTest, AFileWithoutTheListReadsEmptyAndABrokenOneIsReported) {
    for (const char* text : {"{}", R"({"playerPrefs":null})", R"({"other":1})"}) {
        write(path(), text);
        EXPECT_TRUE(JsonPlayerPrefs(path()).playerPrefs.empty()) << text;
    }
    // These four are a text cut off in the list, an array as the root, a number in place of the
    // list and a number as a key. Unlike an absent or null list, they make the constructor throw.
    for (const char* text :
         {"{\"playerPrefs\":[", "[]", R"({"playerPrefs":5})", R"({"playerPrefs":[{"key":1}]})"}) {
        write(path(), text);
        EXPECT_THROW(JsonPlayerPrefs{path()}, std::runtime_error) << text;
    }
}

// The composite formatter: "{0}", "{1:D2}", "{0,5:F2}" over fmt, for log lines and interface texts alike.

#include "platform/core/CompositeFormat.h"

#include <fmt/format.h>

#include <algorithm>
#include <cstdint>
#include <memory>
#include <mutex>
#include <unordered_map>
#include <variant>

#include "platform/core/Log.h"
#include "platform/core/StringMap.h"
#include "platform/core/TextFormat.h"

namespace engine {

namespace {

// ---- composite format strings ---------------------------------------------------------------------

struct Item {
    int index = 0;
    int alignment = 0;  // > 0 pads on the left, < 0 on the right
    std::string spec;   // what follows ':' (may be empty)
};

// A parsed composite: literal runs and format items in order; an error text when it does not parse.
struct Composite {
    std::vector<std::variant<std::string, Item>> parts;
    // When this is set, parts is empty; formatComposite tests it before using parts.
    std::string error;
};

// Walks the text once. A doubled brace becomes one literal brace, and any other '{' opens an item
// of index, optional alignment and optional spec. "HP {0,5:D2}!" yields the literal "HP ", an item
// with index 0, alignment 5 and spec "D2", then the literal "!".
Composite parseComposite(std::string_view s) {
    Composite c;
    std::string literal;
    const auto fail = [&c](std::string why) {
        // Drops the parts read so far, so a half-parsed text is not printed in pieces.
        c.parts.clear();
        c.error = std::move(why);
        return c;
    };
    std::size_t i = 0;
    while (i < s.size()) {
        const char ch = s[i];
        if (ch == '}') {
            if (i + 1 < s.size() && s[i + 1] == '}') {
                literal += '}';
                i += 2;
                continue;
            }
            // Items consume their own closing brace further down, so a single one met here closes
            // nothing.
            return fail(fmt::format("a lone '}}' at offset {}", i));
        }
        if (ch != '{') {
            literal += ch;
            ++i;
            continue;
        }
        if (i + 1 < s.size() && s[i + 1] == '{') {
            literal += '{';
            i += 2;
            continue;
        }
        const std::size_t start = i++;
        Item item;
        std::size_t digits = 0;
        while (i < s.size() && std::isdigit(static_cast<unsigned char>(s[i]))) {
            // Tested before each digit is added, so the index cannot pass 1000009 and the
            // multiplication cannot overflow an int. The alignment below is bounded the same way.
            if (item.index > 100000) return fail("an index out of range");
            item.index = item.index * 10 + (s[i] - '0');
            ++i;
            ++digits;
        }
        // "{}" and "{name}" both end here, since arguments are chosen by number only.
        if (digits == 0) return fail(fmt::format("a format item without an index at offset {}", start));
        while (i < s.size() && s[i] == ' ') ++i;
        if (i < s.size() && s[i] == ',') {
            ++i;
            while (i < s.size() && s[i] == ' ') ++i;
            bool negative = false;
            if (i < s.size() && s[i] == '-') {
                negative = true;
                ++i;
            }
            int width = 0;
            std::size_t widthDigits = 0;
            while (i < s.size() && std::isdigit(static_cast<unsigned char>(s[i]))) {
                if (width > 10000) return fail("an alignment out of range");
                width = width * 10 + (s[i] - '0');
                ++i;
                ++widthDigits;
            }
            if (widthDigits == 0) return fail(fmt::format("an alignment without digits at offset {}", start));
            // "{0,-8}" stores -8: the sign carries the side and the size carries the width.
            item.alignment = negative ? -width : width;
            while (i < s.size() && s[i] == ' ') ++i;
        }
        if (i < s.size() && s[i] == ':') {
            // The spec runs up to the next brace of either kind, so it cannot contain one, not
            // even doubled. An opening brace in it fails the check below.
            ++i;
            while (i < s.size() && s[i] != '}' && s[i] != '{') item.spec += s[i++];
        }
        // Catches both a text that ends early, "{0", and stray characters after the index, "{0
        // x}".
        if (i >= s.size() || s[i] != '}') {
            return fail(fmt::format("an unclosed format item at offset {}", start));
        }
        ++i;
        if (!literal.empty()) c.parts.emplace_back(std::move(literal));
        // A moved-from string has an unspecified value, so it is cleared before the next literal
        // run.
        literal.clear();
        c.parts.emplace_back(std::move(item));
    }
    if (!literal.empty()) c.parts.emplace_back(std::move(literal));
    return c;
}

// Game texts repeat, so parsed composites are kept; the map is emptied when it grows past a few hundred
// entries (texts built at run time would otherwise make it grow without end).
std::shared_ptr<const Composite> parsedComposite(std::string_view text) {
    static std::mutex mutex;
    // The map is allocated once and not freed, so it is still there for calls made while the
    // program exits.
    static auto* cache = new StringMap<std::shared_ptr<const Composite>>();
    {
        std::lock_guard lock(mutex);
        if (auto it = cache->find(text); it != cache->end()) return it->second;
    }
    // Parsed outside the lock, so two threads may parse the same new text. The emplace then keeps
    // the first entry, and each thread returns its own equal result. Texts that fail to parse are
    // cached too, with their error.
    auto parsed = std::make_shared<const Composite>(parseComposite(text));
    std::lock_guard lock(mutex);
    // Composites still in use elsewhere survive this, because their users hold shared pointers.
    if (cache->size() >= 512) cache->clear();
    cache->emplace(std::string(text), parsed);
    return parsed;
}

// A format such as "D2": its letter and its precision (-1 when no digits follow).
struct Spec {
    char letter = 'G';
    int precision = -1;
};

// "D2" gives letter D and precision 2, "F" gives F and -1, and an empty text gives the general
// format. A text that does not start with a letter, such as "0.00", gives nullopt.
std::optional<Spec> parseSpec(std::string_view text) {
    Spec spec;
    if (text.empty()) return spec;
    if (!std::isalpha(static_cast<unsigned char>(text[0]))) return std::nullopt;
    spec.letter = text[0];
    if (text.size() > 1) {
        const std::optional<int> digits = parseInt(text.substr(1));
        // A plus or a space right after the letter is refused whatever parseInt makes of it, and
        // the precision is held to 0 to 99, which bounds the padding later.
        if (!digits || *digits < 0 || *digits > 99 || text[1] == '+' || text[1] == ' ') return std::nullopt;
        spec.precision = *digits;
    }
    return spec;
}

// Thrown by the helpers below and caught in formatComposite, which puts the reason into its
// warning.
struct BadFormat {
    std::string why;
};

template <class Int>
std::string formatInteger(Int v, const Spec& spec) {
    using Unsigned = std::make_unsigned_t<Int>;
    const bool negative = v < 0;
    // Negating in the unsigned type also works for the lowest value: a 32-bit -2147483648 gives
    // 2147483648, which the signed type cannot hold.
    const Unsigned magnitude = negative ? Unsigned(0) - static_cast<Unsigned>(v) : static_cast<Unsigned>(v);
    switch (spec.letter) {
        case 'G':
        case 'g':
            return fmt::format("{}", v);
        case 'D':
        case 'd': {
            std::string digits = fmt::format("{}", magnitude);
            // The precision is a minimum digit count without the sign, so D4 turns -42 into
            // "-0042". The cast keeps the comparison signed; compared as unsigned, the default -1
            // would count as a huge width.
            if (spec.precision > static_cast<int>(digits.size())) {
                digits.insert(0, static_cast<std::size_t>(spec.precision) - digits.size(), '0');
            }
            return negative ? "-" + digits : digits;
        }
        case 'X':
        case 'x': {
            // Negative numbers print their two's complement, as the game's original texts did.
            std::string digits = spec.letter == 'X' ? fmt::format("{:X}", static_cast<Unsigned>(v))
                                                    : fmt::format("{:x}", static_cast<Unsigned>(v));
            // X4 turns 255 into "00FF", while a 32-bit -1 already has eight digits and is not
            // padded.
            if (spec.precision > static_cast<int>(digits.size())) {
                digits.insert(0, static_cast<std::size_t>(spec.precision) - digits.size(), '0');
            }
            return digits;
        }
        case 'F':
        case 'f':
        case 'N':
        case 'n': {
            // An integer has no fraction to round, so the decimals are plain zeros: F2 turns -5
            // into "-5.00" and F0 gives "-5". The minus is added last so that grouping sees digits
            // only.
            const int decimals = spec.precision < 0 ? 2 : spec.precision;
            std::string whole = fmt::format("{}", magnitude);
            if (spec.letter == 'N' || spec.letter == 'n') whole = groupThousands(whole);
            if (decimals > 0) {
                whole += '.';
                whole.append(static_cast<std::size_t>(decimals), '0');
            }
            if (negative) whole.insert(whole.begin(), '-');
            return whole;
        }
        default:
            throw BadFormat{fmt::format("the format \"{}\" does not apply to an integer", spec.letter)};
    }
}

template <class Float>
std::string formatFloating(Float v, const Spec& spec) {
    switch (spec.letter) {
        case 'G':
        case 'g':
            if (spec.precision < 0) {
                // A float is passed on as a float. Widened to double, 0.1f becomes
                // 0.10000000149011612, and reproducing that value would print the extra digits.
                if constexpr (std::is_same_v<Float, float>)
                    return formatRoundTrip(v);
                else
                    return formatRoundTrip(static_cast<double>(v));
            }
            // Only a written zero, as in "G0", becomes 15; a missing precision has already
            // returned above.
            return formatGeneral(static_cast<double>(v), spec.precision == 0 ? 15 : spec.precision);
        case 'F':
        case 'f':
            return formatFixed(static_cast<double>(v), spec.precision < 0 ? 2 : spec.precision);
        case 'N':
        case 'n':
            return formatGrouped(static_cast<double>(v), spec.precision < 0 ? 2 : spec.precision);
        default:
            throw BadFormat{
                fmt::format("the format \"{}\" does not apply to a number with decimals", spec.letter)};
    }
}

// Text of one argument under its format. Texts and other types ignore the format, as the game's
// original did for values that are not numbers.
std::string formatOne(const fmt::basic_format_arg<fmt::format_context>& arg, const std::string& specText) {
    // A spec that does not parse is not an error yet. Only the number branches below throw for it,
    // so "{0:hh}" still prints a text argument.
    const std::optional<Spec> spec = parseSpec(specText);
    return fmt::visit_format_arg(
        [&](auto v) -> std::string {
            using T = decltype(v);
            // bool and char are integral types in C++, so they must be tested before the integer
            // branch, or they would print as numbers.
            if constexpr (std::is_same_v<T, bool>) {
                return v ? "True" : "False";
            } else if constexpr (std::is_same_v<T, char>) {
                return std::string(1, v);
            } else if constexpr (std::is_integral_v<T>) {
                if (!spec) throw BadFormat{fmt::format("the format \"{}\" is not understood", specText)};
                return formatInteger(v, *spec);
            } else if constexpr (std::is_floating_point_v<T>) {
                if (!spec) throw BadFormat{fmt::format("the format \"{}\" is not understood", specText)};
                return formatFloating(v, *spec);
            } else if constexpr (std::is_same_v<T, const char*>) {
                // A null C string prints as nothing; building a std::string from it would be
                // undefined.
                return v ? std::string(v) : std::string();
            } else if constexpr (std::is_same_v<T, fmt::string_view>) {
                return std::string(v.data(), v.size());
            } else if constexpr (std::is_same_v<T, fmt::monostate>) {
                throw BadFormat{"an empty argument"};
            } else {
                // Pointers, 128-bit integers and types with their own formatter: their plain fmt text.
                const fmt::basic_format_arg<fmt::format_context> single[] = {arg};
                // The argument is wrapped in a list of one so that fmt can print it. The
                // format_args only refers to that array, which therefore has to live until this
                // call returns.
                return fmt::vformat("{}", fmt::format_args(single, 1));
            }
        },
        arg);
}

// Counts every byte that is not a UTF-8 continuation byte (binary 10xxxxxx), so "é", stored as C3
// A9, counts once. Combining marks count separately.
std::size_t codePoints(std::string_view s) {
    return static_cast<std::size_t>(std::count_if(
        s.begin(), s.end(), [](char c) { return (static_cast<unsigned char>(c) & 0xC0) != 0x80; }));
}

}  // namespace

// ---- formatting --------------------------------------------------------------------------------------

namespace detail {

// Parses or fetches the composite, then appends literals and formatted arguments in order. Any
// failure drops the partial result and returns the composite text itself, so a bad format shows up
// as its raw text and not as an exception.
std::string formatComposite(std::string_view composite, fmt::format_args args, int count) noexcept {
    try {
        // Holding the shared pointer keeps the parts alive if another thread empties the cache
        // during the loop.
        const std::shared_ptr<const Composite> parsed = parsedComposite(composite);
        if (!parsed->error.empty()) throw BadFormat{parsed->error};
        std::string out;
        out.reserve(composite.size() + 16);
        for (const auto& part : parsed->parts) {
            if (const auto* literal = std::get_if<std::string>(&part)) {
                out += *literal;
                continue;
            }
            const Item& item = std::get<Item>(part);
            // The parser accepts digits only, so the index is not negative and the upper bound is
            // enough. "{2}" with two arguments fails here.
            if (item.index >= count) {
                throw BadFormat{fmt::format("{{{}}} has no argument ({} given)", item.index, count)};
            }
            std::string text = formatOne(args.get(item.index), item.spec);
            const std::size_t width =
                static_cast<std::size_t>(item.alignment < 0 ? -item.alignment : item.alignment);
            // Measured in code points, since bytes would leave accented text short of its column.
            // "42" gets three spaces in front for alignment 5 and three behind for -5; a longer
            // text is not cut.
            const std::size_t length = codePoints(text);
            if (length < width) {
                const std::string pad(width - length, ' ');
                text = item.alignment > 0 ? pad + text : text + pad;
            }
            out += text;
        }
        return out;
    } catch (const BadFormat& bad) {
        // Building or writing the warning can throw as well. An exception leaving this noexcept
        // function would end the program, so it is swallowed and the warning is lost.
        try {
            Log::write(LogLevel::Warning,
                       fmt::format("Log: bad format string \"{}\": {}", composite, bad.why));
        } catch (...) {
        }
    } catch (const std::exception& e) {
        try {
            Log::write(LogLevel::Warning,
                       fmt::format("Log: format string \"{}\" failed: {}", composite, e.what()));
        } catch (...) {
        }
    } catch (...) {
    }
    // Reached only after a failure. Even this copy can run out of memory, and then an empty string
    // is returned.
    try {
        return std::string(composite);
    } catch (...) {
        return {};
    }
}

}  // namespace detail

}  // namespace engine

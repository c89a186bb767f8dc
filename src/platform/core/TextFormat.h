#pragma once
// Number text that does not depend on the process locale: the settings files, the stored strings and the
// on-screen numbers read and print the same on every machine.

#include <optional>
#include <string>
#include <string_view>

namespace engine {

// formatting

// The shortest text of at most 7 significant digits that names the value: "25.05", "1", "0.1",
// "1.234568E+08" for large values; "NaN", "Infinity", "-Infinity".
std::string formatFloat(float value);

// Fixed decimals, as "F0".."F4" print: formatFixed(2.5, 2) is "2.50". Rounds to nearest on the exact
// binary value; a result that rounds to zero prints without a minus sign.
std::string formatFixed(double value, int decimals);

// Fixed decimals with thousands grouped by ',': formatGrouped(1234.5, 2) is "1,234.50" ("N2").
std::string formatGrouped(double value, int decimals);

// The shortest text that reads back as the same value ("0.1", "1", "1E+16"), the plain "{0}" of a number.
std::string formatRoundTrip(float value);
std::string formatRoundTrip(double value);

// At most `significantDigits` significant digits, trailing zeros dropped, exponent for very large or
// small values ("G" with a precision).
std::string formatGeneral(double value, int significantDigits);

// A price or amount in a culture's decimal form: ("149.9", '.') or ("149,9", ','). No grouping.
std::string formatDecimalCulture(double value, char decimalSeparator);

// "1234567" -> "1,234,567"; the text is a run of decimal digits without sign.
std::string groupThousands(std::string_view digits);

// parsing (whole text, blanks around allowed, an optional leading '+')

std::optional<float> parseFloat(std::string_view text);
std::optional<double> parseDouble(std::string_view text);
std::optional<int> parseInt(std::string_view text);

}  // namespace engine

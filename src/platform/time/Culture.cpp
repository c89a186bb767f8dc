/*
 * Keeps one process-wide pointer to the culture in use and turns times and floats into text with a
 * culture's pattern and separator. Both cultures are function-local statics, so pointers and
 * references to them stay valid while the game runs. Reading goes the other way in two steps: the
 * pattern yields bare fields, then the device clock makes them a time.
 */
#include "platform/time/Culture.h"

#include <algorithm>
#include <utility>

#include "platform/core/TextFormat.h"
#include "platform/time/DeviceClock.h"

namespace engine {

namespace {
const Culture*& currentCulture() {
    static const Culture* culture = &Culture::invariant();
    return culture;
}
}  // namespace

Culture::Culture(std::string name, char decimalSeparator, std::string generalPattern)
    : name_(std::move(name)),
      decimalSeparator_(decimalSeparator),
      generalPattern_(std::move(generalPattern)) {}

const Culture& Culture::invariant() {
    static const Culture c("invariant", '.', "MM/dd/yyyy HH:mm:ss");
    return c;
}

const Culture& Culture::commaDecimal() {
    static const Culture c("de-DE", ',', "dd.MM.yyyy HH:mm:ss");
    return c;
}

const Culture* Culture::find(std::string_view name) {
    if (name.empty() || name == invariant().name()) return &invariant();
    if (name == commaDecimal().name()) return &commaDecimal();
    return nullptr;
}

const Culture& Culture::current() {
    return *currentCulture();
}

// Keeps the address, not a copy, so the culture must outlive its use as the current one.
void Culture::setCurrent(const Culture& culture) {
    currentCulture() = &culture;
}

std::string Culture::formatGeneral(const DateTime& time) const {
    return time.format(generalPattern_);
}

std::optional<DateTime> Culture::parseGeneral(std::string_view text) const {
    const auto fields = DateTime::parseFields(text, generalPattern_);
    if (!fields) return std::nullopt;
    return DeviceClock::fromLocalFields(*fields);
}

std::string Culture::formatNumber(float value) const {
    std::string text = formatFloat(value);
    std::replace(text.begin(), text.end(), '.', decimalSeparator_);
    return text;
}

ScopedCulture::ScopedCulture(const Culture& culture) : previous_(&Culture::current()) {
    Culture::setCurrent(culture);
}

// Nested scopes must end in reverse order, or an older culture comes back too early.
ScopedCulture::~ScopedCulture() {
    Culture::setCurrent(*previous_);
}

}  // namespace engine

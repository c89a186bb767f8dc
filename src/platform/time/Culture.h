#pragma once
// The device's culture as far as the game shows it: the general date-time text (short date and long
// time, to the second) and the decimal separator. Two cultures exist: the invariant one
// ("MM/dd/yyyy HH:mm:ss", '.') and a comma-decimal one, "de-DE" ("dd.MM.yyyy HH:mm:ss", ','). The current
// culture is a setting of the process (--culture), invariant by default.

#include <optional>
#include <string>
#include <string_view>

#include "platform/time/DateTime.h"

namespace engine {

class Culture {
  public:
    static const Culture& invariant();
    static const Culture& commaDecimal();
    // By name ("invariant" or "" for the invariant culture, "de-DE"); nullptr for an unknown name.
    static const Culture* find(std::string_view name);

    static const Culture& current();
    static void setCurrent(const Culture& culture);

    const std::string& name() const { return name_; }
    char decimalSeparator() const { return decimalSeparator_; }
    const std::string& generalPattern() const { return generalPattern_; }

    // The general text of a time's wall-clock fields ("12/18/2026 11:13:05").
    std::string formatGeneral(const DateTime& time) const;
    // The general text back, read as the device's local time; nullopt when it does not match.
    std::optional<DateTime> parseGeneral(std::string_view text) const;
    // A number in this culture's decimal form: the shortest text of a float ("149.9" / "149,9").
    std::string formatNumber(float value) const;

  private:
    Culture(std::string name, char decimalSeparator, std::string generalPattern);
    std::string name_;
    char decimalSeparator_;
    std::string generalPattern_;
};

// Sets the current culture for its lifetime (tests).
class ScopedCulture {
  public:
    explicit ScopedCulture(const Culture& culture);
    ~ScopedCulture();
    ScopedCulture(const ScopedCulture&) = delete;
    ScopedCulture& operator=(const ScopedCulture&) = delete;

  private:
    const Culture* previous_;
};

}  // namespace engine

/*
 * Offers the same parsing, file reading, dumping and member lookup for the sorted and the ordered
 * document type. Each public function forwards to a shared template or to the library's dump, so
 * the two types behave alike.
 */
#include "platform/core/Json.h"

#include "platform/core/Files.h"

namespace engine {

namespace {

// Turns the library's exceptions into nullopt plus text; other exceptions, such as running out of
// memory, pass through. *error is left untouched on success.
template <class J>
std::optional<J> parseAny(std::string_view text, std::string* error) {
    try {
        return J::parse(text.begin(), text.end());
    } catch (const nlohmann::json::exception& e) {
        if (error) *error = e.what();
    }
    return std::nullopt;
}

template <class J>
std::optional<J> readAny(const std::filesystem::path& path, std::string* error) {
    const std::optional<std::string> text = Files::readAll(path);
    if (!text) {
        if (error) *error = "cannot read " + path.string();
        return std::nullopt;
    }
    // Collected even when the caller passes no error pointer; the path is put in front only on
    // failure.
    std::string why;
    std::optional<J> parsed = parseAny<J>(*text, &why);
    if (!parsed && error) *error = path.string() + ": " + why;
    return parsed;
}

// The pointer refers into the object, so it must not outlive it or a change to it.
template <class J>
const J* member(const J& object, std::string_view key) {
    if (!object.is_object()) return nullptr;
    const auto it = object.find(std::string(key));
    return it == object.end() ? nullptr : &*it;
}

template <class J>
std::string stringMember(const J& object, std::string_view key) {
    const J* m = member(object, key);
    // The kind is tested first because get throws on a mismatch.
    return m && m->is_string() ? m->template get<std::string>() : std::string();
}

template <class J>
double numberMember(const J& object, std::string_view key) {
    const J* m = member(object, key);
    // Integers convert, so 3 gives 3.0, while true and "12" give 0. A stored 0 looks the same as a
    // missing member.
    return m && m->is_number() ? m->template get<double>() : 0.0;
}

}  // namespace

std::optional<Json> parseJson(std::string_view text, std::string* error) {
    return parseAny<Json>(text, error);
}

std::optional<OrderedJson> parseOrderedJson(std::string_view text, std::string* error) {
    return parseAny<OrderedJson>(text, error);
}

std::optional<Json> readJsonFile(const std::filesystem::path& path, std::string* error) {
    return readAny<Json>(path, error);
}

std::optional<OrderedJson> readOrderedJsonFile(const std::filesystem::path& path, std::string* error) {
    return readAny<OrderedJson>(path, error);
}

std::string dumpCompact(const OrderedJson& value) {
    return value.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
}

// This type sorts members by key: {"b":1,"a":2} comes out as {"a":2,"b":1}.
std::string dumpCompact(const Json& value) {
    return value.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
}

std::string jsonString(const Json& object, std::string_view key) {
    return stringMember(object, key);
}
std::string jsonString(const OrderedJson& object, std::string_view key) {
    return stringMember(object, key);
}
double jsonNumber(const Json& object, std::string_view key) {
    return numberMember(object, key);
}
double jsonNumber(const OrderedJson& object, std::string_view key) {
    return numberMember(object, key);
}

}  // namespace engine

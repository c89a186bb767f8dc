/*
 * Turns compiler type names into readable text with the C++ ABI demangler; simpleTypeName then
 * drops the leading namespaces.
 */
#include "platform/core/TypeName.h"

#include <cxxabi.h>

#include <cstdlib>
#include <memory>

namespace engine {

std::string demangle(const char* mangled) {
    int status = 0;
    // The demangler allocates its result with malloc, so std::free must release it. A failure
    // falls back to the mangled text.
    std::unique_ptr<char, void (*)(void*)> out(abi::__cxa_demangle(mangled, nullptr, nullptr, &status),
                                               std::free);
    return status == 0 && out ? std::string(out.get()) : std::string(mangled);
}

std::string qualifiedTypeName(const std::type_info& info) {
    return demangle(info.name());
}

std::string simpleTypeName(const std::type_info& info) {
    // Strip the namespaces of the outermost name: "ns::Foo<ns::Bar>" gives "Foo<ns::Bar>".
    const std::string full = demangle(info.name());
    int depth = 0;
    std::size_t start = 0;
    // Only a "::" outside brackets moves `start`: in "(anonymous namespace)::Foo" the depth is
    // back to 0 at index 21, so `start` becomes 23.
    for (std::size_t i = 0; i < full.size(); ++i) {
        const char c = full[i];
        if (c == '<' || c == '(')
            ++depth;
        else if (c == '>' || c == ')')
            --depth;
        else if (depth == 0 && c == ':' && i + 1 < full.size() && full[i + 1] == ':') {
            start = i + 2;
            ++i;
        }
    }
    return full.substr(start);
}

}  // namespace engine

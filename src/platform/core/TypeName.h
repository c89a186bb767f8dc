#pragma once
// Readable (demangled) type names for components: "Foo" and "ns::Foo".

#include <string>
#include <typeinfo>

namespace engine {

std::string demangle(const char* mangled);

// Qualified name, e.g. "Zorvek::Singleton<Foo>".
template <class T>
std::string qualifiedTypeName() {
    return demangle(typeid(T).name());
}
std::string qualifiedTypeName(const std::type_info& info);

// The name without namespaces or template arguments' namespaces stripped: "Foo" for "ns::Foo".
std::string simpleTypeName(const std::type_info& info);
template <class T>
std::string simpleTypeName() {
    return simpleTypeName(typeid(T));
}

}  // namespace engine

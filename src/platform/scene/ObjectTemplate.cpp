/*
 * Keeps the process-wide table of object templates by path, plus a log of clean-up calls. The
 * clean-up functions only record their names and free nothing.
 */
#include "platform/scene/ObjectTemplate.h"

#include <map>

namespace engine {

namespace {
// `std::less<>` lets `load` search by string_view without building a string.
std::map<std::string, ObjectTemplate, std::less<>>& templates() {
    static std::map<std::string, ObjectTemplate, std::less<>> all;
    return all;
}
std::vector<std::string>& cleanup() {
    static std::vector<std::string> log;
    return log;
}
}  // namespace

const ObjectTemplate& Resources::add(ObjectTemplate t) {
    // The key is read from `t.path` here, before the next line moves `t` away.
    auto& slot = templates()[t.path];
    slot = std::move(t);  // the map node stays put, so pointers handed out earlier stay valid
    return slot;
}

const ObjectTemplate* Resources::load(std::string_view path) {
    auto it = templates().find(path);
    return it == templates().end() ? nullptr : &it->second;
}

void Resources::unloadUnusedAssets() {
    cleanup().push_back("unload");
}
void Resources::collectGarbage() {
    cleanup().push_back("collect");
}
const std::vector<std::string>& Resources::cleanupLog() {
    return cleanup();
}
void Resources::clearCleanupLog() {
    cleanup().clear();
}

}  // namespace engine

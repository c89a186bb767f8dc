#pragma once
// File helpers for settings files and saved data: existence, whole-file reads, folders and atomic
// replacement (a reader never sees a half-written file, a crash leaves the old file or the new one).

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace engine {

class Files {
  public:
    // True for an existing file (or a link to one); false for folders and on any error.
    static bool exists(const std::filesystem::path& path);

    // The largest file readAll reads: settings, scripts and saved records are far smaller.
    static constexpr std::uintmax_t kMaxReadBytes = std::uintmax_t{64} << 20;

    // Why a file cannot be read as input, or "" when it can: it must exist and be a regular file (not a
    // folder, FIFO or device) of at most kMaxReadBytes.
    static std::string unreadableReason(const std::filesystem::path& path);

    // The whole file as bytes; nullopt when it is missing or cannot be read. A FIFO, a device or a file
    // larger than kMaxReadBytes is refused with an error line (it would block or fill the memory).
    static std::optional<std::string> readAll(const std::filesystem::path& path);

    // Creates the folder and its parents; true when the folder exists afterwards.
    static bool createDirectories(const std::filesystem::path& path);

    // Writes the bytes to a temporary file in the same folder, flushes it to disk and renames it over
    // `path`. On failure the old file is left as it was, the temporary file is removed, an error line is
    // written and the result is false.
    static bool writeAtomic(const std::filesystem::path& path, std::string_view bytes);

    // Where an application keeps its progress and settings, by the folder name it gives:
    // $XDG_DATA_HOME/<folder>, else $HOME/.local/share/<folder>, else ./<folder>-data.
    static std::filesystem::path defaultDataDir(std::string_view folder);
};

}  // namespace engine

/*
 * Wraps filesystem calls so that failures come back as results: false, nullopt or a reason text.
 * Reading measures a file first and then pulls it in by chunks, checking the limit both times.
 * Replacing goes through a uniquely named neighbour, a flush, a rename and a folder sync, in that
 * order. The file name counter is the one piece of shared state.
 */
#include "platform/core/Files.h"

#include <fcntl.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <iterator>
#include <system_error>

#include "platform/core/Log.h"

namespace engine {

namespace fs = std::filesystem;

namespace {

// A temporary name beside the target that no other writer (thread or process) picks at the same time.
fs::path temporaryBeside(const fs::path& path) {
    // The process id separates processes and the counter separates calls within one, giving names
    // such as "a.json.tmp-412-0".
    static std::atomic<unsigned> counter{0};
    fs::path tmp = path;
    tmp += ".tmp-" + std::to_string(::getpid()) + "-" + std::to_string(counter.fetch_add(1));
    return tmp;
}

bool writeFully(int fd, std::string_view bytes) {
    const char* p = bytes.data();
    std::size_t left = bytes.size();
    while (left > 0) {
        // write may take fewer bytes than asked: with 10 left and 4 taken, the next round sends
        // the remaining 6. An interrupted call is repeated.
        const ssize_t n = ::write(fd, p, left);
        if (n < 0) {
            if (errno == EINTR) continue;
            return false;
        }
        p += n;
        left -= static_cast<std::size_t>(n);
    }
    return true;
}

// Makes the rename itself durable; a folder that cannot be synced only weakens that, so no error.
void syncFolder(const fs::path& folder) {
    // A bare file name has an empty parent path, which means the current folder.
    const int fd = ::open(folder.empty() ? "." : folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) return;
    ::fsync(fd);
    ::close(fd);
}

}  // namespace

bool Files::exists(const fs::path& path) {
    std::error_code ec;
    return fs::exists(path, ec) && !fs::is_directory(path, ec);
}

std::string Files::unreadableReason(const fs::path& path) {
    std::error_code ec;
    const fs::file_status status = fs::status(path, ec);
    if (!fs::exists(status)) return "does not exist";
    if (fs::is_directory(status)) return "is a folder";
    if (!fs::is_regular_file(status)) return "is not a regular file";
    const std::uintmax_t size = fs::file_size(path, ec);
    if (ec) return "cannot be read (" + ec.message() + ")";
    if (size > kMaxReadBytes) {
        return "is " + std::to_string(size) + " bytes, more than the " + std::to_string(kMaxReadBytes) +
               " a file read may have";
    }
    return {};
}

std::optional<std::string> Files::readAll(const fs::path& path) {
    std::error_code ec;
    const fs::file_status status = fs::status(path, ec);
    if (!fs::exists(status) || fs::is_directory(status)) return std::nullopt;
    // Missing files and folders have already returned without a log line. This check must stay
    // before the open, since opening a FIFO waits for a writer.
    if (const std::string why = unreadableReason(path); !why.empty()) {
        Log::error("Files: {0} {1}; not read", path.string(), why);
        return std::nullopt;
    }
    std::ifstream in(path, std::ios::binary);
    if (!in) return std::nullopt;
    // A file that grew since it was measured is read up to the limit and refused.
    std::string bytes;
    char buffer[1 << 16];
    // The last chunk is usually short, which fails the read yet still leaves bytes to keep. A
    // 70000-byte file gives 65536, then 4464 through gcount, then 0 and the loop ends.
    while (in.read(buffer, sizeof buffer) || in.gcount() > 0) {
        bytes.append(buffer, static_cast<std::size_t>(in.gcount()));
        if (bytes.size() > kMaxReadBytes) {
            Log::error("Files: {0} grew past {1} bytes while it was read; not read", path.string(),
                       kMaxReadBytes);
            return std::nullopt;
        }
    }
    if (in.bad()) return std::nullopt;
    return bytes;
}

bool Files::createDirectories(const fs::path& path) {
    if (path.empty()) return true;
    std::error_code ec;
    fs::create_directories(path, ec);
    // The outcome is judged by what is on disk, so a folder that already existed counts as
    // success.
    return fs::is_directory(path, ec);
}

bool Files::writeAtomic(const fs::path& path, std::string_view bytes) {
    const fs::path tmp = temporaryBeside(path);
    // O_EXCL refuses a name already in use instead of overwriting it. The parent folder must
    // exist, as it is not created here.
    const int fd = ::open(tmp.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0644);
    if (fd < 0) {
        Log::error("Cannot write {0}: cannot create {1} ({2})", path.string(), tmp.string(),
                   std::string(std::strerror(errno)));
        return false;
    }
    // The data must reach the disk before the rename, or a crash could leave the new name on
    // incomplete contents.
    const bool written = writeFully(fd, bytes) && ::fsync(fd) == 0;
    const int writeErrno = errno;
    const bool closed = ::close(fd) == 0;
    if (!written || !closed) {
        ::unlink(tmp.c_str());
        Log::error("Cannot write {0}: {1}; the old file is kept", path.string(),
                   std::string(std::strerror(written ? errno : writeErrno)));
        return false;
    }
    if (::rename(tmp.c_str(), path.c_str()) != 0) {
        // Saved because unlink may overwrite errno.
        const int renameErrno = errno;
        ::unlink(tmp.c_str());
        Log::error("Cannot replace {0}: {1}; the old file is kept", path.string(),
                   std::string(std::strerror(renameErrno)));
        return false;
    }
    syncFolder(path.parent_path());
    return true;
}

fs::path Files::defaultDataDir(std::string_view folder) {
    const char* xdg = std::getenv("XDG_DATA_HOME");
    // A relative XDG_DATA_HOME is ignored. With HOME=/home/u, folder "demo" then gives
    // /home/u/.local/share/demo.
    if (xdg && *xdg && fs::path(xdg).is_absolute()) return fs::path(xdg) / folder;
    const char* home = std::getenv("HOME");
    if (home && *home) return fs::path(home) / ".local" / "share" / folder;
    return fs::path(std::string(folder) + "-data");
}

}  // namespace engine

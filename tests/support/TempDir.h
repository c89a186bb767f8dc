#pragma once

// A scratch folder unique to this process and test, removed when the owner goes.
// ctest runs every test case in its own process, in parallel, so a fixed folder
// name under /tmp would be created and removed under another test's feet.

#include <gtest/gtest.h>
#include <unistd.h>

#include <atomic>
#include <filesystem>
#include <string>
#include <system_error>

namespace test_support {

class TempDir {
  public:
    explicit TempDir(const std::string& prefix = "dh") {
        static std::atomic<int> counter{0};
        std::string test = "none";
        if (const auto* info = ::testing::UnitTest::GetInstance()->current_test_info()) {
            test = std::string(info->test_suite_name()) + "." + info->name();
        }
        for (char& c : test) {
            if (c == '/') c = '_';
        }
        path_ = std::filesystem::temp_directory_path() / (prefix + "-" + std::to_string(::getpid()) + "-" +
                                                          std::to_string(counter.fetch_add(1)) + "-" + test);
        std::error_code ec;
        std::filesystem::remove_all(path_, ec);
    }
    ~TempDir() {
        std::error_code ec;
        std::filesystem::remove_all(path_, ec);
    }
    TempDir(const TempDir&) = delete;
    TempDir& operator=(const TempDir&) = delete;

    const std::filesystem::path& path() const { return path_; }
    std::filesystem::path operator/(const std::string& name) const { return path_ / name; }

  private:
    std::filesystem::path path_;
};

}  // namespace test_support

#pragma once
// A folder of the running test's own below GoogleTest's temporary directory: empty when the test
// starts, removed when it ends, and the working directory meanwhile if the test asks for that.

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

namespace tombax::testing_support {

class TestFolder {
 public:
  enum class Enter { No, Yes };

  explicit TestFolder(const std::string& prefix, Enter enter = Enter::No)
      : previous_(std::filesystem::current_path()),
        path_(std::filesystem::path(::testing::TempDir()) /
              (prefix + ::testing::UnitTest::GetInstance()->current_test_info()->name())),
        entered_(enter == Enter::Yes) {
    std::filesystem::remove_all(path_);
    std::filesystem::create_directories(path_);
    if (entered_) std::filesystem::current_path(path_);
  }
  ~TestFolder() {
    std::error_code ignored;
    if (entered_) std::filesystem::current_path(previous_, ignored);
    std::filesystem::remove_all(path_, ignored);
  }
  TestFolder(const TestFolder&) = delete;
  TestFolder& operator=(const TestFolder&) = delete;

  const std::filesystem::path& Path() const { return path_; }
  // The working directory before the test entered the folder.
  const std::filesystem::path& Previous() const { return previous_; }

 private:
  std::filesystem::path previous_;
  std::filesystem::path path_;
  bool entered_;
};

}  // namespace tombax::testing_support

// Writing a canvas as a PNG file: replacing an earlier file, and failures that leave neither a
// partial picture nor a temporary file behind.

#include <gtest/gtest.h>
#include <sys/resource.h>

#include <csignal>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <stdexcept>
#include <string>
#include <vector>

#include "test_folder.h"
#include "ui/canvas.h"

namespace tombax::ui {
namespace {

namespace fs = std::filesystem;

// Each test gets its own folder and a 300 by 178 canvas with one line drawn.
class PngOutputTest : public ::testing::Test {
 protected:
  void SetUp() override { canvas_.Line(0, 5, 40, 5); }

  // Lists file names only, to prove no other file, such as a temporary one, is left in the folder.
  std::vector<std::string> Entries() const {
    std::vector<std::string> names;
    for (const auto& entry : fs::directory_iterator(folder_)) names.push_back(entry.path().filename());
    return names;
  }
  static std::string Contents(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
  }
  static void Write(const fs::path& path, const std::string& text) { std::ofstream(path) << text; }

  // Declared before folder_, so the folder exists before the reference binds to its path.
  testing_support::TestFolder test_folder_{"tombax_png_"};
  const fs::path& folder_ = test_folder_.Path();
  TCanvas canvas_{300, 178};
};

TEST_F(PngOutputTest, ReplacesAnEarlierFileOfThatName) {
  const fs::path picture = folder_ / "tol_sch-0.png";
  Write(picture, "an earlier picture");
  canvas_.SaveToPng(picture);
  // A PNG file starts with a byte followed by "PNG", so the earlier text was replaced.
  EXPECT_EQ(Contents(picture).substr(1, 3), "PNG");
  EXPECT_EQ(Entries(), std::vector<std::string>{"tol_sch-0.png"});
}

TEST_F(PngOutputTest, AFolderInTheWayIsAnErrorNamingTheFile) {
  const fs::path picture = folder_ / "vobix-1.png";
  fs::create_directory(picture);
  try {
    canvas_.SaveToPng(picture);
    FAIL() << "a picture was written over a folder";
  } catch (const std::runtime_error& error) {
    // The message must name the file that failed.
    EXPECT_NE(std::string(error.what()).find(picture.string()), std::string::npos) << error.what();
  }
  EXPECT_TRUE(fs::is_directory(picture));
  EXPECT_EQ(Entries(), std::vector<std::string>{"vobix-1.png"});
}

// A file-size limit makes the write fail part way, as a full disk does.
TEST_F(PngOutputTest, AWriteThatFailsPartWayKeepsTheEarlierFile) {
  const fs::path picture = folder_ / "tol_sch-3.png";
  Write(picture, "an earlier picture");
  rlimit saved{};
  ASSERT_EQ(getrlimit(RLIMIT_FSIZE, &saved), 0);
  // Ignoring SIGXFSZ makes a write past the limit fail with an error instead of ending the
  // process.
  const auto saved_handler = std::signal(SIGXFSZ, SIG_IGN);
  rlimit tiny = saved;
  // 64 bytes cuts the write off partway.
  tiny.rlim_cur = 64;
  ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &tiny), 0);
  EXPECT_THROW(canvas_.SaveToPng(picture), std::runtime_error);
  // The limit and the handler are restored so that later tests in this process are not affected.
  setrlimit(RLIMIT_FSIZE, &saved);
  std::signal(SIGXFSZ, saved_handler);
  EXPECT_EQ(Contents(picture), "an earlier picture");
  EXPECT_EQ(Entries(), std::vector<std::string>{"tol_sch-3.png"});
}

}  // namespace
}  // namespace tombax::ui

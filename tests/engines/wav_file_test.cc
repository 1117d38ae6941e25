/*
 * Tests WriteWholeFile and OutputFile against real files in a per-process temporary folder: the
 * bytes and permission modes written, symbolic links followed rather than replaced, the error
 * message on failure, and streamed writes patched afterwards, both to a regular file and to a
 * FIFO. Each test ends by checking that nothing but the expected entries is left in the folder.
 */
#include "engines/wav_file.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <set>
#include <sstream>
#include <thread>

#include "engines/engine.h"

namespace quenvik::engines {
namespace {

namespace fs = std::filesystem;

class WriteWholeFileTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // The process id keeps concurrent test runs from sharing a folder, and TearDown removes it
    // whole, so each test starts with an empty one.
    dir_ = fs::temp_directory_path() / ("quenvik-wav-" + std::to_string(getpid()));
    fs::create_directories(dir_);
  }
  void TearDown() override { fs::remove_all(dir_); }
  std::string Read(const fs::path& p) {
    std::ifstream in(p, std::ios::binary);
    std::ostringstream s;
    s << in.rdbuf();
    return s.str();
  }
  std::string Path(const char* name) { return (dir_ / name).string(); }
  int Mode(const fs::path& p) {
    struct stat st {};
    stat(p.c_str(), &st);
    return static_cast<int>(st.st_mode & 07777);
  }
  // Files in the folder other than `keep`: temporary files left behind.
  std::size_t Others(const std::set<std::string>& keep) {
    std::size_t n = 0;
    // Every entry not named in keep counts, folders included, so any leftover temporary file shows
    // as a nonzero result.
    for (const auto& e : fs::directory_iterator(dir_))
      n += keep.count(e.path().filename()) ? 0u : 1u;
    return n;
  }
  fs::path dir_;
};

TEST_F(WriteWholeFileTest, PartsInOrderAndModes) {
  WriteWholeFile(Path("new.wav"), {"RIFF", "", "data"});
  EXPECT_EQ(Read(dir_ / "new.wav"), "RIFFdata");
  // umask can only be read by setting it, so it is set to 0 and put back at once; a new file
  // should get 0666 minus the mask, e.g. 0644 under a mask of 022.
  const mode_t mask = umask(0);
  umask(mask);
  EXPECT_EQ(Mode(dir_ / "new.wav"), static_cast<int>(0666 & ~mask));

  // An unusual mode such as 0604 is set first, so the check after rewriting shows the old mode
  // carried over rather than a fresh one from the umask.
  chmod(Path("new.wav").c_str(), 0604);
  WriteWholeFile(Path("new.wav"), {"again"});
  EXPECT_EQ(Read(dir_ / "new.wav"), "again");
  EXPECT_EQ(Mode(dir_ / "new.wav"), 0604);  // a replaced file keeps its mode
  EXPECT_EQ(Others({"new.wav"}), 0u);
}

TEST_F(WriteWholeFileTest, LinksAreFollowedAndKept) {
  fs::create_directory(dir_ / "real");
  fs::create_symlink("real/target.wav", dir_ / "one.wav");
  // Writing through two.wav must resolve a chain of two links, the first relative to its own
  // folder, down to real/target.wav, which does not exist yet.
  fs::create_symlink(dir_ / "one.wav", dir_ / "two.wav");  // absolute, to a link
  WriteWholeFile(Path("two.wav"), {"through"});
  EXPECT_TRUE(fs::is_symlink(dir_ / "one.wav"));
  EXPECT_TRUE(fs::is_symlink(dir_ / "two.wav"));
  EXPECT_EQ(Read(dir_ / "real" / "target.wav"), "through");
  EXPECT_EQ(Others({"real", "one.wav", "two.wav"}), 0u);
}

TEST_F(WriteWholeFileTest, FailuresNameThePathAndLeaveNothing) {
  fs::create_symlink("loop-b", dir_ / "loop-a");
  fs::create_symlink("loop-a", dir_ / "loop-b");
  fs::create_directory(dir_ / "folder");
  const struct {
    std::string path;
    const char* reason;
  } kCases[] = {
      {Path("missing/x.wav"), "No such file or directory"},
      {Path("loop-a"), "Too many levels of symbolic links"},
      {Path("folder"), "Is a directory"},
      {"", "No such file or directory"},
  };
  for (const auto& c : kCases) {
    try {
      WriteWholeFile(c.path, {"x"});
      ADD_FAILURE() << c.path << " was written";
    } catch (const EngineError& e) {
      EXPECT_EQ(std::string(e.what()), "cannot write " + c.path + ": " + c.reason);
    }
  }
  EXPECT_EQ(Others({"loop-a", "loop-b", "folder"}), 0u);
}

// A file written as it comes, larger than what is gathered per write, with
// bytes replaced afterwards in the part already written, across the border
// and in the part still gathered; then the same through a FIFO.
TEST_F(WriteWholeFileTest, StreamedThenOverwritten) {
  std::string want;
  for (int i = 0; want.size() < 200000; ++i) want += static_cast<char>('a' + i % 26);
  const std::pair<std::size_t, std::string> kPatches[] = {
      {0, "RIFF"}, {65530, "--border--"}, {199990, "at the end"}};
  const auto write = [&](const std::string& path) {
    OutputFile file(path);
    for (std::size_t at = 0; at < want.size(); at += 1000) file.Write(want.substr(at, 1000));
    for (const auto& [offset, bytes] : kPatches) file.Overwrite(offset, bytes);
    file.Finish();
  };
  for (const auto& [offset, bytes] : kPatches) want.replace(offset, bytes.size(), bytes);

  write(Path("big.wav"));
  EXPECT_EQ(Read(dir_ / "big.wav"), want);

  ASSERT_EQ(mkfifo(Path("fifo").c_str(), 0600), 0);
  std::string through_fifo;
  // The reader thread starts before the write because opening a FIFO for writing blocks until some
  // process opens it for reading.
  std::thread reader([&] { through_fifo = Read(dir_ / "fifo"); });
  write(Path("fifo"));
  reader.join();
  EXPECT_EQ(through_fifo, want);
  EXPECT_EQ(Others({"big.wav", "fifo"}), 0u);
}

}  // namespace
}  // namespace quenvik::engines

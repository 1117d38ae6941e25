#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <thread>
#include <vector>

#include "sound/audio_sink.h"

namespace quenvik::sound {
namespace {

namespace fs = std::filesystem;

std::string Read(const fs::path& p) {
  std::ifstream in(p, std::ios::binary);
  std::ostringstream s;
  s << in.rdbuf();
  return s.str();
}

std::uint32_t Le32(const std::string& s, std::size_t at) {
  std::uint32_t v = 0;
  for (int i = 3; i >= 0; --i)
    v = v << 8 | static_cast<unsigned char>(s[at + static_cast<std::size_t>(i)]);
  return v;
}

class WavSinkTest : public ::testing::Test {
 protected:
  void SetUp() override {
    dir_ = fs::temp_directory_path() / ("quenvik-wav-" + std::to_string(getpid()));
    fs::create_directories(dir_);
  }
  void TearDown() override { fs::remove_all(dir_); }
  std::string Path(const char* name) { return (dir_ / name).string(); }
  void Put(const fs::path& p, const std::string& bytes) {
    std::ofstream(p, std::ios::binary) << bytes;
  }
  fs::path dir_;
};

const std::vector<std::int16_t> kSamples = {1, -2, 0x1234, -32768, 32767};
const std::string kSampleBytes("\x01\x00\xfe\xff\x34\x12\x00\x80\xff\x7f", 10);

// A file is opened only once the whole sound is there, and then as `>` opens
// it: the same file, so its mode and its other names stay.
TEST_F(WavSinkTest, FileWrittenInPlaceOnlyAtTheEnd) {
  Put(dir_ / "old.wav", "old contents");
  chmod(Path("old.wav").c_str(), 0604);
  fs::create_hard_link(dir_ / "old.wav", dir_ / "second-name.wav");
  auto sink = MakeWavSink(Path("old.wav"));
  sink->Start(22050);
  sink->Write(kSamples);
  EXPECT_EQ(Read(dir_ / "old.wav"), "old contents");
  sink->Finish();
  const std::string got = Read(dir_ / "old.wav");
  ASSERT_EQ(got.size(), 44u + kSampleBytes.size());
  EXPECT_EQ(got.substr(0, 4), "RIFF");
  EXPECT_EQ(Le32(got, 4), 36u + 10u);
  EXPECT_EQ(Le32(got, 24), 22050u);
  EXPECT_EQ(Le32(got, 40), 10u);
  EXPECT_EQ(got.substr(44), kSampleBytes);
  EXPECT_EQ(Read(dir_ / "second-name.wav"), got);
  EXPECT_EQ(fs::status(dir_ / "old.wav").permissions(), static_cast<fs::perms>(0604));
  EXPECT_EQ(std::distance(fs::directory_iterator(dir_), fs::directory_iterator()), 2);
}

// The new file is only cut to its size once it is written: a longer old file
// ends where the new sound ends; one that the new sound does not fit (here
// the size limit, as `ulimit -f` sets it; a full disk alike) stays as it was,
// and a file the run made is gone again.
TEST_F(WavSinkTest, WrittenOverOnlyWhenTheNewSoundFits) {
  Put(dir_ / "longer.wav", std::string(1000, 'x'));
  auto sink = MakeWavSink(Path("longer.wav"));
  sink->Start(22050);
  sink->Write(kSamples);
  sink->Finish();
  const std::string got = Read(dir_ / "longer.wav");
  ASSERT_EQ(got.size(), 54u);
  EXPECT_EQ(got.substr(44), kSampleBytes);

  Put(dir_ / "kept.wav", "old contents");
  for (const char* name : {"kept.wav", "new.wav"}) {
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
      signal(SIGXFSZ, SIG_IGN);
      const rlimit limit{40, 40};  // under the 54 bytes of the file
      setrlimit(RLIMIT_FSIZE, &limit);
      try {
        auto small = MakeWavSink(Path(name));
        small->Start(22050);
        small->Write(kSamples);
        small->Finish();
      } catch (const SoundError& e) {
        _exit(std::string(e.what()) == "cannot write " + Path(name) + ": File too large" ? 0 : 3);
      }
      _exit(4);
    }
    int status = 0;
    ASSERT_EQ(waitpid(child, &status, 0), child);
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << name << " " << status;
  }
  EXPECT_EQ(Read(dir_ / "kept.wav"), "old contents");
  EXPECT_FALSE(fs::exists(dir_ / "new.wav"));
}

// Sound beyond what is kept in memory goes through an unnamed file.
TEST_F(WavSinkTest, LongSoundKeptOutsideMemory) {
  std::vector<std::int16_t> block(1 << 20);
  for (std::size_t i = 0; i < block.size(); ++i) block[i] = static_cast<std::int16_t>(i * 7);
  auto sink = MakeWavSink(Path("long.wav"));
  sink->Start(22050);
  for (int i = 0; i < 10; ++i) sink->Write(block);  // 20 MiB
  sink->Finish();
  const std::string got = Read(dir_ / "long.wav");
  ASSERT_EQ(got.size(), 44u + 10u * block.size() * 2);
  EXPECT_EQ(Le32(got, 40), 10u * block.size() * 2);
  const std::string one(reinterpret_cast<const char*>(block.data()), block.size() * 2);
  EXPECT_EQ(got.substr(44 + 9 * one.size()), one);
  EXPECT_EQ(got.substr(44 + 3 * one.size(), one.size()), one);
}

// Sizes past a WAV header's reach fail before anything is written.
TEST_F(WavSinkTest, TooLongFailsBeforeWriting) {
  Put(dir_ / "kept.wav", "old");
  for (const char* name : {"kept.wav", "new.wav"}) {
    auto sink = MakeWavSink(Path(name), 20);
    sink->Start(22050);
    sink->Write(kSamples);  // 10 bytes
    try {
      sink->Write(kSamples);  // 20: one too many
      ADD_FAILURE() << "a 20-byte sound fitted under a limit of 20";
    } catch (const SoundError& e) {
      EXPECT_EQ(std::string(e.what()),
                "cannot write " + Path(name) + ": the sound is too long for a WAV file");
    }
  }
  EXPECT_EQ(Read(dir_ / "kept.wav"), "old");
  EXPECT_FALSE(fs::exists(dir_ / "new.wav"));
}

// A FIFO gets the header and the samples as they come; a descriptor that is
// a regular file gets the header's sizes set at the end, where it began.
TEST_F(WavSinkTest, StreamsAsTheSamplesCome) {
  ASSERT_EQ(mkfifo(Path("fifo").c_str(), 0600), 0);
  std::string heard;
  std::thread reader([&] {
    const int fd = open(Path("fifo").c_str(), O_RDONLY);
    char buffer[64];
    // Read the first 54 bytes before the sink finishes.
    while (heard.size() < 54) {
      const ssize_t n = read(fd, buffer, sizeof buffer);
      if (n <= 0) break;
      heard.append(buffer, static_cast<std::size_t>(n));
    }
    close(fd);
  });
  {
    auto sink = MakeWavSink(Path("fifo"));
    sink->Start(16000);
    sink->Write(kSamples);
    reader.join();  // no Finish yet: everything so far has gone through
    ASSERT_EQ(heard.size(), 54u);
    EXPECT_EQ(Le32(heard, 4), 0xFFFFFFFFu);
    EXPECT_EQ(Le32(heard, 40), 0xFFFFFFFFu);
    EXPECT_EQ(heard.substr(44), kSampleBytes);
  }

  const int fd = open(Path("out").c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
  ASSERT_GE(fd, 0);
  ASSERT_EQ(write(fd, "prefix", 6), 6);
  auto sink = MakeWavSink("/dev/fd/" + std::to_string(fd));
  close(fd);  // the sink holds a copy
  sink->Start(16000);
  sink->Write(kSamples);
  sink->Finish();
  const std::string got = Read(dir_ / "out");
  ASSERT_EQ(got.size(), 6u + 44u + 10u);
  EXPECT_EQ(got.substr(0, 6), "prefix");
  EXPECT_EQ(Le32(got, 6 + 4), 46u);
  EXPECT_EQ(Le32(got, 6 + 40), 10u);
}

// A symbolic link to a file not made yet makes the file where it points, as
// `>` does; the link stays a link.
TEST_F(WavSinkTest, LinkToAFileNotMadeYet) {
  fs::create_symlink("target.wav", dir_ / "link.wav");
  auto sink = MakeWavSink(Path("link.wav"));
  sink->Start(22050);
  sink->Write(kSamples);
  sink->Finish();
  EXPECT_TRUE(fs::is_symlink(dir_ / "link.wav"));
  const std::string got = Read(dir_ / "target.wav");
  ASSERT_EQ(got.size(), 54u);
  EXPECT_EQ(got.substr(44), kSampleBytes);
}

TEST_F(WavSinkTest, FailuresNameThePath) {
  fs::create_directory(dir_ / "folder");
  fs::create_symlink("missing/x.wav", dir_ / "link-to-nowhere");
  const int closed = open("/dev/null", O_RDONLY);
  close(closed);
  const struct {
    std::string path;
    std::string reason;
  } kCases[] = {
      {Path("missing/x.wav"), "No such file or directory"},
      {Path("folder"), "Is a directory"},
      {"", "No such file or directory"},
      {"/dev/fd/" + std::to_string(closed), "Bad file descriptor"},
      {"/dev/full", "No space left on device"},
      {Path("link-to-nowhere"), "No such file or directory"},
  };
  for (const auto& c : kCases) {
    try {
      auto sink = MakeWavSink(c.path);
      sink->Start(22050);
      sink->Write(kSamples);
      sink->Finish();
      ADD_FAILURE() << c.path << " was written";
    } catch (const SoundError& e) {
      EXPECT_EQ(std::string(e.what()), "cannot write " + c.path + ": " + c.reason);
    }
  }
  EXPECT_EQ(std::distance(fs::directory_iterator(dir_), fs::directory_iterator()), 2);
}

}  // namespace
}  // namespace quenvik::sound

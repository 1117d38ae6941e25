#include <fcntl.h>
#include <signal.h>
#include <sys/stat.h>
#include <unistd.h>

#include <bit>
#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <string_view>
#include <vector>

#include "sound/audio_sink.h"
#include "sound/ending_signals.h"
#include "text/shown_text.h"

namespace quenvik::sound {
namespace {

// Sound kept in memory up to this size; more goes to an unnamed temporary file.
constexpr std::size_t kInMemory = std::size_t{16} << 20;
// The sizes a streamed header carries until the end is known: "as long as
// the stream goes on".
constexpr std::uint32_t kUnknownSize = 0xFFFFFFFFu;

bool WriteAll(int fd, std::string_view bytes) {
  while (!bytes.empty()) {
    const ssize_t n = write(fd, bytes.data(), bytes.size());
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) {
      if (n == 0) errno = EIO;
      return false;
    }
    bytes.remove_prefix(static_cast<std::size_t>(n));
  }
  return true;
}

void PutLe(char* out, std::uint32_t v, int bytes) {
  for (int i = 0; i < bytes; ++i) out[i] = static_cast<char>((v >> (8 * i)) & 0xFF);
}

// The 44-byte header of a PCM WAV file, mono, 16-bit.
std::string WavHeader(std::uint32_t riff_bytes, std::uint32_t data_bytes, int rate) {
  std::string h("RIFF....WAVEfmt ....................data....", 44);
  PutLe(&h[4], riff_bytes, 4);
  PutLe(&h[16], 16, 4);  // size of the format chunk
  PutLe(&h[20], 1, 2);   // PCM
  PutLe(&h[22], 1, 2);   // mono
  PutLe(&h[24], static_cast<std::uint32_t>(rate), 4);
  PutLe(&h[28], static_cast<std::uint32_t>(rate) * 2, 4);
  PutLe(&h[32], 2, 2);   // bytes per frame
  PutLe(&h[34], 16, 2);  // bits per sample
  PutLe(&h[40], data_bytes, 4);
  return h;
}

// The samples as little-endian bytes.
std::string_view LittleEndian(std::span<const std::int16_t> samples, std::string& scratch) {
  const std::string_view bytes(reinterpret_cast<const char*>(samples.data()), samples.size_bytes());
  if constexpr (std::endian::native == std::endian::little) return bytes;
  scratch.assign(bytes);
  for (std::size_t i = 0; i + 1 < scratch.size(); i += 2) std::swap(scratch[i], scratch[i + 1]);
  return scratch;
}

// "/dev/stdout", "/dev/fd/3", "/proc/self/fd/3": the descriptor they name in
// this process; -1 for any other path.
int OwnDescriptor(std::string_view path) {
  if (path == "/dev/stdout") return STDOUT_FILENO;
  if (path == "/dev/stderr") return STDERR_FILENO;
  for (std::string_view prefix : {"/proc/self/fd/", "/dev/fd/"}) {
    if (!path.starts_with(prefix)) continue;
    const std::string_view digits = path.substr(prefix.size());
    if (digits.empty() || digits.size() > 9) return -1;
    int fd = 0;
    for (char c : digits) {
      if (c < '0' || c > '9') return -1;
      fd = fd * 10 + (c - '0');
    }
    return fd;
  }
  return -1;
}

class WavSink final : public AudioSink {
 public:
  WavSink(const std::string& path, std::uint64_t data_limit)
      : shown_(path == "-" ? "standard output" : text::Shortened(path)),
        path_(path),
        limit_(data_limit) {
    int fd = path == "-" ? STDOUT_FILENO : OwnDescriptor(path);
    if (fd >= 0) {
      // A copy of the descriptor: one closed now is a failure now, and one
      // the libraries open later under the same number is not ours.
      fd_ = fcntl(fd, F_DUPFD_CLOEXEC, 10);
      if (fd_ < 0) Fail(errno);
      streamed_ = true;
      return;
    }
    struct stat st {};
    if (stat(path.c_str(), &st) == 0 && (S_ISFIFO(st.st_mode) || S_ISCHR(st.st_mode))) {
      // As `>` opens it: a FIFO waits here for its reader.
      fd_ = open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_NOCTTY | O_CLOEXEC, 0666);
      if (fd_ < 0) FailOpening(errno);
      streamed_ = true;
    }
  }

  ~WavSink() override {
    if (fd_ >= 0) close(fd_);
    if (spill_ >= 0) close(spill_);
  }

  void Start(int sample_rate) override {
    rate_ = sample_rate;
    data_bytes_ = 0;
    memory_.clear();
    if (spill_ >= 0) {
      close(spill_);
      spill_ = -1;
    }
    if (!streamed_) return;
    // Where the header goes, to set its sizes at the end; -1 when the
    // descriptor cannot seek there (a pipe, a device, a file opened to append).
    const int flags = fcntl(fd_, F_GETFL);
    header_at_ = (flags >= 0 && (flags & O_APPEND) == 0) ? lseek(fd_, 0, SEEK_CUR) : -1;
    Put(WavHeader(kUnknownSize, kUnknownSize, rate_));
  }

  void Write(std::span<const std::int16_t> samples) override {
    if (data_bytes_ + samples.size_bytes() >= limit_) {
      throw SoundError("cannot write " + shown_ + ": the sound is too long for a WAV file");
    }
    data_bytes_ += samples.size_bytes();
    Put(LittleEndian(samples, scratch_));
  }

  void Finish() override {
    const auto data = static_cast<std::uint32_t>(data_bytes_);
    const std::string header = WavHeader(36 + data, data, rate_);
    if (streamed_) {
      if (header_at_ >= 0) {
        struct stat st {};
        // Only a regular file shows the header again where it was written.
        if (fstat(fd_, &st) == 0 && S_ISREG(st.st_mode) &&
            pwrite(fd_, header.data(), header.size(), header_at_) !=
                static_cast<ssize_t>(header.size())) {
          Fail(errno != 0 ? errno : EIO);
        }
      }
      return;
    }
    // The whole sound is there: now the file is opened, as `>` opens it but
    // without cutting it yet, so that nothing of the old file is lost before
    // the new one is sure to fit.
    bool created = false;
    int fd = open(path_.c_str(), O_WRONLY | O_NOCTTY | O_CLOEXEC);
    if (fd < 0 && errno == ENOENT) {
      fd = open(path_.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOCTTY | O_CLOEXEC, 0666);
      created = fd >= 0;
      // Made by someone else in between: it is theirs to be written over.
      if (fd < 0 && errno == EEXIST) fd = open(path_.c_str(), O_WRONLY | O_NOCTTY | O_CLOEXEC);
      // A name that exists but leads nowhere is a symbolic link to a file not
      // made yet: made as `>` makes it, where the link points. The kernel's
      // own guards on links in shared folders still apply.
      if (fd < 0 && errno == ENOENT) {
        struct stat link {};
        if (lstat(path_.c_str(), &link) == 0 && S_ISLNK(link.st_mode)) {
          fd = open(path_.c_str(), O_WRONLY | O_CREAT | O_NOCTTY | O_CLOEXEC, 0666);
        } else {
          errno = ENOENT;
        }
      }
    }
    if (fd < 0) FailOpening(errno);
    fd_ = fd;
    const auto total = static_cast<off_t>(header.size() + data_bytes_);
    struct stat st {};
    const bool regular = fstat(fd, &st) == 0 && S_ISREG(st.st_mode);
    // Every block the new sound needs, reserved before a byte of the old file
    // changes: a full disk or the size limit (ulimit -f) fails here.
    if (regular) {
      const int reserved = posix_fallocate(fd, 0, total);
      if (reserved != 0 && reserved != EOPNOTSUPP && reserved != EINVAL) {
        if (created) RemoveCreated(fd);
        Fail(reserved);
      }
    }
    // Catchable signals wait until the file is whole: those that end the run
    // wait for this in whichever thread takes them, the rest are held here.
    // SIGKILL, a crash of the system or a lost disk can still cut it.
    const HoldEndingSignals hold;
    sigset_t all;
    sigset_t before;
    sigfillset(&all);
    for (const int sync : {SIGBUS, SIGFPE, SIGILL, SIGSEGV}) sigdelset(&all, sync);
    pthread_sigmask(SIG_BLOCK, &all, &before);
    const bool written = WriteAll(fd, header) && WriteAll(fd, memory_) && CopySpill() &&
                         (!regular || ftruncate(fd, total) == 0);
    const int err = errno;
    fd_ = -1;
    const bool closed = close(fd) == 0;
    const int close_err = errno;
    pthread_sigmask(SIG_SETMASK, &before, nullptr);
    if (!written) Fail(err);
    if (!closed) Fail(close_err);
  }

 private:
  // Bytes on their way: to the stream, or kept until Finish.
  void Put(std::string_view bytes) {
    if (streamed_) {
      if (!WriteAll(fd_, bytes)) Fail(errno);
      return;
    }
    if (spill_ < 0 && memory_.size() + bytes.size() <= kInMemory) {
      memory_.append(bytes);
      return;
    }
    if (spill_ < 0) OpenSpill();
    if (!WriteAll(spill_, bytes)) Fail(errno, "cannot keep the sound for ");
  }

  // An unnamed file in the temporary folder: it disappears with the process,
  // however the process ends.
  void OpenSpill() {
    const char* env = std::getenv("TMPDIR");
    const std::string folder = env != nullptr && *env == '/' ? env : "/tmp";
    spill_ = open(folder.c_str(), O_TMPFILE | O_RDWR | O_CLOEXEC, 0600);
    if (spill_ < 0) {  // a file system without unnamed files: a name for a moment
      std::string name = folder + "/quenvik-XXXXXX";
      spill_ = mkostemp(name.data(), O_CLOEXEC);
      if (spill_ >= 0) unlink(name.c_str());
    }
    if (spill_ < 0) Fail(errno, "cannot keep the sound for ");
  }

  bool CopySpill() {
    if (spill_ < 0) return true;
    if (lseek(spill_, 0, SEEK_SET) != 0) return false;
    std::vector<char> buffer(std::size_t{1} << 16);
    for (;;) {
      const ssize_t n = read(spill_, buffer.data(), buffer.size());
      if (n < 0 && errno == EINTR) continue;
      if (n < 0) return false;
      if (n == 0) return true;
      if (!WriteAll(fd_, std::string_view(buffer.data(), static_cast<std::size_t>(n))))
        return false;
    }
  }

  [[noreturn]] void Fail(int err, const char* what = "cannot write ") {
    throw SoundError(what + shown_ + ": " + std::strerror(err));
  }

  // A file this run made, and found unusable before writing: gone again, as
  // long as the name still leads to it.
  void RemoveCreated(int fd) {
    struct stat ours {};
    struct stat named {};
    if (fstat(fd, &ours) == 0 && lstat(path_.c_str(), &named) == 0 && ours.st_dev == named.st_dev &&
        ours.st_ino == named.st_ino) {
      unlink(path_.c_str());
    }
  }

  // Says whether the file or its folder refused, as far as can be told.
  [[noreturn]] void FailOpening(int err) {
    if (err != EACCES && err != EPERM) Fail(err);
    struct stat st {};
    const char* which = "";
    if (stat(path_.c_str(), &st) == 0) {
      which = " (the file refused)";
    } else if (errno == ENOENT) {
      which = " (the folder refused a new file)";
    } else if (errno == EACCES) {
      which = " (a folder on the way refused)";
    }
    throw SoundError("cannot write " + shown_ + ": " + std::strerror(err) + which);
  }

  std::string shown_;  // the path as given
  std::string path_;
  std::uint64_t limit_;
  int fd_ = -1;
  bool streamed_ = false;
  off_t header_at_ = -1;
  int rate_ = 0;
  std::uint64_t data_bytes_ = 0;
  std::string memory_;  // the sound, until it outgrows memory
  int spill_ = -1;      // the rest of it
  std::string scratch_;
};

}  // namespace

std::unique_ptr<AudioSink> MakeWavSink(const std::string& path, std::uint64_t data_limit) {
  return std::make_unique<WavSink>(path, data_limit);
}

}  // namespace quenvik::sound

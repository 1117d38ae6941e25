/*
 * Drives the start-up code through a recording engine and a fixed or counting clock. Main's exit
 * status, the sentence it speaks and each report line it hands to the platform's callback are
 * checked against scripted engine failures and voice names. JoinArguments must rebuild one command
 * text from separate arguments. The runtime-folder tests build folders under a per-process
 * temporary base, set their modes and owners, and check which one UserRuntimeDir and
 * FindUserRuntimeDir accept.
 */
#include "start/run.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>

#include "start/runtime_dir.h"
#include "tests/support/recording_engine.h"

namespace quenvik::modMain {
namespace {

// The first argument is copied as is, blanks included. Each later one is written between quotes,
// with any inner quote doubled. For example, {"now", "say \"hi\""} becomes now "say ""hi""", and
// an empty argument becomes "".
TEST(JoinArguments, RebuildsOneText) {
  const struct {
    std::vector<std::string> arguments;
    const char* text;
  } kCases[] = {
      {{}, ""},
      {{"now"}, "now"},
      {{"now", "It's <h:mm>"}, "now \"It's <h:mm>\""},
      {{"until", "<d> days", "12/25/2026"}, "until \"<d> days\" \"12/25/2026\""},
      {{"cus \"<dddd>\" \"1/20/2003\""}, "cus \"<dddd>\" \"1/20/2003\""},
      {{"now", ""}, "now \"\""},
      // A quote inside an argument is written twice: literal text in a tag,
      // plain text outside one.
      {{"now", "say \"hi\""}, "now \"say \"\"hi\"\"\""},
      {{"now", "<h\" h \"nn>", "\""}, "now \"<h\"\" h \"\"nn>\" \"\"\"\""},
      {{"cus", "<d> \xc3\xa9t\xc3\xa9", "1/20/2003"},
       "cus \"<d> \xc3\xa9t\xc3\xa9\" \"1/20/2003\""},
      {{"  now", "a  b"}, "  now \"a  b\""},
  };
  for (const auto& c : kCases) EXPECT_EQ(JoinArguments(c.arguments), c.text);
}

// A text Main cannot read ("bad") is still answered aloud, with kFailureSpoken. Only a failure to
// create the engine or to speak gives kNothingSpoken.
TEST(Main, ExitStatusesAndOneSentence) {
  const dates::FixedClock clock(dates::DateTime::FromCivil(2003, 1, 20, 15, 5));
  const dates::RegionalSettings us = dates::RegionalSettings::UsEnglish();
  const struct {
    const char* text;
    bool fail_create, fail_speak;
    int status;
  } kCases[] = {
      {"", false, false, kSpoken},           {"abo", false, false, kSpoken},
      {"bad", false, false, kFailureSpoken}, {"", true, false, kNothingSpoken},
      {"bad", false, true, kNothingSpoken},
  };
  for (const auto& c : kCases) {
    auto r = std::make_shared<testing::Recording>();
    r->fail_create = c.fail_create;
    r->fail_speak = c.fail_speak;
    const std::string text = c.text;
    // The Platform is clock, regional settings, engine factory and preferred voice description,
    // where "" asks for no particular voice.
    EXPECT_EQ(Main(text, {clock, us, testing::RecordingFactory(r), ""}), c.status) << c.text;
    EXPECT_EQ(text, c.text);  // the caller's text is untouched
    // One utterance per run unless the engine failed, so even a failure sentence is spoken once.
    EXPECT_EQ(r->spoken.size(), c.fail_create || c.fail_speak ? 0u : 1u);
  }
}

// Voice names match exactly, so "bass" is unknown while "Bass" is found. When the engine cannot be
// made, only the error's own text is reported and no voice line follows.
TEST(Main, SaysWhyNothingWasSpokenAndWhenTheVoiceIsUnknown) {
  const dates::FixedClock clock(dates::DateTime::FromCivil(2003, 1, 20, 15, 5));
  const dates::RegionalSettings us = dates::RegionalSettings::UsEnglish();
  const struct {
    const char* label;
    bool fail_create, fail_speak;
    const char* preferred;
    std::vector<std::string> lines;
  } kCases[] = {
      {"spoken", false, false, "", {}},
      {"known voice", false, false, "Bass", {}},
      {"unknown voice",
       false,
       false,
       "bass",
       {"QUENVIK_VOICE \"bass\" names no installed voice; the default voice speaks "
        "(quenvik --voices lists them)"}},
      {"no voice", true, false, "bass", {"create"}},
      {"speaking fails", false, true, "", {"speak"}},
  };
  for (const auto& c : kCases) {
    auto r = std::make_shared<testing::Recording>();
    r->voices = {"Alto", "Bass"};
    r->fail_create = c.fail_create;
    r->fail_speak = c.fail_speak;
    std::vector<std::string> lines;
    // The fifth Platform member receives each report line, one call per line.
    Main("", {clock, us, testing::RecordingFactory(r), c.preferred,
              [&](const std::string& line) { lines.push_back(line); }});
    EXPECT_EQ(lines, c.lines) << c.label;
  }
}

// A named voice that cannot be had for another reason than its name: the
// default voice speaks, and one line says so, with the program as the user
// starts it.
TEST(Main, SaysWhenTheNamedVoiceCannotBeUsed) {
  const dates::FixedClock clock(dates::DateTime::FromCivil(2003, 1, 20, 15, 5));
  const dates::RegionalSettings us = dates::RegionalSettings::UsEnglish();
  // With list_fails set, the first ListVoices call throws; otherwise SelectVoice throws. Either
  // way the default voice still speaks, and the error text appears in the parentheses.
  for (const bool list_fails : {true, false}) {
    auto r = std::make_shared<testing::Recording>();
    r->voices = {"Alto", "Bass"};
    r->fail_on_list_call = list_fails ? 1 : 0;
    r->fail_select = !list_fails;
    std::vector<std::string> lines;
    Platform platform{clock, us, testing::RecordingFactory(r), "Bass",
                      [&](const std::string& line) { lines.push_back(line); }};
    // Names the program in the hint; left unset, the hint says quenvik, as the test above expects.
    platform.program = "Quenvik.exe";
    EXPECT_EQ(Main("", platform), kSpoken);
    EXPECT_EQ(r->spoken.size(), 1u);
    EXPECT_EQ(lines, std::vector<std::string>{"QUENVIK_VOICE \"Bass\" cannot be used (" +
                                              std::string(list_fails ? "list" : "select") +
                                              "); the default voice speaks (Quenvik.exe --voices "
                                              "lists them)"});
  }
}

// A clock that moves one second, minute and hour on every read.
class RunawayClock final : public dates::Clock {
 public:
  // Every read changes hour, minute and second together, so a second read anywhere shows up as a
  // different value in the spoken text.
  dates::DateTime Now() const override {
    ++reads_;
    return dates::DateTime::FromCivil(2003, 1, 20, reads_ % 24, reads_ % 60, reads_ % 60);
  }
  mutable int reads_ = 0;
};

// Both a sentence with six tags and the default sentence must read the clock exactly once.
TEST(Main, OneReadingOfTheClockForEveryTagOfTheSentence) {
  const dates::RegionalSettings us = dates::RegionalSettings::UsEnglish();
  for (const char* text : {"now \"<h> <n> <s> <hh:nn:ss> <ttttt> <c>\"", ""}) {
    RunawayClock clock;
    auto r = std::make_shared<testing::Recording>();
    EXPECT_EQ(Main(text, {clock, us, testing::RecordingFactory(r), ""}), kSpoken);
    EXPECT_EQ(clock.reads_, 1) << text;
  }
  RunawayClock clock;
  auto r = std::make_shared<testing::Recording>();
  Main("now \"<h> <n> <s> <hh:nn:ss>\"", {clock, us, testing::RecordingFactory(r), ""});
  // The one read gives reads_ = 1, so every tag shows hour, minute and second 1; a second read
  // would show 2.
  EXPECT_EQ(r->spoken, std::vector<std::string>{"1 1 1 01:01:01"});
}

// QUENVIK_TEMPLATE takes the default sentence's place, and only its place.
TEST(Main, TheUsersOwnDefaultSentence) {
  const dates::FixedClock clock(dates::DateTime::FromCivil(2003, 1, 20, 15, 5));
  const dates::RegionalSettings us = dates::RegionalSettings::UsEnglish();
  const struct {
    const char* text;
    const char* said;
  } kCases[] = {
      {"", "Time: 15:05, \"Monday\""},
      // As the built-in sentence: between its quotes, as the command gives it.
      {"now", "\"Time: 15:05, \"Monday\"\""},
      {"now \"<d>\"", "20"},
      {"cus \"<dddd>\" \"1/1/2003\"", "Wednesday"},
  };
  // The template replaces only the built-in default sentence. An empty text speaks it as written.
  // "now" speaks it between added quotes, its own quotes included. A command with a sentence of
  // its own never uses it.
  for (const auto& c : kCases) {
    auto r = std::make_shared<testing::Recording>();
    Platform platform{clock, us, testing::RecordingFactory(r), ""};
    // Quotes of its own, as a template in a settings file may hold.
    platform.default_template = "Time: <hh:nn>, \"<dddd>\"";
    EXPECT_EQ(Main(c.text, platform), kSpoken) << c.text;
    EXPECT_EQ(r->spoken, std::vector<std::string>{c.said}) << c.text;
  }
}

// Each test gets a fresh base folder named by the process id, removed with its contents in
// TearDown.
class UserRuntimeDirTest : public ::testing::Test {
 protected:
  void SetUp() override {
    base_ =
        std::filesystem::temp_directory_path() / ("quenvik-runtime-" + std::to_string(getpid()));
    std::filesystem::create_directories(base_);
  }
  void TearDown() override { std::filesystem::remove_all(base_); }
  std::string Make(unsigned uid, mode_t mode) {
    const std::string dir = base_ / std::to_string(uid);
    std::filesystem::create_directory(dir);
    // chmod sets the exact mode, since the mode given at creation is reduced by the umask.
    chmod(dir.c_str(), mode);
    return dir;
  }
  std::filesystem::path base_;
  const unsigned uid_ = static_cast<unsigned>(getuid());
};

// A folder is accepted only if it is base/uid itself, a real directory rather than a link, owned
// by that uid and closed to group and others (0700). In every other case the result is "".
TEST_F(UserRuntimeDirTest, OnlyTheUsersOwnPrivateFolder) {
  EXPECT_EQ(UserRuntimeDir(base_, uid_), "");  // none
  const std::string own = Make(uid_, 0700);
  EXPECT_EQ(UserRuntimeDir(base_, uid_), own);
  chmod(own.c_str(), 0755);
  EXPECT_EQ(UserRuntimeDir(base_, uid_), "");  // others may look in
  chmod(own.c_str(), 0700);

  Make(uid_ + 1, 0700);  // ours, under another user's number
  EXPECT_EQ(UserRuntimeDir(base_, uid_ + 1), "");

  const std::string link = base_ / std::to_string(uid_ + 2);
  std::filesystem::create_directory_symlink(own, link);
  EXPECT_EQ(UserRuntimeDir(base_, uid_ + 2), "");  // a link is no such folder
}

// A set XDG_RUNTIME_DIR is kept when it names an existing folder others cannot write to, even if
// it is not private. An unset, empty, missing or world-writable value is replaced by the user's
// own private folder.
TEST_F(UserRuntimeDirTest, KeptOnlyWhenPrivate) {
  const std::string own = Make(uid_, 0700);
  const std::string chosen = (base_ / "chosen").string();
  std::filesystem::create_directory(chosen);
  chmod(chosen.c_str(), 0755);
  const std::string shared = (base_ / "shared").string();  // as /tmp is
  std::filesystem::create_directory(shared);
  chmod(shared.c_str(), 01777);
  const struct {
    const char* before;
    std::string after;
  } kCases[] = {{nullptr, own},
                {"", own},
                {chosen.c_str(), chosen},  // the user's own choice, others cannot write
                {shared.c_str(), own},     // others can put a server there
                {"/nonexistent", own}};
  for (const auto& c : kCases) {
    if (c.before == nullptr) {
      unsetenv("XDG_RUNTIME_DIR");
    } else {
      setenv("XDG_RUNTIME_DIR", c.before, 1);
    }
    // FindUserRuntimeDir rewrites the environment variable itself and returns nothing the test
    // reads.
    FindUserRuntimeDir(base_);
    const char* now = std::getenv("XDG_RUNTIME_DIR");
    EXPECT_EQ(now == nullptr ? "(unset)" : now, c.after) << (c.before ? c.before : "(unset)");
  }
  // When the base holds no private folder for the user, a rejected value is removed rather than
  // kept.
  setenv("XDG_RUNTIME_DIR", shared.c_str(), 1);
  FindUserRuntimeDir((base_ / "missing").string());
  EXPECT_EQ(std::getenv("XDG_RUNTIME_DIR"), nullptr);
}

}  // namespace
}  // namespace quenvik::modMain

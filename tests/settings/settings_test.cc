/*
 * Tests the settings path from text to decisions. ParseSettingsText turns NAME=value lines into
 * Values, each with an origin of "file:line", and collects complaint lines. ReadValues reads files
 * in the order given and lets later ones override earlier ones, with the environment over all of
 * them; it refuses files that are unsafe, too large or not regular. SettingsFiles picks the file
 * paths from HOME and XDG_CONFIG_HOME. Decide turns Values and a clock into RunSettings. The
 * fixture tests run in a folder of their own, with every setting removed from the environment.
 */
#include "settings/settings.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "settings/settings_file.h"
#include "settings/sources.h"

namespace quenvik::settings {
namespace {

// Each case is parsed as file "f". The case gives the value expected, its origin "f:N" (N is the
// 1-based line that set it, counting blank and comment lines) and the number of complaint lines;
// an empty origin means the name was never set.
TEST(SettingsFile, LinesOfNameAndValue) {
  const struct {
    const char* label;
    std::string text;
    Name name;
    const char* value;
    const char* origin;
    std::size_t lines;
  } kCases[] = {
      {"plain", "QUENVIK_QUIET=22-7\n", Name::kQuiet, "22-7", "f:1", 0},
      {"blanks around", "  QUENVIK_VOLUME \t=  40%  \n", Name::kVolume, "40%", "f:1", 0},
      {"no final newline", "QUENVIK_RATE=120", Name::kRate, "120", "f:1", 0},
      {"CR LF", "# x\r\nQUENVIK_RATE=120\r\n", Name::kRate, "120", "f:2", 0},
      {"byte order mark", "\xEF\xBB\xBFQUENVIK_OUTPUT=text\n", Name::kOutput, "text", "f:1", 0},
      {"comments and blank lines", "# QUENVIK_VOICE=x\n\n  # y\nQUENVIK_VOICE=German\n",
       Name::kVoice, "German", "f:4", 0},
      {"double quotes", "QUENVIK_TEMPLATE=\"It's <h:mm>\"\n", Name::kTemplate, "It's <h:mm>", "f:1",
       0},
      {"single quotes", "QUENVIK_TEMPLATE='say \"<h>\"'\n", Name::kTemplate, "say \"<h>\"", "f:1",
       0},
      {"quotes inside kept", "QUENVIK_TEMPLATE=<h\" h \"nn> \"x\"\n", Name::kTemplate,
       "<h\" h \"nn> \"x\"", "f:1", 0},
      {"one quote kept", "QUENVIK_TEMPLATE=\"\n", Name::kTemplate, "\"", "f:1", 0},
      {"= in the value", "QUENVIK_CHIME=/a=b.wav\n", Name::kChime, "/a=b.wav", "f:1", 0},
      {"empty value", "QUENVIK_QUIET=\n", Name::kQuiet, "", "f:1", 0},
      {"the last wins", "QUENVIK_RATE=1\nQUENVIK_RATE=2\n", Name::kRate, "2", "f:2", 0},
      {"unknown name", "QUENVIK_LOUDNESS=3\nQUENVIK_RATE=2\n", Name::kRate, "2", "f:2", 1},
      {"case counts", "quenvik_rate=3\n", Name::kRate, "", "", 1},
      {"no equals sign", "QUENVIK_RATE 3\n", Name::kRate, "", "", 1},
      {"no name", "=3\n", Name::kRate, "", "", 1},
      {"shell export", "export QUENVIK_RATE=3\n", Name::kRate, "", "", 1},
      {"NUL", std::string("QUENVIK_RATE=3\0\n", 16), Name::kRate, "", "", 1},
      {"binary",
       "\x7f"
       "ELF\x02\x01\x01\n\xff\xfe=\n",
       Name::kRate, "", "", 2},
      {"a long bad line", std::string(40, '\n') + std::string(100, 'x'), Name::kRate, "", "", 1},
      {"many bad lines", "a\nb\nc\nd\ne\nf\ng\n", Name::kRate, "", "", kMostLinesPerFile + 1},
  };
  // Fresh Values and lines for each case, so one case's settings or complaints cannot leak into
  // the next.
  for (const auto& c : kCases) {
    Values values;
    std::vector<std::string> lines;
    ParseSettingsText(c.text, "f", values, lines);
    EXPECT_EQ(values[c.name].text, c.value) << c.label;
    EXPECT_EQ(values[c.name].origin, c.origin) << c.label;
    EXPECT_EQ(lines.size(), c.lines) << c.label;
    for (const std::string& line : lines) {
      // Every complaint begins with the file name and a colon, so it can be traced to its source.
      EXPECT_TRUE(line.starts_with("f:")) << c.label << ": " << line;
    }
  }
  Values values;
  std::vector<std::string> lines;
  ParseSettingsText("\n\nQUENVIK_VOLUME=4\nQUENVIK_SPEED=3\nnonsense\n", "/etc/q.conf", values,
                    lines);
  EXPECT_EQ(lines,
            (std::vector<std::string>{
                "/etc/q.conf:4: QUENVIK_SPEED is no setting of quenvik; left out",
                "/etc/q.conf:5: not a line of the form NAME=value: \"nonsense\"; left out"}));
  // The lines vector is not cleared, so back() is the newest line. With seven bad lines,
  // kMostLinesPerFile of them are reported and one summary counts the rest. The summary has no
  // line number, only the file name.
  ParseSettingsText("a\nb\nc\nd\ne\nf\ng\n", "g", values, lines);
  EXPECT_EQ(lines.back(), "g: 2 more lines left out");
}

// Files in a folder of the test's own, the environment cleared of every
// setting.
class SettingsFileTest : public ::testing::Test {
 protected:
  // The folder name carries the pid, so test processes running at once don't share files.
  // Unsetting every setting name matters because the environment overrides the files and would
  // change the results.
  void SetUp() override {
    folder_ =
        std::filesystem::temp_directory_path() / ("quenvik-settings-" + std::to_string(getpid()));
    std::filesystem::create_directories(folder_);
    for (std::string_view name : kNameTexts) unsetenv(std::string(name).c_str());
  }
  // Unset again so values a test set with setenv don't reach later tests in the same process.
  void TearDown() override {
    std::filesystem::remove_all(folder_);
    for (std::string_view name : kNameTexts) unsetenv(std::string(name).c_str());
  }
  // Binary mode keeps CR, NUL and other bytes as given. chmod runs after the write because the
  // mode a new file gets from ofstream depends on the umask.
  std::string Write(const std::string& name, const std::string& text, mode_t mode = 0644) {
    const std::string path = folder_ / name;
    std::ofstream(path, std::ios::binary) << text;
    chmod(path.c_str(), mode);
    return path;
  }
  std::filesystem::path folder_;
};

// The site file is read first and the user file second, so the user's RATE of 120 beats the site's
// 80. The environment's VOLUME beats both.
TEST_F(SettingsFileTest, TheEnvironmentWinsOverTheUserFileOverTheSiteFile) {
  const std::string site = Write("site.conf",
                                 "QUENVIK_QUIET=22-7\nQUENVIK_RATE=80\nQUENVIK_VOLUME=50\n"
                                 "QUENVIK_CHIME=bell\n");
  const std::string user = Write("user.conf", "QUENVIK_RATE=120\nQUENVIK_VOLUME=60\n");
  setenv("QUENVIK_VOLUME", " 70% ", 1);
  setenv("QUENVIK_CHIME", "", 1);           // set and empty: the default, over the files
  setenv("QUENVIK_VOICE", "Cherokee ", 1);  // named exactly, its blank too
  std::vector<std::string> lines;
  // The missing file comes last and must change nothing, not even add a line.
  const Values values = ReadValues({site, user, (folder_ / "missing.conf").string()}, lines);
  EXPECT_EQ(lines, std::vector<std::string>{});  // a missing file is no news
  EXPECT_EQ(values[Name::kQuiet].text, "22-7");
  EXPECT_EQ(values[Name::kQuiet].origin, site + ":1");
  EXPECT_EQ(values[Name::kRate].text, "120");
  // The environment value " 70% " is trimmed to "70%", while the voice below keeps its trailing
  // blank.
  EXPECT_EQ(values[Name::kVolume].text, "70%");
  // A value from the environment has an empty origin, unlike the "path:line" of a file value.
  EXPECT_EQ(values[Name::kVolume].origin, "");
  EXPECT_EQ(values[Name::kChime].text, "");
  EXPECT_EQ(values[Name::kOutput].text, "");
  EXPECT_EQ(values[Name::kVoice].text, "Cherokee ");
}

TEST_F(SettingsFileTest, AFileOthersCouldChangeOrThatIsNoFileIsNotRead) {
  const std::string text = "QUENVIK_RATE=120\n";
  std::filesystem::create_directory(folder_ / "folder.conf");
  mkfifo((folder_ / "fifo.conf").c_str(), 0600);  // read with no writer: must not wait
  const struct {
    std::string path;
    const char* why;
  } kCases[] = {
      {Write("group.conf", text, 0664), "can be changed by others than its owner"},
      {Write("world.conf", text, 0646), "can be changed by others than its owner"},
      {Write("big.conf", text + std::string(kLargestFile, '#'), 0600), "is larger than 64 KiB"},
      {(folder_ / "folder.conf").string(), "is not a regular file"},
      {(folder_ / "fifo.conf").string(), "is not a regular file"},
  };
  // Each refused file gives exactly one line naming its path, the reason and that its settings are
  // not used; its RATE stays unset.
  for (const auto& c : kCases) {
    std::vector<std::string> lines;
    const Values values = ReadValues({c.path}, lines);
    EXPECT_EQ(values[Name::kRate].text, "") << c.path;
    ASSERT_EQ(lines.size(), 1u) << c.path;
    EXPECT_NE(lines[0].find(c.path), std::string::npos) << lines[0];
    EXPECT_NE(lines[0].find(c.why), std::string::npos) << lines[0];
    EXPECT_NE(lines[0].find("its settings are not used"), std::string::npos) << lines[0];
  }
  // Read-only for everyone, and just at the limit, are fine.
  for (const std::string& path :
       {Write("readonly.conf", text, 0444),
        Write("limit.conf", text + std::string(kLargestFile - text.size(), '#'), 0600)}) {
    std::vector<std::string> lines;
    EXPECT_EQ(ReadValues({path}, lines)[Name::kRate].text, "120") << path;
    EXPECT_EQ(lines, std::vector<std::string>{});
  }
}

TEST_F(SettingsFileTest, AFileOfAnotherUserIsNotRead) {
  // Only root can give a file away; a run as root must not take another
  // user's settings (a HOME kept by sudo).
  if (geteuid() != 0) GTEST_SKIP() << "needs root to make a file of another user";
  const std::string path = Write("theirs.conf", "QUENVIK_RATE=120\n", 0644);
  // Only root can chown a file to another owner, which is why the test is skipped otherwise. The
  // expected complaint quotes the owner's numeric id.
  ASSERT_EQ(chown(path.c_str(), 65534, 65534), 0);
  std::vector<std::string> lines;
  EXPECT_EQ(ReadValues({path}, lines)[Name::kRate].text, "");
  ASSERT_EQ(lines.size(), 1u);
  EXPECT_NE(lines[0].find("belongs to another user (65534)"), std::string::npos) << lines[0];
}

// A file this user cannot read is one line; a folder this user cannot enter
// hides whether there is a file at all, and says nothing.
TEST_F(SettingsFileTest, AFileThatCannotBeReadIsALineAHiddenOneIsNot) {
  const std::string unreadable = Write("unreadable.conf", "QUENVIK_RATE=120\n", 0000);
  std::filesystem::create_directory(folder_ / "closed");
  const std::string hidden = Write("closed/quenvik.conf", "QUENVIK_RATE=120\n", 0644);
  // The closed folder's mode is removed only after the file inside it is written, otherwise Write
  // could not create it.
  chmod((folder_ / "closed").c_str(), 0000);
  chmod(folder_.c_str(), 0755);
  // Root reads and enters anything: the checks run as the user nobody.
  if (geteuid() == 0) {
    // The uid is dropped in a forked child so the test process keeps its own identity. The child
    // reports only through its exit status: 0 passed, 1 failed, 3 could not change user.
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
      // setgid must come before setuid, since after giving up root the process may no longer
      // change its group.
      if (setgid(65534) != 0 || setuid(65534) != 0) _exit(3);
      std::vector<std::string> lines;
      const Values values = ReadValues({unreadable, hidden}, lines);
      const bool ok = values[Name::kRate].text.empty() && lines.size() == 1 &&
                      lines[0] == unreadable + " cannot be read (Permission denied); its " +
                                      "settings are not used";
      // _exit ends the child without running the test framework's exit handling a second time.
      _exit(ok ? 0 : 1);
    }
    int status = 0;
    ASSERT_EQ(waitpid(child, &status, 0), child);
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << status;
  } else {
    std::vector<std::string> lines;
    EXPECT_EQ(ReadValues({unreadable, hidden}, lines)[Name::kRate].text, "");
    EXPECT_EQ(lines, std::vector<std::string>{unreadable + " cannot be read (Permission denied); "
                                                           "its settings are not used"});
  }
  // Restore access so TearDown's remove_all can enter the folder and delete it.
  chmod((folder_ / "closed").c_str(), 0755);
}

TEST_F(SettingsFileTest, WhereTheFilesAre) {
  // HOME is saved and put back at the end, because other code in the same process may read it.
  const char* home = std::getenv("HOME");
  const std::string kept_home = home == nullptr ? "" : home;
  setenv("HOME", "/home/someone", 1);
  unsetenv("XDG_CONFIG_HOME");
  // With HOME set and no XDG_CONFIG_HOME, the user file goes under HOME/.config, after the site
  // file.
  EXPECT_EQ(SettingsFiles(),
            (std::vector<std::string>{"/etc/quenvik/quenvik.conf",
                                      "/home/someone/.config/quenvik/quenvik.conf"}));
  setenv("XDG_CONFIG_HOME", "/cfg", 1);
  EXPECT_EQ(SettingsFiles().back(), "/cfg/quenvik/quenvik.conf");
  setenv("XDG_CONFIG_HOME", "relative", 1);  // not absolute: not used
  EXPECT_EQ(SettingsFiles().back(), "/home/someone/.config/quenvik/quenvik.conf");
  unsetenv("HOME");
  unsetenv("XDG_CONFIG_HOME");
  // With neither variable set, only the site file is read.
  EXPECT_EQ(SettingsFiles(), std::vector<std::string>{"/etc/quenvik/quenvik.conf"});
  if (home != nullptr) setenv("HOME", kept_home.c_str(), 1);
}

// Gives every listed name the same origin "u.conf:3", so the "(set in u.conf:3)" part of Decide's
// messages can be checked.
Values With(std::initializer_list<std::pair<Name, const char*>> set) {
  Values values;
  for (const auto& [name, text] : set) values[name] = {text, "u.conf:3"};
  return values;
}

TEST(Decide, WhatTheSettingsDecide) {
  // 23:30 falls inside the quiet hours "22-7", which run across midnight.
  const dates::FixedClock night(dates::DateTime::FromCivil(2026, 12, 13, 23, 30, 0));
  using engines::OutputKind;
  {
    // Quiet: nothing else is decided, not even the chime file looked at.
    const RunSettings run =
        Decide(With({{Name::kQuiet, "22-7"}, {Name::kChime, "/nonexistent.wav"}}), night);
    EXPECT_TRUE(run.quiet);
    EXPECT_EQ(run.output.kind, OutputKind::kDevice);
    EXPECT_EQ(run.lines, std::vector<std::string>{});
  }
  {
    // Printed text is made in quiet hours too, and has no sound settings.
    const RunSettings run = Decide(With({{Name::kOutput, "text"},
                                         {Name::kQuiet, "22-7"},
                                         {Name::kVolume, "loud"},
                                         {Name::kTemplate, "<h>"},
                                         {Name::kVoice, "German"}}),
                                   night);
    EXPECT_FALSE(run.quiet);
    EXPECT_EQ(run.output.kind, OutputKind::kText);
    EXPECT_EQ(run.lines, std::vector<std::string>{});
    EXPECT_EQ(run.default_template, "<h>");
    EXPECT_EQ(run.voice, "German");
  }
  {
    // A WAV file is made in quiet hours, with the sound settings; lines about
    // values from a file say where they were set.
    const RunSettings run = Decide(With({{Name::kOutput, "wav:/tmp/x.wav"},
                                         {Name::kQuiet, "22-7"},
                                         {Name::kVolume, "40%"},
                                         {Name::kRate, "fast"},
                                         {Name::kChime, "bell"}}),
                                   night);
    EXPECT_FALSE(run.quiet);
    EXPECT_EQ(run.output.path, "/tmp/x.wav");
    EXPECT_EQ(run.sound.volume, 40);
    // "fast" is not a number in 25..400, so the rate falls back to 100 and a line explains why,
    // citing where the value was set.
    EXPECT_EQ(run.sound.rate, 100);
    EXPECT_TRUE(run.sound.chime);
    EXPECT_EQ(run.lines, std::vector<std::string>{
                             "QUENVIK_RATE \"fast\" is not a whole number from 25 to 400; 100 is "
                             "used (set in u.conf:3)"});
  }
  {
    Values values = With({{Name::kQuiet, "late"}, {Name::kChime, "bell"}});
    // The output value has an empty origin, as a value from the environment would.
    values[Name::kOutput] = {"speech-dispatcher", ""};
    const RunSettings run = Decide(values, night);
    // "late" is not valid quiet hours, so the run is not quiet. The single complaint is about it
    // and ends with its file origin.
    EXPECT_FALSE(run.quiet);
    // The chime is played through the sound server before the sentence is
    // handed over.
    EXPECT_TRUE(run.sound.chime);
    ASSERT_EQ(run.lines.size(), 1u);
    EXPECT_TRUE(run.lines[0].ends_with("no quiet hours (set in u.conf:3)")) << run.lines[0];
  }
  {
    // Output kinds are matched case-sensitively: "Text" is invalid, and the raw text is kept in
    // path.
    const RunSettings run = Decide(With({{Name::kOutput, "Text"}}), night);
    EXPECT_EQ(run.output.kind, OutputKind::kInvalid);
    EXPECT_EQ(run.output.path, "Text");
  }
}

}  // namespace
}  // namespace quenvik::settings

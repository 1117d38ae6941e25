#include "engines/espeak_engine.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>

#include "engines/output.h"

namespace quenvik::engines {
namespace {

TEST(Output, ChoiceFromTheVariable) {
  EXPECT_EQ(ParseOutput(nullptr).kind, OutputKind::kDevice);
  EXPECT_EQ(ParseOutput("").kind, OutputKind::kDevice);
  EXPECT_EQ(ParseOutput("device").kind, OutputKind::kDevice);
  EXPECT_EQ(ParseOutput("text").kind, OutputKind::kText);
  EXPECT_EQ(ParseOutput("speech-dispatcher").kind, OutputKind::kSpeechDispatcher);
  EXPECT_EQ(ParseOutput("wav:/tmp/a b.wav").path, "/tmp/a b.wav");
  for (const char* bad :
       {"wav:", "Device", "TEXT", "wav", "file:/tmp/x", " text", "speechd", "speech-dispatcher:"}) {
    EXPECT_EQ(ParseOutput(bad).kind, OutputKind::kInvalid) << bad;
  }
  const auto factory = MakeEngineFactory(ParseOutput("nonsense"), "");
  EXPECT_THROW(factory(), EngineError);
}

TEST(Output, VolumeAndRateInRangeOrTheDefault) {
  const struct {
    const char* volume;
    const char* rate;
    int want_volume;
    int want_rate;
    std::size_t warnings;
  } kCases[] = {
      {nullptr, nullptr, 100, 100, 0},                 // unset
      {"", "", 100, 100, 0},                           // empty counts as unset
      {"0", "25", 0, 25, 0},                           // the lowest
      {"100", "400", 100, 400, 0},                     // the highest
      {"050", "075", 50, 75, 0},                       // leading zeros
      {"0050", "0000000000000000000400", 50, 400, 0},  // as many as given
      {"000", "0025", 0, 25, 0},
      {"0101", "0024", 100, 100, 2},
      {"101", "24", 100, 100, 2},  // just outside
      {"401", "401", 100, 100, 2},
      {"-0", "+50", 100, 100, 2},  // signs
      {"50 ", "5e1", 100, 100, 2},
      {"99999999999999999999", "0x32", 100, 100, 2},
      {"40%", "150%", 40, 150, 0},  // a percent sign after the number
      {"40 %", "0025\t%", 40, 25, 0},
      {"%", "%%", 100, 100, 2},
      {"101%", "50%x", 100, 100, 2},
      {"% 40", "-5%", 100, 100, 2},
  };
  for (const auto& c : kCases) {
    std::vector<std::string> warnings;
    const SoundSettings s = ParseSoundSettings(c.volume, c.rate, warnings);
    const std::string label =
        std::string(c.volume ? c.volume : "(unset)") + " " + (c.rate ? c.rate : "(unset)");
    EXPECT_EQ(s.volume, c.want_volume) << label;
    EXPECT_EQ(s.rate, c.want_rate) << label;
    EXPECT_EQ(warnings.size(), c.warnings) << label;
    // Any value given, 100 and bad ones too, is set on a voice that has
    // settings of its own.
    EXPECT_EQ(s.volume_given, c.volume != nullptr && *c.volume != '\0') << label;
    EXPECT_EQ(s.rate_given, c.rate != nullptr && *c.rate != '\0') << label;
  }
}

// The speech service keeps the user's own volume and rate unless a good
// value was given.
// A bad value is given too: its line says the default is used, and an engine
// with settings of its own then really sets the default.
TEST(Output, GivenWhenSet) {
  const struct {
    const char* value;
    bool given;
  } kCases[] = {{nullptr, false}, {"", false}, {"100", true}, {"050", true}, {"x", true}};
  for (const auto& c : kCases) {
    std::vector<std::string> warnings;
    const SoundSettings s = ParseSoundSettings(c.value, c.value, warnings);
    EXPECT_EQ(s.volume_given, c.given) << (c.value ? c.value : "(unset)");
    EXPECT_EQ(s.rate_given, c.given) << (c.value ? c.value : "(unset)");
  }
}

TEST(Output, VoiceLanguageFromTheLocale) {
  const struct {
    const char* lc_all;
    const char* lc_messages;
    const char* lang;
    const char* language;
  } kCases[] = {
      {nullptr, nullptr, "en_US.UTF-8", "en-us"},
      {nullptr, nullptr, "de_DE.UTF-8@euro", "de-de"},
      {"", "fr_BE", "de_DE", "fr-be"},
      {"en_GB", "fr_FR", "de_DE", "en-gb"},
      {nullptr, nullptr, "de", "de"},
      {nullptr, nullptr, "de.UTF-8", "de"},
      {nullptr, nullptr, "C.UTF-8", ""},
      {nullptr, nullptr, nullptr, ""},
      {nullptr, nullptr, "POSIX", ""},
      {nullptr, "", "pt_BR", "pt-br"},
      {nullptr, nullptr, "es_MX.UTF-8", "es-419"},
      {nullptr, nullptr, "es_AR", "es-419"},
      {nullptr, nullptr, "es_ES.UTF-8", "es-es"},
      {nullptr, nullptr, "ES_mx", "es-mx"},
  };
  for (const auto& c : kCases) {
    const std::pair<const char*, const char*> vars[] = {
        {"LC_ALL", c.lc_all}, {"LC_MESSAGES", c.lc_messages}, {"LANG", c.lang}};
    for (const auto& [name, value] : vars) {
      if (value == nullptr) {
        unsetenv(name);
      } else {
        setenv(name, value, 1);
      }
    }
    EXPECT_EQ(VoiceLanguageFromEnvironment(), c.language) << (c.lang ? c.lang : "(unset)");
  }
}

TEST(EspeakEngine, ControlCharactersBecomeBlanks) {
  const struct {
    std::string in;
    std::string out;
  } kCases[] = {
      {"\x01"
       "500S hello",
       " 500S hello"},
      {"a\nb\tc\x1b[1m\x7f", "a b c [1m "},
      {"\xc2\x85"
       "a\xc2\x9f"
       "b",
       " a b"},  // C1 as characters
      {"\x81"
       "a\xff",
       " a\xff"},  // a lone C1 byte; other bytes stay
      {"été – 3:05 <b>", "été – 3:05 <b>"},
      {std::string("a\0b", 3), "a b"},
  };
  for (const auto& c : kCases) EXPECT_EQ(WithoutControls(c.in), c.out) << c.in;
}

// The real engine, writing to a file so that no sound card is needed.
TEST(EspeakEngine, ListsSelectsAndSpeaks) {
  const std::filesystem::path wav = std::filesystem::temp_directory_path() /
                                    ("quenvik-test-" + std::to_string(getpid()) + ".wav");
  std::unique_ptr<VoiceEngine> engine;
  try {
    engine = MakeEspeakEngine("en-us", wav.string());
  } catch (const EngineError& e) {
    GTEST_FAIL() << "no espeak-ng voice data (install espeak-ng: scripts/deps.sh): " << e.what();
  }
  const std::vector<std::string> voices = engine->ListVoices();
  ASSERT_FALSE(voices.empty());
  EXPECT_EQ(engine->ListVoices(), voices);  // a fixed order
  const auto american = std::find(voices.begin(), voices.end(), "English (America)");
  ASSERT_NE(american, voices.end());
  EXPECT_NO_THROW(engine->SelectVoice(static_cast<std::size_t>(american - voices.begin())));
  EXPECT_THROW(engine->SelectVoice(voices.size()), EngineError);

  engine->Speak("");
  EXPECT_LT(std::filesystem::file_size(wav), 1000u);  // a header and the end pause
  engine->Speak("It's 3:05 pm.");
  EXPECT_GT(std::filesystem::file_size(wav), 10000u);
  // U+0001 would start a command: "500S" makes the voice 3.2 times faster.
  engine->Speak(" 500S hello there, it is three o'clock");
  const auto plain = std::filesystem::file_size(wav);
  engine->Speak(
      "\x01"
      "500S hello there, it is three o'clock");
  EXPECT_NEAR(static_cast<double>(std::filesystem::file_size(wav)), static_cast<double>(plain),
              static_cast<double>(plain) / 50);
  std::ifstream in(wav, std::ios::binary);
  char riff[4] = {};
  in.read(riff, 4);
  EXPECT_EQ(std::string(riff, 4), "RIFF");
  std::filesystem::remove(wav);
}

// --voices: the engine's own list, in its order, with the voice that a
// locale gets by itself marked. libespeak-ng 1.51 hangs when stopped a second
// time in one process, so this runs in a process of its own.
TEST(EspeakEngine, VoiceListingMarksTheLocalesVoice) {
  const auto marked = [] {
    try {
      std::string chosen;
      for (const VoiceEntry& v : ListEspeakVoices("de")) {
        if (v.chosen) chosen += v.description + " " + v.language + ";";
      }
      std::fputs(chosen.c_str(), stderr);
      std::exit(chosen == "German de;" ? 0 : 1);
    } catch (const EngineError& e) {
      std::fputs(e.what(), stderr);
      std::exit(2);
    }
  };
  GTEST_FLAG_SET(death_test_style, "threadsafe");  // a fresh process, not a fork
  EXPECT_EXIT(marked(), ::testing::ExitedWithCode(0), "^German de;$");
}

}  // namespace
}  // namespace quenvik::engines

// The run sequence: prepare the voice, announce, end.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "dates/clock.h"
#include "dates/regional.h"
#include "engines/engine.h"

namespace quenvik::modMain {

// What a run takes from the machine; tests pass a fixed clock and a recording
// engine.
struct Platform {
  const dates::Clock& clock;
  const dates::RegionalSettings& settings;
  engines::EngineFactory create_voice;
  std::string preferred_voice;
  // Told, in one line each, why nothing could be spoken, and when
  // `preferred_voice` names no installed voice or cannot be selected. May be
  // empty.
  std::function<void(const std::string&)> report = {};
  // The program as the user starts it, for the hint in those lines.
  std::string program = "quenvik";
  // The user's own default sentence (QUENVIK_TEMPLATE); empty for the
  // built-in one.
  std::string default_template = {};
};

// Exit statuses.
inline constexpr int kSpoken = 0;         // the command's own sentence
inline constexpr int kFailureSpoken = 1;  // the failure sentence
inline constexpr int kNothingSpoken = 2;  // no voice, or speaking failed

// Prepares the voice, announces `argument_text` and returns the exit status.
// Reports the reason when the status is kNothingSpoken.
int Main(const std::string& argument_text, const Platform& platform) noexcept;

// One text from arguments that arrive split and unquoted: the first as typed,
// each later one between double quotes with each quote inside it written
// twice (modQuenvik::QuotedArgument reads it back), all joined by single
// blanks. No arguments give the empty text.
//   {"now", "It's <h:mm>"}      ->  now "It's <h:mm>"
//   {"now", "<h:mm> \"sharp\""}  ->  now "<h:mm> ""sharp"""
std::string JoinArguments(const std::vector<std::string>& arguments);

}  // namespace quenvik::modMain

// Where the settings come from on this platform: the settings files and the
// environment.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engines/output.h"

namespace quenvik::settings {

// The settings files, the one that gives way first: on Linux
// /etc/quenvik/quenvik.conf, then $XDG_CONFIG_HOME/quenvik/quenvik.conf
// ($HOME/.config when XDG_CONFIG_HOME is unset or not an absolute path); on
// Windows %APPDATA%\Quenvik\quenvik.conf.
std::vector<std::string> SettingsFiles();

// The text of the settings file at `path`. Nothing, with `why` empty, when
// there is no such file; nothing, with `why` saying why, when it is not to be
// read: not a regular file, larger than kLargestFile, or (on Linux) owned by
// another user than the one running (root aside) or writable by others than
// its owner.
std::optional<std::string> ReadSettingsFile(const std::string& path, std::string& why);

// The environment variable `name`, when it is set (an empty one too on Linux;
// Windows has none). On Windows without the blanks around it, as cmd keeps
// the blank of "set QUENVIK_OUTPUT=text && ...".
std::optional<std::string> EnvironmentValue(std::string_view name);

// QUENVIK_OUTPUT's value as this platform takes it: on Windows its fixed
// words in any case ("TEXT", "Wav:"), as Windows names go; on Linux as given.
std::string OutputValue(std::string_view value);

// Whether this platform offers the output: Windows has no WAV files and no
// speech-dispatcher.
bool Offered(engines::OutputKind kind);

}  // namespace quenvik::settings

// Where a run started outside the user's session (cron, a timer without a
// login) finds the session's services, such as the sound server's socket.
#pragma once

#include <string>

namespace quenvik::modMain {

// `base`/`uid` (base is /run/user) when it is a folder, not a link, that
// belongs to `uid` and has mode 0700, as the login manager makes it; empty
// otherwise. Only the folder the system itself makes is trusted: no other
// place is guessed.
std::string UserRuntimeDir(const std::string& base, unsigned uid);

// Whether `dir` is a folder that no one but its owner can write to, and its
// owner is `uid`, or `uid` is root's (a root job may speak through a user's
// own sound server, in that user's private runtime folder).
bool PrivateRuntimeDir(const std::string& dir, unsigned uid);

// Keeps XDG_RUNTIME_DIR when it names a PrivateRuntimeDir: a folder others can
// write to may hold their sound server's socket in place of ours. Otherwise
// (unset, empty, or not private) sets it to UserRuntimeDir(base, our uid), or
// unsets it when there is none.
void FindUserRuntimeDir(const std::string& base = "/run/user");

}  // namespace quenvik::modMain

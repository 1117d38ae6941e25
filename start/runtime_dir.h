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

// When XDG_RUNTIME_DIR is unset or empty and UserRuntimeDir(base, our uid)
// names a folder, sets XDG_RUNTIME_DIR to it.
void FindUserRuntimeDir(const std::string& base = "/run/user");

}  // namespace quenvik::modMain

/*
 * Reads the home folders from the environment, anew at each call.
 */
#include "platform/home_folder.h"

#include "base/environment.h"

namespace tolvan {

Path home_folder() { return env_bytes("HOME").value_or(""); }

Path tool_home_folder() { return env_bytes("HOME").value_or(env_bytes("USERPROFILE").value_or("")); }

}  // namespace tolvan

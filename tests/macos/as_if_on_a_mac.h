#pragma once

// Makes a file of src/base take its macOS branches over Linux's headers. That finds slips in our own code; whether a
// Mac declares these three names in this way, it cannot tell.

// First, while they still know which system this is.
#include <spawn.h>

#include <filesystem>
#include <thread>

#undef __linux__
#define __APPLE__ 1

#define CLOCK_UPTIME_RAW 0
#define POSIX_SPAWN_CLOEXEC_DEFAULT 0
int posix_spawn_file_actions_addinherit_np(posix_spawn_file_actions_t* actions, int descriptor);

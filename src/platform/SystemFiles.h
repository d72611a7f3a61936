// SPDX-License-Identifier: MIT
// Files outside the current folder, read by absolute path (the system word
// list), and the environment.
#pragma once

#include <cstddef>
#include <optional>
#include <string>

// Reads at most limit bytes of the file at path (UTF-8, as the file system
// names it) into bytes; a longer file gives limit + 1 bytes, so the caller
// can tell it is too long. Returns 0 or an error number
// (platform/ErrorNumbers.h): 53 when there is no such file.
int ReadSystemFile(const std::string& path, std::string& bytes, std::size_t limit);

// The value of an environment variable, if it is set.
std::optional<std::string> EnvironmentValue(const char* name);

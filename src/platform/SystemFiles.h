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
// (platform/ErrorNumbers.h): 53 when there is no such file, kNotAPlainFile
// for a folder, a fifo or a device. The open never waits (for a fifo's
// writer, say), so no signal is kept waiting either.
int ReadSystemFile(const std::string& path, std::string& bytes, std::size_t limit);
// ReadSystemFile's answer for a path that is not a plain file.
constexpr int kNotAPlainFile = -3;

// Reads the open file fd from where it stands into bytes, at most limit + 1
// bytes (the one past the limit tells a file that is too long); size, when
// known, is the file's size, so that the room is taken at once. Returns 0,
// or an error number with bytes empty. The folder's reads share it.
int ReadOpenFile(int fd, std::string& bytes, std::size_t limit, std::size_t size = 0);

// The value of an environment variable, if it is set.
std::optional<std::string> EnvironmentValue(const char* name);

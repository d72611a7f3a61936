// SPDX-License-Identifier: MIT
// Writing a whole buffer to a descriptor: the painter's frames and the
// folder's files.
#pragma once

#include <string_view>

// Writes every byte to fd, going on after a short write or a signal.
// Returns 0, or the errno of the write that failed.
int WriteAll(int fd, std::string_view bytes);

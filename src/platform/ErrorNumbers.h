// SPDX-License-Identifier: MIT
// Error numbers the program shows, in the classic BASIC numbering.
#pragma once

namespace errors {

constexpr int kNone = 0;
constexpr int kDeviceIo = 57;
constexpr int kFileNotFound = 53;
// Another copy of the program keeps changing the folder's files.
constexpr int kFileLocked = 55;
constexpr int kFileExists = 58;
constexpr int kDiskFull = 61;
constexpr int kBadFileName = 64;
constexpr int kTooManyFiles = 67;
constexpr int kPermissionDenied = 70;
// A file with more than one name (hard links): never written again.
constexpr int kLinkedFile = 74;
constexpr int kOther = 75;

// The number for a failed system call's errno.
int FromErrno(int err);

}  // namespace errors

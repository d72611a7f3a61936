// SPDX-License-Identifier: MIT
#include "platform/ErrorNumbers.h"

#include <cerrno>

namespace errors {

// Folds a system call's errno into the few numbers the program shows, several causes sharing one;
// an errno without a case of its own becomes kOther, so a failure never comes back as 0.
int FromErrno(int err) {
  switch (err) {
    case 0:
      return kNone;
    case ENOENT:
    case ENOTDIR:
      return kFileNotFound;
    case EEXIST:
    case ENOTEMPTY:
      return kFileExists;
    case ENOSPC:
    case EDQUOT:
      return kDiskFull;
    case EACCES:
    case EPERM:
    case EROFS:
      return kPermissionDenied;
    case ENAMETOOLONG:
    case EINVAL:
    case EILSEQ:
      return kBadFileName;
    case EIO:
      return kDeviceIo;
    case EMFILE:
    case ENFILE:
      return kTooManyFiles;
    default:
      return kOther;
  }
}

}  // namespace errors

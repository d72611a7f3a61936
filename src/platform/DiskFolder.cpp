#include "platform/DiskFolder.h"

#include <dirent.h>
#include <sys/stat.h>

#include <cerrno>

#include "platform/ErrorNumbers.h"
#include "screen/Cp850.h"

DiskFolder::DiskFolder(std::string path) : path_(std::move(path)) {}

std::string DiskFolder::FullPath(const std::string& name) const {
  return path_ + "/" + cp850::ToUtf8(name);
}

int DiskFolder::List(std::vector<FolderEntry>& out) {
  out.clear();
  DIR* dir = opendir(path_.c_str());
  if (!dir) return errors::FromErrno(errno);
  while (const dirent* d = readdir(dir)) {
    const std::string utf8 = d->d_name;
    if (utf8 == "." || utf8 == "..") continue;
    struct stat st {};
    if (stat((path_ + "/" + utf8).c_str(), &st) != 0 || !S_ISREG(st.st_mode)) continue;
    out.push_back({cp850::FromUtf8(utf8), static_cast<std::int64_t>(st.st_mtim.tv_sec) * 1'000'000'000 +
                                             st.st_mtim.tv_nsec});
  }
  closedir(dir);
  return 0;
}

std::string DiskFolder::Path() { return cp850::FromUtf8(path_); }

// Placeholders: replaced by the file layer.
int DiskFolder::Read(const std::string&, std::string&, std::size_t) { return errors::kOther; }
int DiskFolder::WriteSynced(const std::string&, std::string_view) { return errors::kOther; }
int DiskFolder::AppendSynced(const std::string&, std::string_view) { return errors::kOther; }
int DiskFolder::RenameNoReplace(const std::string&, const std::string&) { return errors::kOther; }
int DiskFolder::RenameReplace(const std::string&, const std::string&) { return errors::kOther; }
int DiskFolder::Remove(const std::string&) { return errors::kOther; }

#include "files/FolderOps.h"

#include <vector>

#include "app/Constants.h"
#include "app/TextOps.h"
#include "platform/ErrorNumbers.h"
#include "platform/Folder.h"
#include "screen/Cp850.h"

namespace {

const std::string kTemp{kTempFileName};

// Writes "~tmp" and hands it to rename; "~tmp" never outlives a failure.
template <typename Rename>
int ThroughTemp(Folder& folder, std::string_view bytes, Rename rename) {
  int err = folder.WriteSynced(kTemp, bytes);
  if (!err) err = rename();
  if (err) folder.Remove(kTemp);
  return err;
}

// The other case of a letter beyond ASCII. In Unicode's Latin-1 block the
// capitals U+00C0-U+00DE (but the sign U+00D7) sit 0x20 below their small
// letters; a pair counts only when the code page has both.
char OtherCase(char c, bool toCapital) {
  const auto byte = static_cast<unsigned char>(c);
  if (byte < 128) return c;
  const char32_t u = cp850::ToUnicode(byte);
  const char32_t first = toCapital ? 0xE0 : 0xC0;
  if (u < first || u > first + 0x1E || u == first + 0x17) return c;
  const auto other = cp850::FromUnicode(toCapital ? u - 0x20 : u + 0x20);
  return other ? static_cast<char>(*other) : c;
}

}  // namespace

std::string NameInCapitals(std::string_view name) {
  std::string out = ToUpperAscii(name);
  for (char& c : out) c = OtherCase(c, true);
  return out;
}

std::string NameInLowerCase(std::string_view name) {
  std::string out = ToLowerAscii(name);
  for (char& c : out) c = OtherCase(c, false);
  return out;
}

bool SameFileName(std::string_view a, std::string_view b) {
  return a.size() == b.size() && NameInCapitals(a) == NameInCapitals(b);
}

int FindFile(Folder& folder, std::string_view name, std::string& found) {
  found.clear();
  std::vector<FolderEntry> entries;
  if (const int err = folder.List(entries)) return err;
  // The exact spelling first, so that of two files differing in case on a
  // case-sensitive disk the one named is taken.
  for (const FolderEntry& e : entries) {
    if (e.name == name) {
      found = e.name;
      return 0;
    }
  }
  for (const FolderEntry& e : entries) {
    if (SameFileName(e.name, name)) {
      found = e.name;
      return 0;
    }
  }
  return errors::kFileNotFound;
}

int WriteNewFile(Folder& folder, const std::string& name, std::string_view bytes) {
  std::string existing;
  const int err = FindFile(folder, name, existing);
  if (err == 0) return errors::kFileExists;
  if (err != errors::kFileNotFound) return err;
  // The rename itself refuses a target that appeared in the meantime.
  return ThroughTemp(folder, bytes, [&] { return folder.RenameNoReplace(kTemp, name); });
}

int ReplaceFile(Folder& folder, const std::string& name, std::string_view bytes) {
  std::string target;
  const int err = FindFile(folder, name, target);
  if (err == errors::kFileNotFound) {
    target = name;
  } else if (err) {
    return err;
  }
  return ThroughTemp(folder, bytes, [&] { return folder.RenameReplace(kTemp, target); });
}

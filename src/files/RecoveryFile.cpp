// SPDX-License-Identifier: MIT
#include "files/RecoveryFile.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <optional>

#include "core/AnagramList.h"
#include "files/AnaFile.h"
#include "files/AnaNames.h"

namespace {

// Turns a RecoveryRecord into the bytes of a recovery file and back. RecoveryBytes writes the
// fields with PutField and PutNumber, then puts the magic line, length and checksum before them.
// ParseRecovery goes the other way: it checks that envelope first, then ReadPayload takes the
// fields through a FieldReader and FieldsFit tests them against each other. Writer and reader
// share no table of fields, so a change to the order, count or form of the fields must be made in
// both functions.
constexpr std::string_view kMagic = "PERMUTAPAROLE RECUPERO 1\n";
// Bound applied on reading only: a longer field would be written, but the file then refused. It
// also keeps the offset sums in Field far from overflow.
constexpr std::size_t kMaxField = 4096;
constexpr std::size_t kMaxNameLength = 255;

// The length rules, not the separators, so bytes may themselves hold ':' or LF. "ROMA" becomes
// "4:ROMA" and LF.
void PutField(std::string& out, std::string_view bytes) {
  out += std::to_string(bytes.size());
  out += ':';
  out += bytes;
  out += '\n';
}

void PutNumber(std::string& out, unsigned long long n) {
  PutField(out, std::to_string(n));
}

// Filled from the last digit backwards, four bits at a time, so leading zeros stay: 0x1f gives
// fourteen zeros and "1f". The fixed width matters because ParseRecovery compares the checksum as
// text.
std::string Hex16(std::uint64_t n) {
  static constexpr char kDigits[] = "0123456789abcdef";
  std::string hex(16, '0');
  for (int i = 15; i >= 0; --i, n >>= 4) hex[static_cast<std::size_t>(i)] = kDigits[n & 15];
  return hex;
}

// ReadPayload picks these out by position, so the order is part of the format. With
// showSourcePhrase and residueCompact set and splitVowels not, the result is "101".
std::string Flags(const RecoveryRecord& r) {
  std::string flags;
  for (const bool f : {r.showSourcePhrase, r.bench.splitVowels, r.bench.residueCompact})
    flags += f ? '1' : '0';
  return flags;
}

// Reads the fields of a payload one by one; any fault sticks.
class FieldReader {
 public:
  explicit FieldReader(std::string_view bytes) : rest_(bytes) {}

  // The view returned points into the caller's bytes and lives only as long as they do. A refused
  // field leaves rest_ where it was, so the next call meets the same fault.
  std::optional<std::string_view> Field() {
    std::size_t length = 0;
    // The ':' must lie within these six bytes, which leaves at most five digits for the length. On
    // empty input from_chars reports an error, and the test below stops before it looks at a byte.
    const char* end = rest_.data() + std::min<std::size_t>(rest_.size(), 6);
    const auto [stop, ec] = std::from_chars(rest_.data(), end, length);
    if (ec != std::errc() || stop == rest_.data() || stop == end || *stop != ':' ||
        length > kMaxField || (rest_.front() == '0' && length != 0) || rest_.front() == '+') {
      return std::nullopt;
    }
    const std::size_t start = static_cast<std::size_t>(stop - rest_.data()) + 1;
    if (rest_.size() < start + length + 1 || rest_[start + length] != '\n') return std::nullopt;
    const std::string_view field = rest_.substr(start, length);
    rest_.remove_prefix(start + length + 1);
    return field;
  }

  // A decimal number of at most digits digits, no sign, no leading zero.
  std::optional<unsigned long long> Number(std::size_t digits, unsigned long long max) {
    // The field is consumed even when its number is then refused, so later reads can still
    // succeed: the caller must test each result.
    const auto field = Field();
    if (!field || field->empty() || field->size() > digits) return std::nullopt;
    if ((*field)[0] == '0' && field->size() > 1) return std::nullopt;
    unsigned long long n = 0;
    for (const char c : *field) {
      if (c < '0' || c > '9') return std::nullopt;
      n = n * 10 + static_cast<unsigned>(c - '0');
    }
    if (n > max) return std::nullopt;
    return n;
  }

  bool AtEnd() const { return rest_.empty(); }

 private:
  std::string_view rest_;
};

// Empty text passes, so a caller that needs content must check the size as well.
bool AllOf(std::string_view text, std::string_view allowed) {
  return text.find_first_not_of(allowed) == std::string_view::npos;
}

constexpr std::string_view kDigits = "0123456789";
constexpr std::string_view kBootChars = "0123456789abcdef-";

std::array<int, 26> LetterCounts(std::string_view text) {
  std::array<int, 26> counts{};
  for (const char c : text)
    if (c >= 'A' && c <= 'Z') ++counts[static_cast<std::size_t>(c - 'A')];
  return counts;
}

// The workbench of a record: a line of capitals and "_", a residue of
// capitals and blanks, which together hold the phrase's letters exactly,
// and a cursor on the line.
bool WorkbenchFits(const RecoveryRecord& r) {
  if (r.bench.workLine.size() > kMaxField || r.bench.residue.size() > kMaxField) return false;
  if (!AllOf(r.bench.workLine, "ABCDEFGHIJKLMNOPQRSTUVWXYZ_")) return false;
  if (!AllOf(r.bench.residue, "ABCDEFGHIJKLMNOPQRSTUVWXYZ ")) return false;
  // Counted together because letters move between line and residue. For "ROMA CITTA", line
  // "CITTA_" and residue "ROM  A" add up to two A, two T and one each of C, I, M, O and R, as in
  // the phrase; blanks and "_" are not counted.
  std::array<int, 26> both = LetterCounts(r.bench.workLine);
  const std::array<int, 26> rest = LetterCounts(r.bench.residue);
  for (std::size_t i = 0; i < both.size(); ++i) both[i] += rest[i];
  if (both != LetterCounts(r.phrase)) return false;
  // The cursor may stand just after the last character: 6 is accepted on a line of six, 7 is not.
  return r.bench.cursorIndex >= 0 &&
         r.bench.cursorIndex <= static_cast<int>(r.bench.workLine.size());
}

bool FileFits(const RecoveryRecord& r) {
  if (r.fileName.empty()) return r.fileState == FileState::NotSaved;
  if (r.fileName.size() > kMaxNameLength || !IsAnaFileName(r.fileName)) return false;
  for (const char c : r.fileName) {
    // Where char is signed, an accented letter of code page 850 is negative and would pass for a
    // control character without this cast.
    const auto u = static_cast<unsigned char>(c);
    if (u < 0x20 || u == 0x7f || c == '/') return false;
  }
  return true;
}

bool FieldsFit(const RecoveryRecord& r) {
  // The phrase goes first, since the entries and the workbench letters are then measured against
  // it.
  if (!IsSourcePhrase(r.phrase)) return false;
  if (r.entries.size() > static_cast<std::size_t>(kMaxAnagrams)) return false;
  for (const std::string& e : r.entries)
    if (!IsEntryOf(r.phrase, e)) return false;
  if (!FileFits(r)) return false;
  if (r.place == WorkPlace::Workbench) return WorkbenchFits(r);
  return r.place == WorkPlace::PhraseScreen && r.bench.workLine.empty() &&
         r.bench.residue.empty() && r.bench.cursorIndex == 0;
}

// May leave r half filled when it returns false, so it must be given a record that can be thrown
// away.
bool ReadPayload(std::string_view payload, RecoveryRecord& r) {
  FieldReader in(payload);
  // The bound is the largest 32-bit signed value, so the cast to long below keeps the number on
  // any platform.
  const auto pid = in.Number(10, 0x7fffffff);
  const auto started = in.Number(20, ~0ULL);
  const auto boot = in.Field();
  const auto date = in.Field();
  const auto time = in.Field();
  const auto place = in.Number(1, 2);
  const auto phrase = in.Field();
  const auto fileName = in.Field();
  const auto fileState = in.Number(1, 2);
  const auto listState = in.Number(1, 2);
  const auto fileSum = in.Field();
  const auto workLine = in.Field();
  const auto residue = in.Field();
  const auto cursor = in.Number(4, kMaxField);
  const auto mode = in.Number(1, 1);
  const auto flags = in.Field();
  const auto count = in.Number(3, kMaxAnagrams);
  // Tested before any of the values is used, since reading through an empty optional is undefined.
  if (!pid || !started || !boot || !date || !time || !place || !phrase || !fileName || !fileState ||
      !listState || !fileSum || !workLine || !residue || !cursor || !mode || !flags || !count) {
    return false;
  }
  if (boot->size() > 64 || !AllOf(*boot, kBootChars)) return false;
  if (date->size() > 10 || !AllOf(*date, "0123456789-")) return false;
  if (time->size() > 8 || !AllOf(*time, "0123456789:")) return false;
  if (fileSum->size() != 16 || !AllOf(*fileSum, "0123456789abcdef")) return false;
  if (flags->size() != 3 || !AllOf(*flags, "01")) return false;
  // Number has let 0 to 2 through; 0 is no place to return to.
  if (*place == 0) return false;
  r.owner = {static_cast<long>(*pid), *started, std::string(*boot)};
  r.date = *date;
  r.time = *time;
  r.place = static_cast<WorkPlace>(*place);
  r.phrase = *phrase;
  r.fileName = *fileName;
  r.fileState = static_cast<FileState>(*fileState);
  r.listState = static_cast<ListState>(*listState);
  // Sixteen hex digits, already checked, exactly fill 64 bits, so the conversion cannot fail and
  // its result is not looked at.
  std::from_chars(fileSum->data(), fileSum->data() + fileSum->size(), r.fileSum, 16);
  r.bench.workLine = *workLine;
  r.bench.residue = *residue;
  r.bench.cursorIndex = static_cast<int>(*cursor);
  r.bench.mode = static_cast<WorkbenchMode>(*mode);
  r.showSourcePhrase = (*flags)[0] == '1';
  r.bench.splitVowels = (*flags)[1] == '1';
  r.bench.residueCompact = (*flags)[2] == '1';
  r.entries.clear();
  for (unsigned long long k = 0; k < *count; ++k) {
    const auto entry = in.Field();
    if (!entry) return false;
    r.entries.emplace_back(*entry);
  }
  // Bytes left after the last counted entry refuse the file, even when the checksum covers them.
  return in.AtEnd() && FieldsFit(r);
}

}  // namespace

std::uint64_t Fnv1a64(std::string_view bytes) {
  std::uint64_t h = 0xcbf29ce484222325ULL;
  for (const char c : bytes) {
    // Without the cast a negative char would be sign-extended and flip the upper bits too, giving
    // another checksum for accented text. The product wraps at 64 bits, as the algorithm intends.
    h ^= static_cast<unsigned char>(c);
    h *= 0x100000001b3ULL;
  }
  return h;
}

std::string RecoveryBytes(const RecoveryRecord& r) {
  std::string payload;
  PutNumber(payload, static_cast<unsigned long long>(r.owner.pid));
  PutNumber(payload, r.owner.started);
  PutField(payload, r.owner.boot);
  PutField(payload, r.date);
  PutField(payload, r.time);
  PutNumber(payload, static_cast<unsigned>(r.place));
  PutField(payload, r.phrase);
  PutField(payload, r.fileName);
  PutNumber(payload, static_cast<unsigned>(r.fileState));
  PutNumber(payload, static_cast<unsigned>(r.listState));
  PutField(payload, Hex16(r.fileSum));
  PutField(payload, r.bench.workLine);
  PutField(payload, r.bench.residue);
  // A negative cursor would become a ten-digit number here, which the reader's limit of four
  // digits refuses.
  PutNumber(payload, static_cast<unsigned>(r.bench.cursorIndex));
  PutNumber(payload, static_cast<unsigned>(r.bench.mode));
  PutField(payload, Flags(r));
  PutNumber(payload, r.entries.size());
  for (const std::string& e : r.entries) PutField(payload, e);
  std::string bytes(kMagic);
  bytes += std::to_string(payload.size()) + ' ' + Hex16(Fnv1a64(payload)) + '\n';
  bytes += payload;
  return bytes;
}

bool ParseRecovery(std::string_view bytes, RecoveryRecord& record) {
  if (bytes.size() > kMaxRecoveryBytes || bytes.substr(0, kMagic.size()) != kMagic) return false;
  bytes.remove_prefix(kMagic.size());
  const std::size_t lineEnd = bytes.find('\n');
  if (lineEnd == std::string_view::npos || lineEnd > 32) return false;
  const std::string_view head = bytes.substr(0, lineEnd);
  const std::size_t blank = head.find(' ');
  // At most seven digits: more than kMaxRecoveryBytes needs, and too few to overflow the
  // conversion below.
  if (blank == std::string_view::npos || blank == 0 || blank > 7) return false;
  const std::string_view lengthText = head.substr(0, blank);
  const std::string_view sumText = head.substr(blank + 1);
  if (!AllOf(lengthText, kDigits) || sumText.size() != 16 || !AllOf(sumText, "0123456789abcdef")) {
    return false;
  }
  std::size_t length = 0;
  std::from_chars(lengthText.data(), lengthText.data() + lengthText.size(), length);
  const std::string_view payload = bytes.substr(lineEnd + 1);
  // The length must match exactly, so both a cut file and one with bytes added fail before any
  // field is read.
  if (payload.size() != length || Hex16(Fnv1a64(payload)) != sumText) return false;
  // Filled apart and moved over only on success; this is what keeps the caller's record untouched
  // on a refusal.
  RecoveryRecord read;
  if (!ReadPayload(payload, read)) return false;
  record = std::move(read);
  return true;
}

// SPDX-License-Identifier: MIT
#include "files/RecoveryFile.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace {

// Checks the recovery format from both ends: two valid records go through RecoveryBytes and
// ParseRecovery and must come back equal, then damaged files must be refused. This record fills
// the workbench, list and file fields, while OnThePhraseScreen leaves them at their defaults. The
// tests of cuts and flipped bytes exercise the envelope, and those of ill-fitting fields the
// checks behind it. Both records must stay valid, or the refusal tests would pass for the wrong
// reason.
RecoveryRecord OnTheWorkbench() {
  RecoveryRecord r;
  r.owner = {4242, 123456789, "f04d69d8-b5a9-48be-af71-2a6469e5216c"};
  r.date = "12-24-2026";
  r.time = "09:05:03";
  r.place = WorkPlace::Workbench;
  r.phrase = "ROMA CITTA";
  r.entries = {"AMOR CITTA", "CITTA + ROMA"};
  r.fileName = "roma.ana";
  r.fileState = FileState::PhraseSaved;
  r.listState = ListState::ListChanged;
  r.fileSum = 0x0123456789abcdefULL;
  r.bench.workLine = "CITTA_";
  r.bench.residue = "ROM  A";
  // The end of the six-character line, the last position accepted; the case with cursor 7 below
  // depends on it.
  r.bench.cursorIndex = 6;
  r.bench.mode = WorkbenchMode::SwapMoveMode;
  r.showSourcePhrase = true;
  r.bench.residueCompact = true;
  return r;
}

// With no file name, only the default NotSaved state is accepted, and the workbench must be empty
// with its cursor at 0.
RecoveryRecord OnThePhraseScreen() {
  RecoveryRecord r;
  r.owner = {7, 1, "b"};
  r.date = "01-02-2027";
  r.time = "23:59:59";
  r.place = WorkPlace::PhraseScreen;
  r.phrase = "ROMA";
  return r;
}

TEST(RecoveryFile, AWrittenRecordReadsBackTheSame) {
  for (const RecoveryRecord& r : {OnTheWorkbench(), OnThePhraseScreen()}) {
    RecoveryRecord read;
    ASSERT_TRUE(ParseRecovery(RecoveryBytes(r), read));
    // Compares every member, so a field the writer or reader forgets shows up here once a record
    // gives it a value other than its default.
    EXPECT_EQ(read, r);
  }
}

TEST(RecoveryFile, AFullListOfLongEntriesFits) {
  RecoveryRecord r = OnThePhraseScreen();
  // 60 + 1 + 59 makes 120 characters. Each entry then takes 125 bytes with its length, ':' and LF,
  // so a hundred take 12,500, far below the limit of 131,072.
  r.phrase = std::string(60, 'A') + " " + std::string(59, 'B');
  for (int k = 0; k < 100; ++k) r.entries.push_back(r.phrase);
  const std::string bytes = RecoveryBytes(r);
  EXPECT_LT(bytes.size(), kMaxRecoveryBytes);
  RecoveryRecord read;
  ASSERT_TRUE(ParseRecovery(bytes, read));
  EXPECT_EQ(read.entries.size(), 100u);
}

TEST(RecoveryFile, EveryCutOfAFileIsRefused) {
  const std::string bytes = RecoveryBytes(OnTheWorkbench());
  for (std::size_t n = 0; n < bytes.size(); ++n) {
    // Starts from a filled record, not a blank one, so that a partial write by a failed parse
    // would be seen.
    RecoveryRecord read = OnThePhraseScreen();
    EXPECT_FALSE(ParseRecovery(bytes.substr(0, n), read)) << n;
    EXPECT_EQ(read, OnThePhraseScreen()) << "the record is untouched";
  }
}

TEST(RecoveryFile, EveryChangedByteIsRefused) {
  const std::string bytes = RecoveryBytes(OnTheWorkbench());
  for (std::size_t i = 0; i < bytes.size(); ++i) {
    std::string changed = bytes;
    // Flipping this bit turns a hex letter of the checksum into a capital, which is refused
    // although its value is the same. In the payload, one changed byte always changes the FNV-1a
    // sum.
    changed[i] = static_cast<char>(changed[i] ^ 0x20);
    RecoveryRecord read;
    EXPECT_FALSE(ParseRecovery(changed, read)) << i;
  }
}

// Records whose checksum is right but whose fields do not fit: a file
// written by hand or by another program is refused all the same.
TEST(RecoveryFile, FieldsThatDoNotFitAreRefused) {
  const std::vector<std::pair<const char*, std::function<void(RecoveryRecord&)>>> cases = {
      {"lower-case phrase", [](RecoveryRecord& r) { r.phrase = "roma citta"; }},
      {"empty phrase", [](RecoveryRecord& r) { r.phrase.clear(); }},
      {"entry of another phrase", [](RecoveryRecord& r) { r.entries.push_back("CASA"); }},
      {"101 entries", [](RecoveryRecord& r) { r.entries.assign(101, "AMOR CITTA"); }},
      {"no .ana name", [](RecoveryRecord& r) { r.fileName = "roma.txt"; }},
      {"a path", [](RecoveryRecord& r) { r.fileName = "../x/roma.ana"; }},
      {"a control character", [](RecoveryRecord& r) { r.fileName = "ro\x1bma.ana"; }},
      {"a file state without a file",
       [](RecoveryRecord& r) {
         r.fileName.clear();
         // Any state but NotSaved must fail once the name is gone.
         r.fileState = FileState::PhraseAndListSaved;
       }},
      {"letters not of the phrase", [](RecoveryRecord& r) { r.bench.workLine = "CITTAZ"; }},
      {"a letter missing", [](RecoveryRecord& r) { r.bench.residue = "ROM   "; }},
      {"a blank in the line", [](RecoveryRecord& r) { r.bench.workLine = "CITTA "; }},
      {"cursor past the line", [](RecoveryRecord& r) { r.bench.cursorIndex = 7; }},
      {"a line off the workbench", [](RecoveryRecord& r) { r.place = WorkPlace::PhraseScreen; }},
      {"nowhere to go back to", [](RecoveryRecord& r) { r.place = WorkPlace::None; }},
      {"a date that is no date", [](RecoveryRecord& r) { r.date = "domani"; }},
  };
  for (const auto& [name, change] : cases) {
    RecoveryRecord r = OnTheWorkbench();
    change(r);
    RecoveryRecord read;
    // The bytes are made after the change, so length and checksum are right and the refusal has to
    // come from the field checks.
    EXPECT_FALSE(ParseRecovery(RecoveryBytes(r), read)) << name;
  }
}

TEST(RecoveryFile, HostileHeadersAreRefused) {
  const std::string good = RecoveryBytes(OnThePhraseScreen());
  // The inner find stops at the end of the magic line, the outer one at the end of the length and
  // checksum line; the payload starts one byte later.
  const std::string payload = good.substr(good.find('\n', good.find('\n') + 1) + 1);
  // The twenty nines are refused for their number of digits before any conversion, and "-1"
  // because '-' is no digit. The last case is too large by one byte and falls at the size check.
  const std::vector<std::string> cases = {
      "",
      "PERMUTAPAROLE RECUPERO 2\n" + good.substr(25),  // a later version
      "\"ROMA\"\r\n",                                  // a .ANA file
      "PERMUTAPAROLE RECUPERO 1\n99999999999999999999 0000000000000000\n",
      "PERMUTAPAROLE RECUPERO 1\n-1 0000000000000000\n" + payload,
      "PERMUTAPAROLE RECUPERO 1\n" + std::to_string(payload.size()) + " 0\n" + payload,
      good + "x",  // bytes after the end
      std::string(kMaxRecoveryBytes + 1, 'P'),
  };
  for (const std::string& bytes : cases) {
    RecoveryRecord read;
    EXPECT_FALSE(ParseRecovery(bytes, read)) << bytes.substr(0, 60);
  }
}

TEST(RecoveryFile, TheChecksumIsFnv1a) {
  // Fixed values are needed because the round trip would pass with any checksum that writer and
  // reader share. Empty input gives the starting value itself.
  EXPECT_EQ(Fnv1a64(""), 0xcbf29ce484222325ULL);
  EXPECT_EQ(Fnv1a64("a"), 0xaf63dc4c8601ec8cULL);
}

}  // namespace

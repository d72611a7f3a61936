// SPDX-License-Identifier: MIT
// Thousands of random key sequences on several phrases, through the same
// dispatch and drawing the workbench loop runs; after every key the line,
// the residue, the cursor and what the screen shows must agree.
#include <gtest/gtest.h>

#include <algorithm>
#include <ostream>
#include <random>
#include <tuple>

#include "core/Constants.h"
#include "core/Program.h"
#include "core/TextOps.h"
#include "core/WorkLineText.h"
#include "kit/Kit.h"
#include "platform/Key.h"
#include "support/ProgramHarness.h"
#include "workbench/Residue.h"
#include "workbench/WorkLineEdits.h"
#include "workbench/Workbench.h"
#include "workbench/WorkbenchKeys.h"
#include "workbench/WorkbenchView.h"

namespace {

std::string Sorted(std::string s) {
  s = StripSpaces(s);
  std::erase(s, kSpaceSymbolChar);
  std::sort(s.begin(), s.end());
  return s;
}

// Everything that must hold after any key; returns the first fault.
std::string Fault(Program& p) {
  const WorkbenchState& b = p.bench;
  const std::string& phrase = p.state.sourcePhrase;
  const std::string& line = b.workLine;
  if (!line.empty() && line.front() == '_') return "the line starts with a space";
  if (line.find("__") != std::string::npos) return "two spaces side by side";
  if (line.find_first_not_of("ABCDEFGHIJKLMNOPQRSTUVWXYZ_") != std::string::npos)
    return "a stray character in the line";
  if (static_cast<int>(line.size()) > kMaxWorkLineLength) return "the line is too long";
  if (Sorted(line + b.residue) != Sorted(phrase)) return "letters lost or gained";
  if (b.lettersPlaced != CountLetters(line)) return "lettersPlaced out of step";
  if (!b.residueCompact) {
    if (b.residue.size() != phrase.size()) return "the in-place residue changed length";
    for (std::size_t i = 0; i < phrase.size(); ++i) {
      if (b.residue[i] != ' ' && b.residue[i] != phrase[i]) return "a letter away from its home";
    }
  }
  const int length = static_cast<int>(line.size());
  if (b.mode == WorkbenchMode::SwapMoveMode) {
    if (length == 0) return "swap/move mode on an empty line";
    if (b.cursorIndex < 0 || b.cursorIndex > length - 1) return "cursor off the line";
  } else if (b.cursorIndex < 0 || b.cursorIndex > length) {
    return "gap off the line";
  }

  const TextScreen& s = p.screen();
  if (b.splitVowels) {
    // (More than 80 vowels would run on into row 4: a phrase of that kind
    // is not checked here.)
    const VowelSplit split = SplitVowels(b.residue);
    if (split.vowels.size() <= 80 &&
        (s.RowTrimmed(3) != split.vowels || s.RowTrimmed(4) != split.consonants))
      return "rows 3-4 do not show the split residue";
  } else {
    std::string shown = b.residue;
    shown.resize(160, ' ');
    if (s.RowText(3) + s.RowText(4) != shown) return "rows 3-4 do not show the residue";
  }
  std::string top = b.showSourcePhrase ? phrase : "";
  top.resize(160, ' ');
  if (s.RowText(1) + s.RowText(2) != top) return "rows 1-2 are wrong";
  const bool swap = b.mode == WorkbenchMode::SwapMoveMode;
  std::string title = swap ? "Tasti in modo SCAMBIA/SPOSTA" : "Tasti in modo INSERT/CANC";
  title.resize(45, ' ');
  if (s.RowText(10).substr(0, 45) != title) return "the key-help box is not the mode's";
  // The word panel, or its cells blank.
  for (int row = 10; row <= 24; ++row) {
    const std::string panel = s.RowText(row).substr(45);
    if (!b.wordPanel.open && panel != std::string(35, ' ')) return "a closed panel left cells";
  }
  if (b.wordPanel.open) {
    if (!s.RowText(10).substr(45).starts_with("PAROLE ")) return "the open panel has no title";
    if (s.At(10, 46).fg != (swap ? colors::kRed : colors::kBlue))
      return "the panel's title is not in the mode's colours";
  }
  return "";
}

// The anagram line and the cursor as the next pass draws them.
std::string LineFault(Program& p) {
  const WorkbenchState& b = p.bench;
  DrawWorkLine(p);
  PlaceCursor(p);
  const TextScreen& s = p.screen();
  std::string shown = b.workLine;
  shown.insert(static_cast<std::size_t>(b.cursorIndex),
               b.mode == WorkbenchMode::InsertDeleteMode ? " " : "");
  shown.resize(160, ' ');
  if (s.RowText(6) + s.RowText(7) != shown) return "rows 6-7 do not show the line alone";
  const int cell = (s.CursorRow() - 6) * 80 + s.CursorCol() - 1;
  if (s.CursorRow() < 6 || s.CursorRow() > 7 || s.CursorCol() > 80) return "cursor off rows 6-7";
  if (cell != b.cursorIndex) return "cursor not on its cell";
  return "";
}

std::vector<Key> KeyPool() {
  std::vector<Key> pool = {
      keys::kLeft, keys::kRight, keys::kHome, keys::kEnd, keys::kCtrlLeft, keys::kCtrlRight,
      keys::kDel, keys::kIns, keys::kIns, keys::kDown, keys::kUp, keys::kPgDn, keys::kPgUp,
      keys::kBackspace, keys::kBackspace, keys::kUnknown, Key::Char(' '), Key::Char(' '),
      Key::Char(' '), Key::Char('1'), Key::Char(','),
      // The word panel: open and closed, pages, picks.
      keys::kF2, keys::kTab, keys::kShiftTab, Key::Char('2'), Key::Char('0'),
      Key::Char('\x85'),  // à
  };
  return pool;
}

// spacePercent: the share of extra Space keys, to drive long lines.
void RunSequences(const std::string& phrase, unsigned seed, int sequences, int keysPer,
                  unsigned spacePercent) {
  ProgramHarness h;
  h.terminal.record = false;  // thousands of keys: no copies of every screen
  Program& p = h.program;
  p.random.Seed(seed);
  std::mt19937 rng(seed);
  const std::vector<Key> pool = KeyPool();
  p.state.sourcePhrase = phrase;
  std::string history;
  for (int sequence = 0; sequence < sequences; ++sequence) {
    SetUpWorkbench(p);
    DrawWorkbench(p);
    history.clear();
    for (int k = 0; k < keysPer; ++k) {
      const auto next = [&]() -> Key {
        // Half the keys are letters, mostly ones the residue holds.
        if (rng() % 100 < spacePercent) return keys::kSpace;
        if (rng() % 2 == 0) {
          const std::string letters = ResidueLetters(p.bench.residue);
          char c = !letters.empty() && rng() % 5 != 0 ? letters[rng() % letters.size()]
                                                      : static_cast<char>('A' + rng() % 26);
          if (rng() % 3 == 0) c = static_cast<char>(c - 'A' + 'a');
          return Key::Char(c);
        }
        return pool[rng() % pool.size()];
      };
      const Key key = next();
      history += Describe(key) + " ";
      const KeyOutcome outcome = DispatchKey(p, key);
      ASSERT_NE(outcome, KeyOutcome::Enter);
      if (outcome == KeyOutcome::Invalid) InvalidKeyNotice(p.con);
      std::string fault = Fault(p);
      ASSERT_EQ(fault, "") << phrase << " after keys: " << history << "line [" << p.bench.workLine
                           << "] residue [" << p.bench.residue << "]";
      if (p.bench.lettersPlaced == p.bench.targetLetters) break;  // complete
      fault = LineFault(p);
      ASSERT_EQ(fault, "") << phrase << " after keys: " << history;
    }
  }
}

// 120 letters without a space.
std::string LongPhrase() {
  std::string phrase;
  while (phrase.size() < 120) phrase += "PERMUTAPAROLE";
  return phrase.substr(0, 120);
}

// A run of random sequences on a phrase. Each run is cut in kParts cases of
// its own, each with its own seed, so that CTest runs them side by side.
struct PropertyRun {
  const char* name;
  std::string phrase;
  unsigned seed;
  int sequences, keysPer;
  unsigned spacePercent;
};

// What a failing case prints: its name, not the bytes of the struct.
[[maybe_unused]] void PrintTo(const PropertyRun& run, std::ostream* os) {
  *os << run.name;
}

constexpr int kParts = 2;

const PropertyRun kRuns[] = {
    {"Anna", "ANNA", 7, 600, 40, 0},
    {"CiaoMondo", "CIAO MONDO", 8, 600, 60, 0},
    {"RomaECitta", "ROMA E CITTA", 9, 600, 80, 0},
    {"OneLetter", "A", 10, 200, 20, 0},
    {"Phrase40", "LA VITA E BELLA MA IL MARE E PIU BELLO A", 11, 200, 150, 0},
    {"Phrase39", "LA VITA E BELLA MA IL MARE E PIU BELLO", 12, 200, 150, 0},
    // Lines longer than the 40 blanked columns, and then shorter again.
    {"Phrase39ManySpaces", "LA VITA E BELLA MA IL MARE E PIU BELLO", 13, 200, 150, 30},
    {"Letters120", LongPhrase(), 14, 40, 600, 0},
    {"Letters120ManySpaces", LongPhrase(), 15, 40, 600, 30},  // up to the 159-character limit
};

using PropertyCase = std::tuple<PropertyRun, int>;  // the run and its part

class WorkbenchProperty : public ::testing::TestWithParam<PropertyCase> {};

TEST_P(WorkbenchProperty, RandomKeysKeepEveryInvariant) {
  const auto& [r, part] = GetParam();
  RunSequences(r.phrase, r.seed + 100 * static_cast<unsigned>(part), r.sequences / kParts,
               r.keysPer, r.spacePercent);
}

std::string CaseName(const ::testing::TestParamInfo<PropertyCase>& c) {
  return std::string(std::get<0>(c.param).name) + "_" + std::to_string(std::get<1>(c.param));
}

INSTANTIATE_TEST_SUITE_P(Phrases, WorkbenchProperty,
                         ::testing::Combine(::testing::ValuesIn(kRuns),
                                            ::testing::Range(0, kParts)),
                         CaseName);

}  // namespace

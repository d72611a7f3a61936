// SPDX-License-Identifier: MIT
#include "workbench/Workbench.h"

#include <optional>

#include "core/ListLifecycle.h"
#include "core/Program.h"
#include "core/TextOps.h"
#include "core/UndoHistory.h"
#include "core/WorkLineText.h"
#include "help/HelpPages.h"
#include "kit/Kit.h"
#include "list/Warnings.h"
#include "workbench/WholeAnagramView.h"
#include "workbench/WordPanel.h"
#include "workbench/WorkbenchKeys.h"
#include "workbench/WorkbenchView.h"

namespace {

constexpr int kShortPhrase = 39;  // up to this length rows are blanked 40 columns wide
// A pause this long after a key keeps the workbench in the recovery file:
// never a write per key.
constexpr int kPauseMs = 1000;

// Status and message lines blank 40 columns for a short phrase while the
// workbench is active.
void SetClearWidth(Program& p) {
  p.con.clearWidth =
      p.state.sourcePhrase.size() <= kShortPhrase ? BlankWidth::Cols40 : BlankWidth::Cols80;
}

void WarnIfPhraseUnsaved(Program& p) {
  if (p.state.fileState != FileState::NotSaved) return;
  // The warning and the save it may lead to are screens of their own: their
  // messages are blanked the full width, or a shorter one leaves the tail of
  // a longer one standing.
  p.con.clearWidth = BlankWidth::Cols80;
  ShowUnsavedWorkWarning(p, UnsavedSubject::Phrase);
}

ScreenId Completed(Program& p) {
  p.pending = PendingAnagram{};
  p.pending.isPartial = false;
  p.pending.text = p.bench.workLine;  // the result screen turns "_" into blanks
  return ScreenId::ResultScreen;
}

ScreenId Escaped(Program& p) {
  WarnIfPhraseUnsaved(p);
  if (p.bench.workLine.empty()) return ScreenId::Restart;
  p.pending = PendingAnagram{};
  p.pending.isPartial = true;
  p.pending.workText = ToAnagramText(p.bench.workLine);
  p.pending.text = p.pending.workText;
  p.pending.residueText = StripSpaces(p.bench.residue);
  return ScreenId::ResultScreen;
}

// Enter and Ctrl+Enter come back to the workbench: an open word panel
// opens again there, on its first page.
void LeavingToComeBack(Program& p) {
  p.bench.reopenWordPanel = p.bench.wordPanel.open;
}

// "riparti con la STESSA frase": the work is dropped, but an undo brings it
// back on the fresh workbench.
ScreenId RestartedSamePhrase(Program& p) {
  LeavingToComeBack(p);
  p.undo.Restarting(SnapshotOf(p.bench));
  if (p.state.fileState == FileState::NotSaved) {
    p.con.clearWidth = BlankWidth::Cols80;
    NewScreen(p.con);
    return ScreenId::PhraseScreen;
  }
  lifecycle::RestartedWithFile(p);
  return ScreenId::EnterWorkbench;
}

ScreenId EditPhrase(Program& p) {
  LeavingToComeBack(p);
  WarnIfPhraseUnsaved(p);
  return ScreenId::PhraseEditor;
}

// The whole workbench drawn again, the panel worked out for it first. The
// full drawing shows the residue plain.
void DrawAnew(Program& p) {
  UpdateWordPanel(p);
  DrawWorkbench(p);
  p.bench.residueSorted = false;
}

// The next key; when the user pauses before it, the workbench is kept
// first, once a pause.
Key ReadWorkbenchKey(Program& p) {
  if (!p.keeping.keep) return KeyReader(p.con, PasteUse::Letters);
  if (std::optional<Key> key = KeyReaderWithin(p.con, PasteUse::Letters, kPauseMs)) return *key;
  KeepWork(p);
  return KeyReader(p.con, PasteUse::Letters);
}

ScreenId RunLoop(Program& p) {
  Console& con = p.con;
  WorkbenchState& b = p.bench;
  for (;;) {
    // lettersPlaced is counted only when the line's contents change, so
    // this holds only right after the last letter was placed.
    if (b.lettersPlaced == b.targetLetters) return Completed(p);
    DrawWorkLine(p);
    KeyOutcome outcome = KeyOutcome::Invalid;
    do {
      PlaceCursor(p);
      const Key key = ReadWorkbenchKey(p);
      // A paste never finishes the anagram, which would leave the
      // workbench: the last letter is typed.
      if (key.FromPaste() && b.mode == WorkbenchMode::InsertDeleteMode &&
          b.lettersPlaced + 1 == b.targetLetters && key != keys::kSpace) {
        DropPaste(con);
        continue;
      }
      if (key == keys::kF1) {
        ShowHelpPage(con, b.wordPanel.open                        ? HelpPageId::WordPanel
                          : b.mode == WorkbenchMode::SwapMoveMode ? HelpPageId::SwapMoveMode
                                                                  : HelpPageId::InsertDeleteMode);
        DrawAnew(p);
        outcome = KeyOutcome::Handled;
        break;
      }
      if (key == keys::kF3) {
        ShowWholeAnagrams(p);
        // A take that used the last letter goes on to the result screen.
        if (b.lettersPlaced != b.targetLetters) DrawAnew(p);
        outcome = KeyOutcome::Handled;
        break;
      }
      outcome = DispatchKey(p, key);
      // The line is not drawn again: only the cursor is placed anew.
      if (outcome == KeyOutcome::Invalid) InvalidKeyNotice(con);
    } while (outcome == KeyOutcome::Invalid);
    switch (outcome) {
      case KeyOutcome::Enter:
        return RestartedSamePhrase(p);
      case KeyOutcome::CtrlEnter:
        return EditPhrase(p);
      case KeyOutcome::Esc:
        return Escaped(p);
      default:
        break;
    }
  }
}

}  // namespace

void SetUpWorkbench(Program& p, const std::optional<PartialParts>& partial) {
  WorkbenchState& b = p.bench;
  ProgramState& st = p.state;
  const bool panelOpen = b.reopenWordPanel;
  b = WorkbenchState{};
  b.cursorIndex = 0;
  b.mode = WorkbenchMode::InsertDeleteMode;
  b.wordPanel.open = panelOpen;
  lifecycle::WorkbenchEntered(p);
  if (partial) {
    b.workLine = ToWorkLineText(partial->workText);
    b.residue = partial->residueText;
    b.residueCompact = true;
    p.undo.Clear();  // other work than the one left
  } else {
    b.residue = st.sourcePhrase;
    p.undo.Entered(SnapshotOf(b));
  }
  b.targetLetters = static_cast<int>(StripSpaces(st.sourcePhrase).size());
  SetClearWidth(p);
}

ScreenId EnterWorkbench(Program& p, const std::optional<PartialParts>& partial) {
  SetUpWorkbench(p, partial);
  KeepWork(p);
  DrawAnew(p);
  return RunLoop(p);
}

ScreenId UndoOnWorkbench(Program& p) {
  if (const std::optional<WorkbenchWork> before = p.undo.Undo(SnapshotOf(p.bench))) {
    Restore(p.bench, *before);
  }
  return RedrawWorkbench(p);
}

ScreenId RedrawWorkbench(Program& p) {
  // Coming back from the editor, which blanks 80 columns.
  SetClearWidth(p);
  WorkbenchState& b = p.bench;
  b.reopenWordPanel = false;
  if (b.wordPanel.open) {
    b.wordPanel = WordPanelState{};  // on its first page, PAROLE.TXT looked at again
    b.wordPanel.open = true;
  }
  b.drawn.panel = WordPanelView{};
  DrawAnew(p);
  return RunLoop(p);
}

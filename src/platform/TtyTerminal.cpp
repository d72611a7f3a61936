// SPDX-License-Identifier: MIT
#include "platform/TtyTerminal.h"

#include <errno.h>
#include <fcntl.h>
#include <langinfo.h>
#include <poll.h>
#include <signal.h>
#include <sys/ioctl.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <clocale>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <stdexcept>

#include "platform/ProgressiveKeys.h"
#include "screen/Cp850.h"
#include "screen/TextScreen.h"

namespace {

// The signals the program ends on, the resize, Ctrl+Z and the continue
// after it. The handlers only note the signal and wake the key wait through
// a pipe; ReadKey acts on it.
volatile sig_atomic_t gEndSignal = 0;
volatile sig_atomic_t gResized = 0;
volatile sig_atomic_t gSuspend = 0;
volatile sig_atomic_t gContinued = 0;
int gWakePipe[2] = {-1, -1};
constexpr int kHandled[] = {SIGINT, SIGQUIT, SIGTERM, SIGHUP, SIGWINCH, SIGTSTP, SIGCONT};
// Every other signal whose default ends the program, sent by another
// program (kill) rather than by a fault of this one: each ends the run as
// SIGTERM does, the terminal given back first. Those the program was
// started with ignored (nohup, a shell ignoring SIGPIPE) stay ignored.
constexpr int kAlsoEnding[] = {SIGUSR1, SIGUSR2, SIGALRM,   SIGPIPE, SIGVTALRM, SIGPROF,
                               SIGXCPU, SIGXFSZ, SIGSTKFLT, SIGIO,   SIGPWR};
struct sigaction gSaved[NSIG];
bool gInstalled[NSIG];

// Catches sig with action, keeping what it had to give back at the end.
void Catch(int sig, const struct sigaction& action, bool unlessIgnored) {
  if (unlessIgnored) {
    struct sigaction now {};
    if (sigaction(sig, nullptr, &now) != 0 || now.sa_handler == SIG_IGN) return;
  }
  if (sigaction(sig, &action, &gSaved[sig]) == 0) gInstalled[sig] = true;
}

void OnSignal(int sig) {
  const int savedErrno = errno;
  if (sig == SIGWINCH) {
    gResized = 1;
  } else if (sig == SIGTSTP) {
    gSuspend = 1;
  } else if (sig == SIGCONT) {
    gContinued = 1;
  } else if (gEndSignal == 0) {
    gEndSignal = sig;
  }
  if (gWakePipe[1] >= 0) {
    const char byte = 1;
    [[maybe_unused]] const ssize_t n = write(gWakePipe[1], &byte, 1);
  }
  errno = savedErrno;
}

void InstallSignals() {
  if (pipe2(gWakePipe, O_NONBLOCK | O_CLOEXEC) != 0)
    throw std::runtime_error("pipe non disponibile");
  struct sigaction action {};
  action.sa_handler = OnSignal;
  sigemptyset(&action.sa_mask);
  action.sa_flags = 0;  // no SA_RESTART: the key wait must wake up
  for (const int sig : kHandled) Catch(sig, action, false);
  for (const int sig : kAlsoEnding) Catch(sig, action, true);
  for (int sig = SIGRTMIN; sig <= SIGRTMAX; ++sig) Catch(sig, action, true);
}

void RestoreSignals() {
  for (int sig = 1; sig < NSIG; ++sig) {
    if (gInstalled[sig]) sigaction(sig, &gSaved[sig], nullptr);
    gInstalled[sig] = false;
  }
  for (int& fd : gWakePipe) {
    if (fd >= 0) close(fd);
    fd = -1;
  }
}

void DrainWakePipe() {
  char buffer[64];
  while (read(gWakePipe[0], buffer, sizeof buffer) > 0) {
  }
}

bool TerminalSize(int& rows, int& cols) {
  winsize ws{};
  if (ioctl(STDOUT_FILENO, TIOCGWINSZ, &ws) != 0 || ws.ws_row == 0 || ws.ws_col == 0) return false;
  rows = ws.ws_row;
  cols = ws.ws_col;
  return true;
}

KeyDecoder::Millis Now() {
  using namespace std::chrono;
  return duration_cast<milliseconds>(steady_clock::now().time_since_epoch()).count();
}

#ifdef PP_SCREEN_DUMP_HOOK
// For the end-to-end tests, which compare what the terminal shows with the
// program's own screen: when PERMUTAPAROLE_SCREEN_DUMP names a file, every
// paint writes the screen there, one cell a line: "row col fg bg glyph",
// the glyph as painted. Only a build with the tests has it (CMake defines
// PP_SCREEN_DUMP_HOOK there); a release does nothing here.
void DumpScreen(const TextScreen& screen, const ScreenPainter& painter) {
  static const char* const path = std::getenv("PERMUTAPAROLE_SCREEN_DUMP");
  if (path == nullptr || *path == '\0') return;
  std::string text;
  for (int row = 1; row <= TextScreen::kRows; ++row) {
    for (int col = 1; col <= TextScreen::kCols; ++col) {
      const TextScreen::Cell& cell = screen.At(row, col);
      text += std::to_string(row) + ' ' + std::to_string(col) + ' ' + std::to_string(cell.fg) +
              ' ' + std::to_string(cell.bg) + ' ' +
              painter.Glyphs(std::string(1, static_cast<char>(cell.ch))) + '\n';
    }
  }
  const std::string temp = std::string(path) + ".new";
  if (std::FILE* f = std::fopen(temp.c_str(), "w")) {
    std::fwrite(text.data(), 1, text.size(), f);
    std::fclose(f);
    std::rename(temp.c_str(), path);
  }
}
#else
void DumpScreen(const TextScreen&, const ScreenPainter&) {}
#endif

}  // namespace

TtyTerminal::TtyTerminal() {
  std::setlocale(LC_ALL, "");
  if (!isatty(STDIN_FILENO) || !isatty(STDOUT_FILENO)) {
    throw std::runtime_error("va avviato in un terminale.");
  }
  const char* codeset = nl_langinfo(CODESET);
  utf8_ = std::strcmp(codeset, "UTF-8") == 0;
  savedValid_ = tcgetattr(STDIN_FILENO, &saved_) == 0;
  gEndSignal = 0;
  gResized = 0;
  gSuspend = 0;
  gContinued = 0;
  const auto getenv = [](const char* name) { return std::getenv(name); };
  painter_ =
      std::make_unique<ScreenPainter>(nullptr, STDOUT_FILENO, utf8_, codeset, ColorsWanted(getenv));
  InstallSignals();
  options_ = ChooseTerminalOptions(getenv, painter_->TypeColors());
  KeyDecoder::Settings settings;
  settings.escapeTimeoutMs = options_.escapeTimeoutMs;
  settings.singleByte = ByteCharset::ForCodeset(codeset);
  settings.typeKeys = painter_->TypeKeys();
  decoder_ = KeyDecoder(std::move(settings));
  // The keypad stays in its normal mode: in application mode the number
  // pad's digits would arrive as escape sequences. Shells may leave it in
  // either, so the program says which.
  keypadNormal_ = painter_->KeypadNormal();
  cursorColor_ = ChooseCursorColor(painter_->CursorColor(), painter_->CursorColorReset(), options_);
  ProgramMode();
  painter_->Enter();
  if (TerminalSize(rowsAtStart_, colsAtStart_)) painter_->Resize(rowsAtStart_, colsAtStart_);
  AskToGrow();
  SendModes();
  // Only a terminal that answers is asked to report its keys; the device
  // attributes' answer, after the others, says what went unanswered.
  std::string questions(kProgressiveKeysQuery);
  if (cursorColor_.set.empty() && options_.queryCursorColor) questions += kCursorColorQuery;
  questions += kDeviceAttributesQuery;
  painter_->SendRaw(questions);
}

// Keys one by one without echo; Ctrl+C and Ctrl+Z keep their signals (not
// a raw mode); Enter stays 13 and Ctrl+J 10.
void TtyTerminal::ProgramMode() {
  if (!savedValid_) return;
  termios mode = saved_;
  mode.c_lflag &= static_cast<tcflag_t>(~(ICANON | ECHO));
  mode.c_iflag &= static_cast<tcflag_t>(~(ICRNL | INLCR | IGNCR));
  mode.c_cc[VMIN] = 1;
  mode.c_cc[VTIME] = 0;
  tcsetattr(STDIN_FILENO, TCSADRAIN, &mode);
}

TtyTerminal::~TtyTerminal() {
  Restore();
}

void TtyTerminal::FollowSize(const TextScreen& screen) {
  gResized = 0;
  int rows = 0, cols = 0;
  if (!TerminalSize(rows, cols)) return;
  painter_->Resize(rows, cols);
  painter_->Show(screen);
  DumpScreen(screen, *painter_);
}

void TtyTerminal::SendModes() {
  std::string modes = keypadNormal_;
  modes += kPasteOn;
  if (otherKeysSent_) modes += kOtherKeysOn;
  modes += cursorColor_.set;
  if (progressiveKeys_) modes += kProgressiveKeysPush;
  painter_->SendRaw(modes);
}

void TtyTerminal::TakeBackModes() {
  std::string modes(kPasteOff);
  if (otherKeysSent_) modes += kOtherKeysOff;
  modes += cursorColor_.reset;
  if (progressiveKeys_) modes += kProgressiveKeysPop;
  painter_->SendRaw(modes);
}

void TtyTerminal::UseCursorColor(std::string_view answer) {
  if (!cursorColor_.set.empty() && !cursorColorGuessed_) return;
  const CursorColorSequences told = CursorColorFromAnswer(answer);
  if (told.set.empty()) return;
  // An answer after the device attributes' (a terminal out of order): the
  // grey is on already, the told colour is what goes back at the end.
  if (!cursorColorGuessed_) painter_->SendRaw(told.set);
  cursorColorGuessed_ = false;
  cursorColor_ = told;
}

void TtyTerminal::AfterTheAnswers() {
  if (answersSettled_) return;
  answersSettled_ = true;
  std::string modes;
  if (options_.otherKeys && !progressiveKeys_) {
    otherKeysSent_ = true;
    modes += kOtherKeysOn;
  }
  if (cursorColor_.set.empty()) {
    cursorColor_ = CursorColorAfterAnswers(cursorColor_, options_);
    cursorColorGuessed_ = !cursorColor_.set.empty();
    modes += cursorColor_.set;
  }
  painter_->SendRaw(modes);
}

void TtyTerminal::StartProgressiveKeys() {
  if (progressiveKeys_) return;
  progressiveKeys_ = true;
  painter_->SendRaw(kProgressiveKeysPush);
}

bool TtyTerminal::SignalFromKey(const Key& key) const {
  if (!progressiveKeys_ || !savedValid_ || (saved_.c_lflag & ISIG) == 0 ||
      key.name() != KeyName::Ctrl)
    return false;
  const auto byte = static_cast<cc_t>(key.ch() - 64);
  const int sig = byte == saved_.c_cc[VINTR]   ? SIGINT
                  : byte == saved_.c_cc[VQUIT] ? SIGQUIT
                  : byte == saved_.c_cc[VSUSP] ? SIGTSTP
                                               : 0;
  if (sig == 0) return false;
  kill(0, sig);  // the foreground process group, as the tty signals it
  return true;
}

void TtyTerminal::AskToGrow() {
  if (!options_.sizeRequest || rowsAtStart_ == 0) return;
  if (rowsAtStart_ >= TextScreen::kRows && colsAtStart_ >= TextScreen::kCols) return;
  rowsAsked_ = std::max(rowsAtStart_, TextScreen::kRows);
  colsAsked_ = std::max(colsAtStart_, TextScreen::kCols);
  painter_->SendRaw(SizeRequest(rowsAsked_, colsAsked_));
}

void TtyTerminal::AskToShrinkBack() {
  if (rowsAsked_ == 0) return;
  // Only a window that still has the size asked for: one that the terminal
  // refused to grow, or that the user has sized since, stays as it is.
  int rows = 0, cols = 0;
  if (TerminalSize(rows, cols) && rows == rowsAsked_ && cols == colsAsked_)
    painter_->SendRaw(SizeRequest(rowsAtStart_, colsAtStart_));
}

void TtyTerminal::Suspend(const TextScreen& screen) {
  gSuspend = 0;
  TakeBackModes();
  painter_->Suspend();
  if (savedValid_) tcsetattr(STDIN_FILENO, TCSADRAIN, &saved_);
  struct sigaction stop {};
  struct sigaction ours {};
  stop.sa_handler = SIG_DFL;
  sigemptyset(&stop.sa_mask);
  sigaction(SIGTSTP, &stop, &ours);
  // The program stops here until fg. In a process group without job
  // control (an orphaned one) the stop does not happen and it goes on at
  // once: either way the terminal is taken again, or it would be left with
  // echo and line mode while the program reads keys.
  raise(SIGTSTP);
  sigaction(SIGTSTP, &ours, nullptr);
  Resume(screen);
}

void TtyTerminal::Resume(const TextScreen& screen) {
  gContinued = 0;
  ProgramMode();
  painter_->Resume();
  SendModes();
  FollowSize(screen);
}

void TtyTerminal::ReadInput() {
  unsigned char buffer[256];
  const ssize_t n = read(STDIN_FILENO, buffer, sizeof buffer);
  if (n > 0) {
    // Bytes found waiting when the key wait woke up arrived in time, even
    // if the program was slow to wake (a loaded machine): only a wait that
    // ran out settles an unfinished sequence.
    KeyDecoder::Millis now = Now();
    if (const auto deadline = decoder_.Deadline()) now = std::min(now, *deadline);
    for (ssize_t i = 0; i < n; ++i) decoder_.Feed(buffer[i], now);
    return;
  }
  if (n < 0 && (errno == EINTR || errno == EAGAIN)) return;
  // End of input or a read error: the terminal is gone, as with a hang-up.
  throw TerminalInterrupted{SIGHUP};
}

Key TtyTerminal::ReadKey(const TextScreen& screen) {
  return *WaitForKey(screen, std::nullopt);
}

std::optional<Key> TtyTerminal::ReadKeyWithin(const TextScreen& screen, int idleMs) {
  return WaitForKey(screen, Now() + idleMs);
}

std::optional<Key> TtyTerminal::WaitForKey(const TextScreen& screen,
                                           std::optional<KeyDecoder::Millis> idleUntil) {
  if (closed_) throw TerminalInterrupted{SIGHUP};
  bool shown = false;
  for (;;) {
    if (gEndSignal != 0) throw TerminalInterrupted{gEndSignal};
    if (gSuspend) {
      Suspend(screen);
      shown = true;
    }
    // Stopped and continued by someone else (SIGSTOP): the shell may have
    // changed the terminal's modes meanwhile.
    if (gContinued) {
      Resume(screen);
      shown = true;
    }
    if (gResized) {
      FollowSize(screen);
      shown = true;
    }
    if (decoder_.TakeProgressiveKeysAnswer()) StartProgressiveKeys();
    if (const auto answer = decoder_.TakeCursorColorAnswer()) UseCursorColor(*answer);
    if (decoder_.TakeDeviceAttributesAnswer()) AfterTheAnswers();
    if (decoder_.HasKey()) {
      Key key = decoder_.TakeKey();
      if (SignalFromKey(key)) continue;
      // Keys typed while the window is too small would act on a screen
      // nobody sees: they are dropped.
      if (painter_->Fits()) return key;
      continue;
    }
    // The program waits for a key: this is when the terminal is painted.
    if (!shown) {
      painter_->Show(screen);
      DumpScreen(screen, *painter_);
      shown = true;
    }
    pollfd fds[2] = {{STDIN_FILENO, POLLIN, 0}, {gWakePipe[0], POLLIN, 0}};
    int timeout = -1;
    const auto deadline = decoder_.Deadline();
    if (deadline) {
      timeout = static_cast<int>(std::clamp<KeyDecoder::Millis>(*deadline - Now() + 1, 0,
                                                                KeyDecoder::kPasteTimeoutMs + 1));
    } else if (idleUntil) {
      // No sequence is waiting to be finished: the wait may end at the pause.
      const KeyDecoder::Millis left = *idleUntil - Now();
      if (left <= 0) return std::nullopt;
      timeout = static_cast<int>(std::min<KeyDecoder::Millis>(left, 60'000));
    }
    const int ready = poll(fds, 2, timeout);
    if (ready < 0) {
      if (errno == EINTR) continue;
      throw TerminalInterrupted{SIGHUP};
    }
    if (ready == 0) {
      if (deadline) decoder_.Expire(Now());
      continue;
    }
    if (fds[1].revents != 0) DrainWakePipe();
    if (fds[0].revents != 0) ReadInput();
  }
}

void TtyTerminal::Close(const TextScreen& finalScreen) {
  if (closed_) return;
  painter_->SoundPendingBeep(finalScreen);
  Restore();
}

void TtyTerminal::Restore() {
  if (closed_) return;
  closed_ = true;
  TakeBackModes();
  painter_->End();
  AskToShrinkBack();
  if (savedValid_) tcsetattr(STDIN_FILENO, TCSADRAIN, &saved_);
  RestoreSignals();
  std::fflush(stdout);
}

std::string TtyTerminal::ForShell(std::string_view text) const {
  return painter_->Glyphs(text);
}

std::string TtyTerminal::ForShell(std::string_view text, int fg, int bg) const {
  return painter_->ForShell(text, fg, bg);
}

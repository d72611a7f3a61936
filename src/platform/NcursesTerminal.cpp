#include "platform/NcursesTerminal.h"

#include <curses.h>
#include <errno.h>
#include <fcntl.h>
#include <langinfo.h>
#include <poll.h>
#include <signal.h>
#include <sys/ioctl.h>
#include <unistd.h>

#include <clocale>
#include <cstdlib>
#include <cstring>
#include <stdexcept>

#include "screen/Cp850.h"
#include "screen/TextScreen.h"

namespace {

// The signals the program ends on, and the resize. The handlers only note
// the signal and wake the key wait through a pipe; ReadKey acts on it.
volatile sig_atomic_t gEndSignal = 0;
volatile sig_atomic_t gResized = 0;
int gWakePipe[2] = {-1, -1};
struct sigaction gSaved[4];
constexpr int kHandled[] = {SIGINT, SIGTERM, SIGHUP, SIGWINCH};

void OnSignal(int sig) {
  const int savedErrno = errno;
  if (sig == SIGWINCH) {
    gResized = 1;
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
  for (int i = 0; i < 4; ++i) sigaction(kHandled[i], &action, &gSaved[i]);
}

void RestoreSignals() {
  for (int i = 0; i < 4; ++i) sigaction(kHandled[i], &gSaved[i], nullptr);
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

// The Linux console knows neither modifyOtherKeys nor its request.
bool IsLinuxConsole() {
  const char* term = std::getenv("TERM");
  return term != nullptr && std::strncmp(term, "linux", 5) == 0;
}

// ANSI colour numbers follow curses' order.
constexpr int kAnsiColor[8] = {0, 4, 2, 6, 1, 5, 3, 7};

}  // namespace

NcursesTerminal::NcursesTerminal() {
  std::setlocale(LC_ALL, "");
  if (!isatty(STDIN_FILENO) || !isatty(STDOUT_FILENO)) {
    throw std::runtime_error("PERMUTAPAROLE va avviato in un terminale.");
  }
  utf8_ = std::strcmp(nl_langinfo(CODESET), "UTF-8") == 0;
  decoder_ = KeyDecoder(utf8_);
  savedValid_ = tcgetattr(STDIN_FILENO, &saved_) == 0;
  gEndSignal = 0;
  gResized = 0;
  // Before curses starts, so that it leaves these signals to us.
  InstallSignals();
  try {
    painter_ = std::make_unique<ScreenPainter>(nullptr, stdout, stdin, utf8_);
  } catch (...) {
    RestoreSignals();
    throw;
  }
  shellColors_ = painter_->Colors();
  // Ctrl+C stays the interrupt key (cbreak, not raw); Enter stays 13 (nonl).
  cbreak();
  noecho();
  nonl();
  int rows = 0, cols = 0;
  if (TerminalSize(rows, cols)) painter_->Resize(rows, cols);
  if (!IsLinuxConsole()) {
    // xterm's modifyOtherKeys level 1: Ctrl+Enter then differs from Enter.
    painter_->SendRaw("\x1b[>4;1m");
    askedOtherKeys_ = true;
  }
}

NcursesTerminal::~NcursesTerminal() {
  Restore();
}

void NcursesTerminal::FollowSize(const TextScreen& screen) {
  gResized = 0;
  int rows = 0, cols = 0;
  if (!TerminalSize(rows, cols)) return;
  painter_->Resize(rows, cols);
  painter_->Show(screen);
}

void NcursesTerminal::ReadInput() {
  unsigned char buffer[256];
  const ssize_t n = read(STDIN_FILENO, buffer, sizeof buffer);
  if (n > 0) {
    for (ssize_t i = 0; i < n; ++i) decoder_.Feed(buffer[i]);
    return;
  }
  if (n < 0 && (errno == EINTR || errno == EAGAIN)) return;
  // End of input or a read error: the terminal is gone, as with a hang-up.
  throw TerminalInterrupted{SIGHUP};
}

std::string NcursesTerminal::ReadKey(const TextScreen& screen) {
  if (closed_) throw TerminalInterrupted{SIGHUP};
  bool shown = false;
  for (;;) {
    if (gEndSignal != 0) throw TerminalInterrupted{gEndSignal};
    if (gResized) {
      FollowSize(screen);
      shown = true;
    }
    if (decoder_.HasKey()) {
      std::string key = decoder_.TakeKey();
      // Keys typed while the window is too small would act on a screen
      // nobody sees: they are dropped.
      if (painter_->Fits()) return key;
      continue;
    }
    // The program waits for a key: this is when the terminal is painted.
    if (!shown) {
      painter_->Show(screen);
      shown = true;
    }
    pollfd fds[2] = {{STDIN_FILENO, POLLIN, 0}, {gWakePipe[0], POLLIN, 0}};
    const int ready = poll(fds, 2, decoder_.Waiting() ? KeyDecoder::kSequenceTimeoutMs : -1);
    if (ready < 0) {
      if (errno == EINTR) continue;
      throw TerminalInterrupted{SIGHUP};
    }
    if (ready == 0) {
      decoder_.Timeout();
      continue;
    }
    if (fds[1].revents != 0) DrainWakePipe();
    if (fds[0].revents != 0) ReadInput();
  }
}

void NcursesTerminal::Close(const TextScreen& finalScreen) {
  if (closed_) return;
  painter_->SoundPendingBeep(finalScreen);
  Restore();
}

void NcursesTerminal::Restore() {
  if (closed_) return;
  closed_ = true;
  if (askedOtherKeys_) painter_->SendRaw("\x1b[>4;0m");
  painter_->End();
  if (savedValid_) tcsetattr(STDIN_FILENO, TCSADRAIN, &saved_);
  RestoreSignals();
  std::fflush(stdout);
}

std::string NcursesTerminal::ForShell(std::string_view text) const {
  if (utf8_) return cp850::ToUtf8(text);
  std::string ascii;
  for (char c : text) ascii += cp850::ToAscii(static_cast<unsigned char>(c));
  return ascii;
}

std::string NcursesTerminal::ForShell(std::string_view text, int fg, int bg) const {
  if (shellColors_ == 0) return ForShell(text);
  std::string sgr = "\x1b[0";
  if (fg & 16) sgr += ";5";
  const int ansiFg = kAnsiColor[fg & 7];
  if (fg & 8) {
    sgr += shellColors_ >= 16 ? ";" + std::to_string(90 + ansiFg)
                              : ";1;" + std::to_string(30 + ansiFg);
  } else {
    sgr += ";" + std::to_string(30 + ansiFg);
  }
  sgr += ";" + std::to_string(40 + kAnsiColor[bg & 7]) + "m";
  return sgr + ForShell(text) + "\x1b[0m";
}

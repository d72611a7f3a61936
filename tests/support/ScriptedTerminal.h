// SPDX-License-Identifier: MIT
// A terminal fed with a script of keys, for tests. When its keys run out it
// ends the run by throwing KeysExhausted, so a test can never hang; the
// screen then shows what the program showed while waiting for the next key.
#pragma once

#include <deque>
#include <optional>
#include <string>
#include <vector>

#include "platform/Key.h"
#include "platform/Terminal.h"
#include "support/FixedClock.h"
#include "screen/TextScreen.h"

struct KeysExhausted {};

class ScriptedTerminal : public Terminal {
 public:
  ScriptedTerminal() = default;
  explicit ScriptedTerminal(std::vector<Key> keys) { Add(std::move(keys)); }

  void Add(std::vector<Key> keys) {
    for (auto& k : keys) keys_.push_back(std::move(k));
  }
  // Types each character of text (code page 850) as one key: Enter for
  // "\r", Ctrl+Enter for "\n", Backspace for "\b", Esc for "\x1b", Tab
  // for "\t", Ctrl with a letter for the other control characters.
  void Type(const std::string& text) {
    for (char c : text) keys_.push_back(TypedKey(c));
  }
  static Key TypedKey(char c);
  // The user pauses before the next key: a wait with an idle time ends
  // there without a key (a wait without one does not notice).
  void Pause() { keys_.push_back(std::nullopt); }

  Key ReadKey(const TextScreen& screen) override {
    for (;;) {
      std::optional<Key> key = Next(screen);
      if (key) return std::move(*key);
    }
  }
  // With a clock the terminal waits for a key with a timeout, as the real
  // one does: a screen with work going on then reads its keys with
  // ReadKeyWithin, and a pause is idleMs passing on that clock. Without one
  // (the default) the screens take the branch of a terminal that cannot.
  void WaitOn(FixedClock& clock) { clock_ = &clock; }
  bool WaitsWithTimeout() const override { return clock_ != nullptr; }
  std::optional<Key> ReadKeyWithin(const TextScreen& screen, int idleMs) override {
    ++idleWaits_;
    std::optional<Key> key = Next(screen);
    if (!key && clock_) clock_->Advance(idleMs);
    return key;
  }
  // The key waits that could have ended at a pause.
  int IdleWaits() const { return idleWaits_; }

  // Whether Ctrl+Enter arrives apart from Enter (a test sets it false for a
  // terminal that sends Enter for both).
  bool ctrlEnterApart = true;
  bool CtrlEnterApart() const override { return ctrlEnterApart; }

  // The screen as it was shown at the last key wait.
  const TextScreen& Shown() const { return last_; }
  int Reads() const { return reads_; }
  std::size_t Pending() const { return keys_.size(); }

  // With record set, a copy of the screen of every key wait is kept.
  bool record = false;
  std::vector<TextScreen> shown;
  // Whether any recorded key wait showed row r exactly as text (UTF-8,
  // trailing blanks ignored).
  bool EverShowed(int row, const std::string& text) const;

 protected:
  // What the terminal does with the screen at a key wait.
  virtual void Show(const TextScreen& screen) {
    last_ = screen;
    if (record) shown.push_back(screen);
  }

 private:
  std::optional<Key> Next(const TextScreen& screen) {
    Show(screen);
    ++reads_;
    if (keys_.empty()) throw KeysExhausted{};
    std::optional<Key> key = std::move(keys_.front());
    keys_.pop_front();
    return key;
  }

  std::deque<std::optional<Key>> keys_;
  int idleWaits_ = 0;
  FixedClock* clock_ = nullptr;
  TextScreen last_;
  int reads_ = 0;
};

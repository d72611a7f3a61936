// A terminal fed with a script of keys, for tests. When its keys run out it
// ends the run by throwing KeysExhausted, so a test can never hang; the
// screen then shows what the program showed while waiting for the next key.
#pragma once

#include <deque>
#include <string>
#include <vector>

#include "platform/Terminal.h"
#include "screen/TextScreen.h"

struct KeysExhausted {};

class ScriptedTerminal : public Terminal {
 public:
  ScriptedTerminal() = default;
  explicit ScriptedTerminal(std::vector<std::string> keys) { Add(std::move(keys)); }

  void Add(std::vector<std::string> keys) {
    for (auto& k : keys) keys_.push_back(std::move(k));
  }
  // Types each character of text as one key.
  void Type(const std::string& text) {
    for (char c : text) keys_.push_back(std::string(1, c));
  }

  std::string ReadKey(const TextScreen& screen) override {
    last_ = screen;
    ++reads_;
    if (keys_.empty()) throw KeysExhausted{};
    std::string key = std::move(keys_.front());
    keys_.pop_front();
    return key;
  }

  // The screen as it was shown at the last key wait.
  const TextScreen& Shown() const { return last_; }
  int Reads() const { return reads_; }
  std::size_t Pending() const { return keys_.size(); }

 private:
  std::deque<std::string> keys_;
  TextScreen last_;
  int reads_ = 0;
};

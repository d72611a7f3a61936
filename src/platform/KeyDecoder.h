// SPDX-License-Identifier: MIT
// Turns the bytes a terminal sends for its keys into Key values. It is fed one byte at a time with
// the time it arrived; when no byte follows an unfinished escape sequence or character within the
// escape timeout, Expire() settles it (a lone Esc, or an unknown key). It knows nothing of file
// descriptors or clocks, so it can be tested on raw bytes and made-up times.
//
// Esc followed by another key within the timeout (Alt+key) is one unknown
// key. The key reports of the progressive keyboard protocol ("\e[13;5u"
// for Ctrl+Enter, "\e[27u" for Esc ...) are read as ProgressiveKeyReport
// says. A bracketed paste ("\e[200~" ... "\e[201~") is one key carrying its
// text (Key::Paste): the screens take it as text, never as commands. The
// end mark ends it only after a pause (kPasteJoinMs): a pasted text that
// carries the mark stays text to its last byte.
#pragma once

#include <cstdint>
#include <deque>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "platform/ByteCharset.h"
#include "platform/Key.h"
#include "screen/Utf8.h"

class KeyDecoder {
 public:
  using Millis = std::int64_t;

  // The rest of an escape sequence or character must follow within this
  // (25 ms: local terminals send a key's bytes together).
  static constexpr int kDefaultEscapeTimeoutMs = 25;
  // A paste that pauses this long has ended (its end mark was lost).
  static constexpr int kPasteTimeoutMs = 1000;
  // The end mark ends a paste only when nothing follows it at once: bytes
  // that come within this of it (in the same burst, as when the pasted text
  // itself carries the mark) are still pasted text, never keys.
  static constexpr int kPasteJoinMs = 25;
  // Text beyond this in one paste is dropped.
  static constexpr std::size_t kMaxPaste = 64 * 1024;

  struct Settings {
    int escapeTimeoutMs = kDefaultEscapeTimeoutMs;
    // How bytes that are not UTF-8 are read: the locale's single-byte
    // charset; none in a UTF-8 locale (they are unknown keys).
    std::optional<ByteCharset> singleByte;
    // The key strings of the terminal's own terminfo entry (kdch1, kich1,
    // kf3 ...): an escape sequence found here is that key, whatever the
    // built-in table makes of it (st's Delete "\e[P" is F1 elsewhere).
    std::vector<std::pair<std::string, Key>> typeKeys;
  };

  KeyDecoder() : KeyDecoder(Settings{}) {}
  explicit KeyDecoder(Settings settings) : settings_(std::move(settings)) {}

  // A byte that arrived at now (milliseconds on any steady clock). What was
  // pending and is overdue by then is settled first.
  void Feed(unsigned char byte, Millis now);
  // A byte that arrived together with the previous one.
  void Feed(unsigned char byte) { Feed(byte, last_); }
  // Settles what is pending when its time is up at now.
  void Expire(Millis now);
  // The time the pending bytes time out at, while something is pending:
  // Expire settles them once now is past it.
  std::optional<Millis> Deadline() const;
  // Nothing more will arrive: settles whatever is pending.
  void Timeout();
  bool Waiting() const { return Deadline().has_value(); }

  bool HasKey() const { return !keys_.empty(); }
  // Whether the terminal answered the progressive keyboard protocol's query
  // since the last call ("\e[?flags u", which is no key).
  bool TakeProgressiveKeysAnswer() { return std::exchange(progressiveKeysAnswered_, false); }
  // The cursor's colour as the terminal told it, answering "\e]12;?\a"
  // ("\e]12;rgb:0000/0000/0000\a", or ended by "\e\\"), once: no key.
  std::optional<std::string> TakeCursorColorAnswer() { return std::exchange(cursorColor_, {}); }
  // Whether the terminal answered the question of its primary device
  // attributes ("\e[c", answered "\e[?62;22c") since the last call: no
  // key. Terminals answer in order, so what was asked before it and is
  // still unanswered will stay so.
  bool TakeDeviceAttributesAnswer() { return std::exchange(deviceAttributesAnswered_, false); }
  // The oldest decoded key; call only when HasKey().
  Key TakeKey();

 private:
  enum class State { Ground, Escape, Csi, CsiLinuxFunction, Ss3, Osc, OscEnd, Utf8 };

  void Step(unsigned char byte);
  void Ground(unsigned char byte);
  void Utf8Byte(unsigned char byte);
  void SettlePending();
  void FinishCsi(unsigned char final);
  void FinishSs3(unsigned char final);
  void FinishOsc();
  // The terminal entry's key for the escape sequence introducer + params_ + final.
  std::optional<Key> TypeKey(std::string_view introducer, unsigned char final) const;
  void EmitChar(char32_t ch);
  void Refused(const std::string& bytes);
  void Emit(Key key);
  void EndPaste();
  void Reset();

  Settings settings_;
  State state_ = State::Ground;
  std::string params_;  // parameter and intermediate bytes of a CSI or SS3 sequence
  Utf8Decoder utf8_;
  bool alt_ = false;  // Esc came just before the key being decoded
  bool inPaste_ = false;
  bool progressiveKeysAnswered_ = false;
  bool deviceAttributesAnswered_ = false;
  std::optional<std::string> cursorColor_;
  bool pasteCr_ = false;      // the paste's last line break was a CR (CR LF is one break)
  bool pasteEnding_ = false;  // the end mark came: the paste ends unless more follows at once
  Millis pasteEndAt_ = 0;     // when it came
  std::string paste_;         // the text pasted so far
  Millis last_ = 0;           // when the last byte arrived
  std::deque<Key> keys_;
};

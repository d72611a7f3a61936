// SPDX-License-Identifier: MIT
#include "platform/KeyDecoder.h"

#include "platform/ProgressiveKeys.h"
#include "screen/Cp850.h"

namespace {

constexpr unsigned char kEscByte = 0x1b;
// Longer parameter strings are not keys; they are still consumed whole.
constexpr std::size_t kMaxParams = 32;
constexpr unsigned char kBel = 0x07;

// Arrows, Home and End as the final byte of CSI or SS3, without modifiers.
Key CursorKey(unsigned char final) {
  switch (final) {
    case 'A':
      return keys::kUp;
    case 'B':
      return keys::kDown;
    case 'C':
      return keys::kRight;
    case 'D':
      return keys::kLeft;
    case 'H':
      return keys::kHome;
    case 'F':
      return keys::kEnd;
    default:
      return keys::kUnknown;
  }
}

// Ctrl+Left and Ctrl+Right: modifier 5 in "1;5" (xterm) or "5" (older forms).
Key CtrlCursorKey(const std::string& params, unsigned char final) {
  if (params != "1;5" && params != "5") return keys::kUnknown;
  if (final == 'D') return keys::kCtrlLeft;
  if (final == 'C') return keys::kCtrlRight;
  return keys::kUnknown;
}

// The VT220 editing keys, "\e[n~".
Key TildeKey(const std::string& params) {
  if (params == "1" || params == "7") return keys::kHome;
  if (params == "4" || params == "8") return keys::kEnd;
  if (params == "2") return keys::kIns;
  if (params == "3") return keys::kDel;
  if (params == "5") return keys::kPgUp;
  if (params == "6") return keys::kPgDn;
  if (params == "11") return keys::kF1;
  if (params == "12") return keys::kF2;
  if (params == "13") return keys::kF3;
  // xterm's modifyOtherKeys: Ctrl+Enter.
  if (params == "27;5;13") return keys::kCtrlEnter;
  return keys::kUnknown;
}

// F1, F2 and F3 as the final byte of "\e[1;<modifiers>P" ... R.
bool IsFunctionFinal(unsigned char final) {
  return final == 'P' || final == 'Q' || final == 'R';
}

Key FunctionKey(unsigned char final) {
  return final == 'P' ? keys::kF1 : final == 'Q' ? keys::kF2 : keys::kF3;
}

}  // namespace

Key KeyDecoder::TakeKey() {
  Key key = std::move(keys_.front());
  keys_.pop_front();
  return key;
}

void KeyDecoder::Reset() {
  state_ = State::Ground;
  params_.clear();
}

std::optional<KeyDecoder::Millis> KeyDecoder::Deadline() const {
  if (state_ != State::Ground) return last_ + settings_.escapeTimeoutMs;
  if (inPaste_) return pasteEnding_ ? pasteEndAt_ + kPasteJoinMs : last_ + kPasteTimeoutMs;
  return std::nullopt;
}

void KeyDecoder::Expire(Millis now) {
  if (state_ != State::Ground && now > last_ + settings_.escapeTimeoutMs) SettlePending();
  if (state_ != State::Ground || !inPaste_) return;
  if (pasteEnding_ ? now > pasteEndAt_ + kPasteJoinMs : now > last_ + kPasteTimeoutMs) EndPaste();
}

void KeyDecoder::Timeout() {
  SettlePending();
  if (inPaste_) EndPaste();
}

void KeyDecoder::Feed(unsigned char byte, Millis now) {
  Expire(now);
  last_ = now;
  // A byte right after the end mark: the mark was part of the text.
  pasteEnding_ = false;
  Step(byte);
}

void KeyDecoder::Step(unsigned char byte) {
  switch (state_) {
    case State::Ground:
      Ground(byte);
      return;
    case State::Escape:
      if (byte == '[') {
        state_ = State::Csi;
      } else if (byte == 'O') {
        state_ = State::Ss3;
      } else if (byte == ']' && !inPaste_) {
        state_ = State::Osc;  // a terminal's answer (the cursor's colour), or Alt+]
      } else if (byte == '\t') {
        Reset();
        Emit(keys::kShiftTab);  // the Linux console's Shift+Tab
      } else if (byte == kEscByte) {
        Emit(keys::kEsc);  // the first Esc was alone; the second waits
      } else {
        // Alt+key: the next key decoded is unknown. Inside a paste an Esc
        // is no key at all and the byte after it is text.
        alt_ = !inPaste_;
        Reset();
        Ground(byte);
      }
      return;
    case State::Csi:
      if (params_.empty() && byte == '[') {
        state_ = State::CsiLinuxFunction;  // the Linux console's "\e[[A" for F1, "\e[[B" for F2,
                                           // "\e[[C" for F3
      } else if (byte >= 0x20 && byte <= 0x3f) {
        if (params_.size() < kMaxParams) params_ += static_cast<char>(byte);
      } else if (byte >= 0x40 && byte <= 0x7e) {
        FinishCsi(byte);
      } else {
        // Not a sequence after all: drop what was read, start afresh.
        Emit(keys::kUnknown);
        Reset();
        Ground(byte);
      }
      return;
    case State::CsiLinuxFunction:
      Reset();
      Emit(byte == 'A'   ? keys::kF1
           : byte == 'B' ? keys::kF2
           : byte == 'C' ? keys::kF3
                         : keys::kUnknown);
      return;
    case State::Ss3:
      if (byte >= 0x20 && byte <= 0x3f) {
        if (params_.size() < kMaxParams) params_ += static_cast<char>(byte);
      } else if (byte >= 0x40 && byte <= 0x7e) {
        FinishSs3(byte);
      } else {
        Emit(keys::kUnknown);
        Reset();
        Ground(byte);
      }
      return;
    case State::Osc:
      if (byte == kBel) {
        FinishOsc();
      } else if (byte == kEscByte) {
        state_ = State::OscEnd;
      } else if (params_.size() < kMaxParams) {
        params_ += static_cast<char>(byte);
      }
      return;
    case State::OscEnd:
      // "\e\\" ends the string; any other Esc begins a new sequence.
      FinishOsc();
      if (byte != '\\') {
        state_ = State::Escape;
        Step(byte);
      }
      return;
    case State::Utf8:
      Utf8Byte(byte);
      return;
  }
}

void KeyDecoder::Ground(unsigned char byte) {
  if (byte == kEscByte) {
    state_ = State::Escape;
    return;
  }
  if (byte == 13) return Emit(keys::kEnter);
  if (byte == 10) return Emit(keys::kCtrlEnter);  // Ctrl+J, and Ctrl+Enter on most terminals
  if (byte == 8 || byte == 127) return Emit(keys::kBackspace);
  // NUL (Ctrl+Space) would look like the first half of an extended key.
  if (byte == 0) return Emit(keys::kUnknown);
  if (byte == 9) return Emit(keys::kTab);
  // The other control bytes are Ctrl with a letter (Ctrl+A is 1).
  if (byte < 32) return Emit(Key::Ctrl(static_cast<char>(byte + 64)));
  if (byte < 0x80) return Emit(Key::Char(static_cast<char>(byte)));
  Utf8Byte(byte);
}

// UTF-8 is taken whatever the locale says: terminals send it even where
// LANG is C. Bytes that cannot be UTF-8 are read in the locale's
// single-byte charset, if it has one.
void KeyDecoder::Utf8Byte(unsigned char byte) {
  state_ = State::Ground;
  switch (utf8_.Feed(byte)) {
    case Utf8Decoder::Step::More:
      state_ = State::Utf8;
      return;
    case Utf8Decoder::Step::Char:
      return EmitChar(utf8_.CodePoint());
    case Utf8Decoder::Step::Invalid:
      return Refused(utf8_.Rejected());
    case Utf8Decoder::Step::Cut:
      Refused(utf8_.Rejected());
      return Ground(byte);
  }
}

void KeyDecoder::Refused(const std::string& bytes) {
  if (!settings_.singleByte) return Emit(keys::kUnknown);
  for (const char c : bytes) EmitChar((*settings_.singleByte)[static_cast<unsigned char>(c)]);
}

void KeyDecoder::EmitChar(char32_t ch) {
  // The C1 controls (and a byte the charset leaves empty) are no typed characters.
  const auto byte = ch >= 0xa0 ? cp850::FromUnicode(ch) : std::nullopt;
  Emit(byte ? Key::Char(static_cast<char>(*byte)) : keys::kUnknown);
}

void KeyDecoder::SettlePending() {
  switch (state_) {
    case State::Ground:
      return;
    case State::Escape:
      Reset();
      Emit(keys::kEsc);
      return;
    case State::Utf8:
      Reset();
      utf8_.Abandon();
      Refused(utf8_.Rejected());
      return;
    default:
      Reset();
      Emit(keys::kUnknown);
      return;
  }
}

void KeyDecoder::FinishCsi(unsigned char final) {
  Key key = keys::kUnknown;
  if (final == '~' && params_ == "200") {
    Reset();
    inPaste_ = true;  // a second start mark inside a paste changes nothing
    return;
  }
  if (final == '~' && params_ == "201") {
    Reset();
    // The paste ends when nothing follows at once (Expire, Feed).
    if (inPaste_) {
      pasteEnding_ = true;
      pasteEndAt_ = last_;
    }
    return;
  }
  if (final == 'c' && params_.starts_with('?')) {
    Reset();
    deviceAttributesAnswered_ = true;
    return;
  }
  if (const auto typeKey = TypeKey("\x1b[", final)) {
    Reset();
    return Emit(*typeKey);
  }
  if (final == 'u' && params_.starts_with('?')) {
    // The answer to the progressive keyboard protocol's query: no key.
    Reset();
    progressiveKeysAnswered_ = true;
    return;
  }
  if (final == '~') {
    key = TildeKey(params_);
  } else if (final == 'Z' && params_.empty()) {
    key = keys::kShiftTab;
  } else if (IsFunctionFinal(final) &&
             (params_.empty() || params_ == "1" || (final == 'R' && params_.starts_with("1;")))) {
    // The progressive protocol's F1, F2 and F3. kitty 0.26 sends F3 as
    // "\e[R", with modifiers "\e[1;2R", which is also a cursor position
    // report: the program never asks for one.
    key = FunctionKey(final);
  } else if (params_.empty() || params_ == "1") {
    key = CursorKey(final);
  } else if (final == 'C' || final == 'D') {
    key = CtrlCursorKey(params_, final);
  } else if (final == 'u') {
    key = ProgressiveKeyReport(params_);  // also tmux's extended keys ("13;5u")
  }
  Reset();
  Emit(key);
}

void KeyDecoder::FinishOsc() {
  if (params_.starts_with("12;")) cursorColor_ = params_.substr(3);
  Reset();
}

std::optional<Key> KeyDecoder::TypeKey(std::string_view introducer, unsigned char final) const {
  if (settings_.typeKeys.empty()) return std::nullopt;
  std::string sequence(introducer);
  sequence += params_;
  sequence += static_cast<char>(final);
  for (const auto& [bytes, key] : settings_.typeKeys)
    if (bytes == sequence) return key;
  return std::nullopt;
}

void KeyDecoder::FinishSs3(unsigned char final) {
  Key key = keys::kUnknown;
  if (const auto typeKey = TypeKey("\x1bO", final)) {
    key = *typeKey;
  } else if (params_.empty()) {
    if (final == 'P') {
      key = keys::kF1;
    } else if (final == 'Q') {
      key = keys::kF2;
    } else if (final == 'R') {
      key = keys::kF3;
    } else if (final == 'd') {
      key = keys::kCtrlLeft;  // rxvt
    } else if (final == 'c') {
      key = keys::kCtrlRight;
    } else if (final == 'M') {
      key = keys::kEnter;  // keypad Enter in application mode
    } else {
      key = CursorKey(final);
    }
  } else if (final == 'C' || final == 'D') {
    key = CtrlCursorKey(params_, final);
  }
  Reset();
  Emit(key);
}

void KeyDecoder::Emit(Key key) {
  if (!inPaste_) {
    if (alt_) key = keys::kUnknown;
    alt_ = false;
    keys_.push_back(std::move(key));
    return;
  }
  // Inside a paste only text counts: characters, line breaks and tabs.
  // Every other key (arrows, Esc, Backspace, unknown ones) is dropped.
  const bool cr = key == keys::kEnter;
  const bool lf = key == keys::kCtrlEnter;
  const bool afterCr = pasteCr_;
  pasteCr_ = cr;
  std::string text;
  if (cr || (lf && !afterCr)) {
    text = "\n";
  } else if (key == keys::kTab) {
    text = "\t";
  } else if (key.IsChar()) {
    text = std::string(1, key.ch());
  }
  if (paste_.size() + text.size() <= kMaxPaste) paste_ += text;
}

void KeyDecoder::EndPaste() {
  inPaste_ = false;
  pasteEnding_ = false;
  pasteCr_ = false;
  alt_ = false;
  if (!paste_.empty()) keys_.push_back(Key::Paste(paste_));
  paste_.clear();
}

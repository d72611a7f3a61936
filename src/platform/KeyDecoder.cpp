#include "platform/KeyDecoder.h"

#include "platform/KeyCodes.h"
#include "screen/Cp850.h"

namespace {

constexpr unsigned char kEscByte = 0x1b;
// Longer parameter strings are not keys; they are still consumed whole.
constexpr std::size_t kMaxParams = 32;

std::string FromCodePoint(char32_t ch) {
  const auto byte = cp850::FromUnicode(ch);
  if (!byte || *byte < 32 || *byte == 127) return keys::kUnknown;
  return std::string(1, static_cast<char>(*byte));
}

// Arrows, Home and End as the final byte of CSI or SS3, without modifiers.
std::string CursorKey(unsigned char final) {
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
std::string CtrlCursorKey(const std::string& params, unsigned char final) {
  if (params != "1;5" && params != "5") return keys::kUnknown;
  if (final == 'D') return keys::kCtrlLeft;
  if (final == 'C') return keys::kCtrlRight;
  return keys::kUnknown;
}

// The VT220 editing keys, "\e[n~".
std::string TildeKey(const std::string& params) {
  if (params == "1" || params == "7") return keys::kHome;
  if (params == "4" || params == "8") return keys::kEnd;
  if (params == "2") return keys::kIns;
  if (params == "3") return keys::kDel;
  if (params == "5") return keys::kPgUp;
  if (params == "6") return keys::kPgDn;
  if (params == "11") return keys::kF1;
  if (params == "12") return keys::kF2;
  // xterm's modifyOtherKeys: Ctrl+Enter.
  if (params == "27;5;13") return keys::kCtrlEnter;
  return keys::kUnknown;
}

}  // namespace

std::string KeyDecoder::TakeKey() {
  std::string key = std::move(keys_.front());
  keys_.pop_front();
  return key;
}

void KeyDecoder::Reset() {
  state_ = State::Ground;
  params_.clear();
  codePoint_ = 0;
  utf8Missing_ = 0;
}

void KeyDecoder::Feed(unsigned char byte) {
  switch (state_) {
    case State::Ground:
      Ground(byte);
      return;
    case State::Escape:
      if (byte == '[') {
        state_ = State::Csi;
      } else if (byte == 'O') {
        state_ = State::Ss3;
      } else if (byte == '\t') {
        Emit(keys::kShiftTab);  // the Linux console's Shift+Tab
        Reset();
      } else {
        // Esc followed by another key (or Alt+key): Esc, then that key.
        Emit(keys::kEsc);
        Reset();
        Ground(byte);
      }
      return;
    case State::Csi:
      if (params_.empty() && byte == '[') {
        state_ = State::CsiLinuxFunction;  // the Linux console's "\e[[A" for F1, "\e[[B" for F2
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
      Emit(byte == 'A' ? keys::kF1 : byte == 'B' ? keys::kF2 : keys::kUnknown);
      Reset();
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
    case State::Utf8:
      if ((byte & 0xc0) != 0x80) {
        Emit(keys::kUnknown);
        Reset();
        Ground(byte);
        return;
      }
      codePoint_ = (codePoint_ << 6) | (byte & 0x3f);
      if (--utf8Missing_ == 0) FinishUtf8();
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
  if (byte < 0x80) return Emit(std::string(1, static_cast<char>(byte)));
  if (!utf8_) return Emit(FromCodePoint(byte));
  if ((byte & 0xe0) == 0xc0) {
    codePoint_ = byte & 0x1f;
    utf8Missing_ = 1;
  } else if ((byte & 0xf0) == 0xe0) {
    codePoint_ = byte & 0x0f;
    utf8Missing_ = 2;
  } else if ((byte & 0xf8) == 0xf0) {
    codePoint_ = byte & 0x07;
    utf8Missing_ = 3;
  } else {
    return Emit(keys::kUnknown);  // a stray continuation byte or an invalid lead
  }
  state_ = State::Utf8;
}

void KeyDecoder::FinishCsi(unsigned char final) {
  std::string key = keys::kUnknown;
  if (final == '~') {
    key = TildeKey(params_);
  } else if (final == 'Z' && params_.empty()) {
    key = keys::kShiftTab;
  } else if (params_.empty() || params_ == "1") {
    key = CursorKey(final);
  } else if (final == 'C' || final == 'D') {
    key = CtrlCursorKey(params_, final);
  } else if (final == 'u' && params_ == "13;5") {
    key = keys::kCtrlEnter;  // tmux's extended keys
  }
  Emit(key);
  Reset();
}

void KeyDecoder::FinishSs3(unsigned char final) {
  std::string key = keys::kUnknown;
  if (params_.empty()) {
    if (final == 'P') {
      key = keys::kF1;
    } else if (final == 'Q') {
      key = keys::kF2;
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
  Emit(key);
  Reset();
}

void KeyDecoder::FinishUtf8() {
  const char32_t ch = codePoint_;
  Reset();
  // Overlong forms of ASCII and the C1 controls are no typed characters.
  Emit(ch < 0xa0 ? keys::kUnknown : FromCodePoint(ch));
}

void KeyDecoder::Timeout() {
  switch (state_) {
    case State::Ground:
      return;
    case State::Escape:
      Emit(keys::kEsc);
      break;
    default:
      Emit(keys::kUnknown);
      break;
  }
  Reset();
}

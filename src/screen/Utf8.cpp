// SPDX-License-Identifier: MIT
#include "screen/Utf8.h"

#include <string_view>

// Decodes UTF-8 through a small state machine that takes one byte per Feed call and keeps the
// unfinished character between calls. A lead byte sets how many bytes are missing and the range
// for the next one; each continuation byte adds six bits. Reject resets that state, taking its
// bytes by value because callers pass pending_, which it clears.
Utf8Decoder::Step Utf8Decoder::Reject(std::string bytes, Step step) {
  rejected_ = std::move(bytes);
  pending_.clear();
  missing_ = 0;
  return step;
}

Utf8Decoder::Step Utf8Decoder::Feed(unsigned char byte) {
  const char c = static_cast<char>(byte);
  if (missing_ > 0) {
    if (byte < low_ || byte > high_) return Reject(pending_, Step::Cut);
    pending_ += c;
    codePoint_ = (codePoint_ << 6) | (byte & 0x3fu);
    // Only the second byte can have a narrower range: after E0 it starts at A0, but the third may
    // be 80 to BF.
    low_ = 0x80;
    high_ = 0xbf;
    if (--missing_ > 0) return Step::More;
    pending_.clear();
    return Step::Char;
  }
  const Utf8Lead lead = ReadUtf8Lead(byte);
  if (lead.missing < 0) return Reject(std::string(1, c), Step::Invalid);
  codePoint_ = lead.bits;
  if (lead.missing == 0) return Step::Char;
  missing_ = lead.missing;
  low_ = lead.low;
  high_ = lead.high;
  pending_.assign(1, c);
  return Step::More;
}

bool Utf8Decoder::Abandon() {
  if (pending_.empty()) return false;
  Reject(pending_, Step::Invalid);
  return true;
}

std::u32string DecodeUtf8(std::string_view bytes, bool* ok) {
  std::u32string out;
  bool good = true;
  Utf8Decoder decoder;
  for (std::size_t i = 0; i < bytes.size();) {
    switch (decoder.Feed(static_cast<unsigned char>(bytes[i]))) {
      case Utf8Decoder::Step::Char:
        out += decoder.CodePoint();
        ++i;
        break;
      case Utf8Decoder::Step::More:
        ++i;
        break;
      case Utf8Decoder::Step::Invalid:
        good = false;
        ++i;
        break;
      case Utf8Decoder::Step::Cut:
        // This ends because Reject zeroed missing_, so the second reading cannot be Cut again.
        good = false;  // the byte is read again as a fresh start
        break;
    }
  }
  if (decoder.Abandon()) good = false;
  if (ok) *ok = good;
  return out;
}

bool IsUtf8(std::string_view bytes) {
  Utf8Decoder decoder;
  for (const char c : bytes) {
    const Utf8Decoder::Step step = decoder.Feed(static_cast<unsigned char>(c));
    if (step == Utf8Decoder::Step::Invalid || step == Utf8Decoder::Step::Cut) return false;
  }
  // A string that stops inside a character had no refused byte, so only the pending state shows
  // it.
  return !decoder.Pending();
}

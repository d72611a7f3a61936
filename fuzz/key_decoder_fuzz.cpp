// SPDX-License-Identifier: MIT
// The key decoder on any bytes, arriving at times the input picks, with the
// reader's timeouts where the input puts them: every key it gives is one
// the program can take (a typed character is never a control byte, a Ctrl
// key is a control byte's letter, a paste is never empty and holds no
// control character but line breaks and tabs, a named key carries nothing),
// a deadline is never in the past, an expiry settles what is overdue, and
// nothing is left pending after the last timeout.
#include <fuzzer/FuzzedDataProvider.h>

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "platform/ByteCharset.h"
#include "platform/Key.h"
#include "platform/KeyDecoder.h"

namespace {

void Fail(const char* what) {
  std::fprintf(stderr, "key_decoder_fuzz: %s\n", what);
  std::abort();
}

// Fails unless the key is one the decoder may give.
void CheckKey(const Key& key) {
  if (key.FromPaste()) Fail("a key marked as a pasted character");
  const auto ch = static_cast<unsigned char>(key.ch());
  switch (key.name()) {
    case KeyName::Char:
      if (ch < 32 || ch == 127) Fail("a typed character that is a control byte");
      if (!key.PastedText().empty()) Fail("a typed character with text");
      return;
    case KeyName::Ctrl:
      // The letter of a control byte other than those with a name (NUL,
      // Backspace, Tab, Ctrl+J, Enter, Esc).
      if (ch <= '@' || ch > '_' || ch == 'H' || ch == 'I' || ch == 'J' || ch == 'M' || ch == '[') {
        Fail("a Ctrl key that is no control byte's");
      }
      if (!key.PastedText().empty()) Fail("a Ctrl key with text");
      return;
    case KeyName::Paste: {
      const std::string& text = key.PastedText();
      if (text.empty()) Fail("an empty paste");
      if (text.size() > KeyDecoder::kMaxPaste) Fail("a paste over its limit");
      for (const char c : text) {
        const auto byte = static_cast<unsigned char>(c);
        if ((byte < 32 && c != '\n' && c != '\t') || byte == 127) {
          Fail("a control character in a paste");
        }
      }
      if (ch != 0) Fail("a paste with a character");
      return;
    }
    default:
      if (ch != 0 || !key.PastedText().empty()) Fail("a named key that carries something");
      return;
  }
}

void Drain(KeyDecoder& decoder) {
  while (decoder.HasKey()) CheckKey(decoder.TakeKey());
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  FuzzedDataProvider input(data, size);
  KeyDecoder::Settings settings;
  settings.escapeTimeoutMs = input.ConsumeIntegralInRange(1, 1000);
  if (input.ConsumeBool()) settings.singleByte = ByteCharset::Latin1();
  KeyDecoder decoder(settings);
  KeyDecoder::Millis now = 0;
  while (input.remaining_bytes() > 0) {
    // Each byte arrives some time after the last one: together, within the
    // timeout, or well after it (the input picks).
    now += input.ConsumeIntegralInRange<KeyDecoder::Millis>(0, 3000);
    decoder.Feed(input.ConsumeIntegral<std::uint8_t>(), now);
    if (const auto deadline = decoder.Deadline()) {
      if (*deadline < now) Fail("a deadline in the past");
      // The reader's poll times out just after the deadline: what was
      // pending is settled.
      if (input.ConsumeBool()) {
        now = *deadline + 1;
        decoder.Expire(now);
        // A paste still open may time out at exactly now: that is not yet
        // past, and the reader polls once more for it.
        if (decoder.Deadline() && *decoder.Deadline() < now) Fail("still overdue after Expire");
      }
    }
    Drain(decoder);
  }
  decoder.Timeout();
  if (decoder.Waiting()) Fail("still waiting after the last timeout");
  Drain(decoder);
  return 0;
}

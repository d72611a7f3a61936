// SPDX-License-Identifier: MIT
// The key decoder on any bytes, arriving at times the input picks, with the
// reader's timeouts where the input puts them: every key it gives is a key
// (not empty), a deadline is never in the past, an expiry settles what is
// overdue, and nothing is left pending after the last timeout.
#include <fuzzer/FuzzedDataProvider.h>

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "platform/ByteCharset.h"
#include "platform/KeyDecoder.h"

namespace {

void Fail(const char* what) {
  std::fprintf(stderr, "key_decoder_fuzz: %s\n", what);
  std::abort();
}

void Drain(KeyDecoder& decoder) {
  while (decoder.HasKey()) {
    if (decoder.TakeKey().empty()) Fail("an empty key");
  }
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

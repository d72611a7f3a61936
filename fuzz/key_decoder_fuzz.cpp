// SPDX-License-Identifier: MIT
// The key decoder on any bytes, with the timeouts the reader would call
// placed by the input: every key it gives is a key (not empty), a timeout
// always settles what is pending, and nothing is left after the last one.
#include <fuzzer/FuzzedDataProvider.h>

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>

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
  KeyDecoder decoder(input.ConsumeBool());
  while (input.remaining_bytes() > 0) {
    decoder.Feed(input.ConsumeIntegral<std::uint8_t>());
    // The reader times out only while the decoder waits for more.
    if (decoder.Waiting() && input.ConsumeBool()) {
      decoder.Timeout();
      if (decoder.Waiting()) Fail("still waiting after a timeout");
    }
    Drain(decoder);
  }
  decoder.Timeout();
  if (decoder.Waiting()) Fail("still waiting after the last timeout");
  Drain(decoder);
  return 0;
}

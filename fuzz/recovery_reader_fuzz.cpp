// SPDX-License-Identifier: MIT
// The recovery file's reader on any bytes, read twice: as they are, and as
// the payload of a file whose header is right (so that the fields' checks
// are reached past the checksum). A file it accepts is written back by the
// program's own writer and reads again to the same record, a fixed point;
// a file it refuses leaves the record as it was.
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>

#include "files/RecoveryFile.h"

namespace {

void Fail(const char* what) {
  std::fprintf(stderr, "recovery_reader_fuzz: %s\n", what);
  std::abort();
}

std::string Hex16(std::uint64_t n) {
  char text[17];
  std::snprintf(text, sizeof text, "%016llx", static_cast<unsigned long long>(n));
  return text;
}

void Check(std::string_view bytes) {
  RecoveryRecord sentinel;
  sentinel.phrase = "SENTINELLA";
  sentinel.entries = {"ALLE NETTIS"};
  RecoveryRecord record = sentinel;
  if (!ParseRecovery(bytes, record)) {
    if (!(record == sentinel)) Fail("a refused file changed the record");
    return;
  }
  if (record.place == WorkPlace::None) Fail("accepted a file with nowhere to go back to");
  if (record.entries.size() > 100) Fail("accepted more than 100 entries");
  const std::string written = RecoveryBytes(record);
  RecoveryRecord again;
  if (!ParseRecovery(written, again)) Fail("the writer's own file is refused");
  if (!(again == record)) Fail("the written file reads back to another record");
  if (RecoveryBytes(again) != written) Fail("writing is not a fixed point");
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view bytes(reinterpret_cast<const char*>(data), size);
  Check(bytes);
  std::string framed = "PERMUTAPAROLE RECUPERO 1\n";
  framed += std::to_string(bytes.size()) + ' ' + Hex16(Fnv1a64(bytes)) + '\n';
  framed += bytes;
  Check(framed);
  return 0;
}

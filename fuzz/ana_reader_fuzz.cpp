// SPDX-License-Identifier: MIT
// The .ANA reader on any bytes: a file it accepts is written back by the
// program's own writer and read again to the same slots, and that written
// form is a fixed point; a file it refuses leaves the slots as they were.
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>
#include <vector>

#include "files/AnaFile.h"

namespace {

void Fail(const char* what) {
  std::fprintf(stderr, "ana_reader_fuzz: %s\n", what);
  std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view bytes(reinterpret_cast<const char*>(data), size);
  const std::vector<std::string> before = {"SENTINELLA", "ALLE NETTIS"};
  std::vector<std::string> slots = before;
  if (!ParseAnaFile(bytes, slots)) {
    if (slots != before) Fail("a refused file changed the slots");
    return 0;
  }
  if (slots.empty() || slots.size() > 101) Fail("accepted a file with no phrase or too many lines");
  const std::string written = AnaFileBytes(slots);
  std::vector<std::string> again;
  if (!ParseAnaFile(written, again)) Fail("the writer's own file is refused");
  if (again != slots) Fail("the written file reads back to other slots");
  if (AnaFileBytes(again) != written) Fail("writing is not a fixed point");
  // One more entry, as an append writes the whole file, still reads back.
  std::vector<std::string> more = slots;
  if (more.size() >= 2 && more.size() < 101) {
    more.push_back(more.back());
    std::vector<std::string> read;
    if (!ParseAnaFile(AnaFileBytes(more), read) || read != more) Fail("an added entry is lost");
  }
  return 0;
}

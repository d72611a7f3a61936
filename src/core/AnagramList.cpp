// SPDX-License-Identifier: MIT
#include "core/AnagramList.h"

bool AnagramList::Add(std::string entry) {
  if (IsFull()) return false;
  slots_.push_back(std::move(entry));
  return true;
}

void AnagramList::RemoveAt(int k) {
  if (k < 1 || k > Count()) return;
  // The phrase is in slot 0, so entry k is at begin() + k with no minus one; the check above keeps
  // k = 0 from erasing the phrase.
  slots_.erase(slots_.begin() + k);
}

bool AnagramList::InsertAt(int k, std::string entry) {
  // k = Count() + 1 is allowed: it inserts at end(), as Add does.
  if (IsFull() || k < 1 || k > Count() + 1) return false;
  slots_.insert(slots_.begin() + k, std::move(entry));
  return true;
}

bool IsPartial(std::string_view entry) {
  return entry.find('+') != std::string_view::npos;
}

PartialParts SplitPartial(std::string_view entry) {
  const std::size_t plus = entry.find('+');
  if (plus == std::string_view::npos) return {std::string(entry), ""};
  // "work + residue": the work text ends one before the "+", the residue
  // starts one after it.
  const std::size_t workEnd = plus >= 1 ? plus - 1 : 0;
  // In "CASA + BELL" the plus is at 5, so the work text is the first 4 characters and the residue
  // starts at 7. "CASA +" is 6 long, and the cap at 6 gives an empty residue where substr(7) would
  // throw.
  const std::size_t residueStart = std::min(entry.size(), plus + 2);
  return {std::string(entry.substr(0, workEnd)), std::string(entry.substr(residueStart))};
}

std::string JoinPartial(std::string_view workText, std::string_view residueText) {
  return std::string(workText) + " + " + std::string(residueText);
}

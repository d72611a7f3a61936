// SPDX-License-Identifier: MIT
// The list of at most 100 anagrams of the phrase. Slot 0 holds the phrase,
// slots 1..Count() the entries in the order they were added. An entry is a
// complete anagram ("CASA BELLA") or a partial one ("CASA + BELL").
#pragma once

#include <string>
#include <string_view>
#include <vector>

constexpr int kMaxAnagrams = 100;

class AnagramList {
 public:
  AnagramList() : slots_(1) {}

  const std::string& Phrase() const { return slots_[0]; }
  void SetPhrase(std::string phrase) { slots_[0] = std::move(phrase); }

  // The number of entries, 0 to 100.
  int Count() const { return static_cast<int>(slots_.size()) - 1; }
  bool IsFull() const { return Count() >= kMaxAnagrams; }
  // Entry k, 1-based.
  const std::string& Entry(int k) const { return slots_.at(static_cast<std::size_t>(k)); }
  // Appends an entry; refused (false) when the list is full.
  bool Add(std::string entry);
  // Removes entry k; the later entries move one number down.
  void RemoveAt(int k);
  // Puts an entry back as number k (1 to Count() + 1); the later entries
  // move one number up. Refused (false) when the list is full.
  bool InsertAt(int k, std::string entry);
  // Drops every entry; slot 0 stays.
  void Clear() { slots_.resize(1); }
  // Slots 0..Count(): the phrase, then the entries.
  const std::vector<std::string>& Slots() const { return slots_; }

 private:
  std::vector<std::string> slots_;
};

// An entry is partial exactly when it holds a "+".
bool IsPartial(std::string_view entry);

struct PartialParts {
  std::string workText;
  std::string residueText;

  friend bool operator==(const PartialParts&, const PartialParts&) = default;
};
// Splits "work + residue" at its first "+".
PartialParts SplitPartial(std::string_view entry);
// The entry text of a partial anagram.
std::string JoinPartial(std::string_view workText, std::string_view residueText);

// The anagram handed from the workbench to the result screen.
struct PendingAnagram {
  bool isPartial = false;
  std::string text;
  std::string workText;
  std::string residueText;
};

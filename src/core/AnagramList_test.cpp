// SPDX-License-Identifier: MIT
#include "core/AnagramList.h"

#include <gtest/gtest.h>

namespace {

// Work texts with a blank inside check that only the blank next to the "+" is cut off, and the
// long residue checks that nothing is shortened.
TEST(AnagramList, SplitPartialGivesBackWhatWasJoined) {
  const struct {
    std::string work, residue;
  } cases[] = {
      {"CASA", "BE"},
      {"CASA BELLA", "XYZ"},
      {"A", "B"},
      {"ROMA E",
       "CITTAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAA"},
  };
  for (const auto& c : cases) {
    const std::string entry = JoinPartial(c.work, c.residue);
    EXPECT_EQ(entry, c.work + " + " + c.residue);
    EXPECT_TRUE(IsPartial(entry));
    const PartialParts parts = SplitPartial(entry);
    EXPECT_EQ(parts.workText, c.work) << entry;
    EXPECT_EQ(parts.residueText, c.residue) << entry;
  }
  EXPECT_FALSE(IsPartial("CASA BELLA"));
}

TEST(AnagramList, RemoveAtClosesUpTheNumbers) {
  AnagramList list;
  list.SetPhrase("ROMA");
  for (const char* e : {"UNO", "DUE", "TRE", "QUATTRO"}) ASSERT_TRUE(list.Add(e));
  list.RemoveAt(2);
  ASSERT_EQ(list.Count(), 3);
  EXPECT_EQ(list.Entry(1), "UNO");
  EXPECT_EQ(list.Entry(2), "TRE");
  EXPECT_EQ(list.Entry(3), "QUATTRO");
  // Put back where it stood, the numbers open up again.
  EXPECT_TRUE(list.InsertAt(2, "DUE"));
  EXPECT_EQ(list.Slots(), (std::vector<std::string>{"ROMA", "UNO", "DUE", "TRE", "QUATTRO"}));
  EXPECT_FALSE(list.InsertAt(0, "X"));  // slot 0 stays the phrase
  // With four entries 5 is the last number allowed, the place after the end; 6 would leave a gap.
  EXPECT_FALSE(list.InsertAt(6, "X"));
  // Without DUE, QUATTRO is number 3; it goes next, then UNO, which leaves TRE alone.
  list.RemoveAt(2);
  list.RemoveAt(3);  // the last
  list.RemoveAt(1);  // the first
  ASSERT_EQ(list.Count(), 1);
  EXPECT_EQ(list.Entry(1), "TRE");
  list.RemoveAt(0);  // slot 0 is the phrase, never an entry
  // One entry is left, so 2 is just past the end and the call changes nothing.
  list.RemoveAt(2);
  EXPECT_EQ(list.Count(), 1);
  EXPECT_EQ(list.Phrase(), "ROMA");
  list.Clear();
  EXPECT_EQ(list.Count(), 0);
  EXPECT_EQ(list.Phrase(), "ROMA");
}

// Both sides of the limit: 99 entries leave room for one more, and the 101st is refused with the
// count still at 100.
TEST(AnagramList, IsFullAtOneHundredAndRefusesMore) {
  AnagramList list;
  for (int i = 1; i <= 99; ++i) ASSERT_TRUE(list.Add("E" + std::to_string(i)));
  EXPECT_FALSE(list.IsFull());
  EXPECT_TRUE(list.Add("E100"));
  EXPECT_TRUE(list.IsFull());
  EXPECT_FALSE(list.Add("E101"));
  EXPECT_EQ(list.Count(), 100);
  EXPECT_EQ(list.Entry(100), "E100");
  // IsFull() is worked out from the number of slots, so a single removal makes room at once.
  list.RemoveAt(50);
  EXPECT_FALSE(list.IsFull());
}

}  // namespace

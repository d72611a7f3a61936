// SPDX-License-Identifier: MIT
#include "app/CompareCommand.h"

#include <gtest/gtest.h>

#include <sstream>
#include <string>

#include "app/CommandLine.h"

namespace {

// Checks the comparison by two routes: RunCompare writing straight to a stream, then
// AnswerCommandLine with the same request as arguments. The direct cases pin the whole text and
// the status, 0 when a game holds and 1 when none does. The command line adds status 2 for
// arguments it refuses.
TEST(CompareCommand, PrintsALineAGameAndSaysWhetherOneHolds) {
  struct Case {
    std::string first, second;  // code page 850, as main hands them on
    int status;
    std::string out;
  };
  // GIRASOLE has 8 letters and BERSAGLIO the same 8 plus a B, hence a zeppa with the order
  // changed. The accented last letter of the second case must count as a plain A, and ROMA against
  // roma shows that case is ignored and that identical words are no game.
  const Case cases[] = {
      {"CASTORO", "COSTORO", 0,
       "cambio: la A (2\xA6 lettera) diventa O\nmancano: A (1)\nin pi\x97: O (1)\n"},
      {"citt\x85", "attic", 0,
       "anagramma: le stesse 5 lettere in un altro ordine\n"
       "bifronte: la prima letta da destra a sinistra\n"},
      {"GIRASOLE", "BERSAGLIO", 0,
       "zeppa anagrammata: aggiunta una B, le altre lettere in un altro ordine\n"
       "in pi\x97: B (1)\n"},
      {"ROMA", "roma", 1, "nessun gioco: le stesse lettere nello stesso ordine\n"},
      {"", "ROMA", 1, "nessun gioco\nin pi\x97: A (1), M (1), O (1), R (1)\n"},
  };
  for (const Case& c : cases) {
    std::ostringstream out;
    EXPECT_EQ(RunCompare(c.first, c.second, out), c.status) << c.first;
    EXPECT_EQ(out.str(), c.out) << c.first;
  }
}

TEST(CompareCommand, TheCommandLineRunsItWithTwoArguments) {
  // Swapping letters 2 and 5 of "sorte" gives "serto", so two games hold and both lines are
  // expected.
  const CommandLineAnswer answer = AnswerCommandLine({"--confronta", "sorte", "serto"});
  EXPECT_EQ(answer.action, CommandLineAction::Answer);
  EXPECT_EQ(answer.exitStatus, 0);
  EXPECT_EQ(answer.out,
            "anagramma: le stesse 5 lettere in un altro ordine\n"
            "scambio: la O (2\xA6 lettera) e la E (5\xA6) si scambiano il posto\n");
  // The GNU ways of writing it: a prefix, PRIMA after "=", the operand after "--".
  EXPECT_EQ(AnswerCommandLine({"--confr=sorte", "--", "serto"}).out, answer.out);
  EXPECT_EQ(AnswerCommandLine({"--confronta", "roma", "parigi"}).exitStatus, 1);
  // Without its two words, with three, or beside another action: refused.
  struct Refused {
    std::vector<std::string> args;
    std::string says;
  };
  // Each entry gives only a fragment of the message, looked for anywhere in err after the common
  // prefix.
  const Refused refused[] = {
      {{"--confronta", "sorte"}, "manca la seconda"},
      {{"--confronta"}, "manca l'argomento"},
      {{"--confronta", "a", "b", "c"}, "troppi argomenti: 'c'"},
      {{"--confronta", "a", "b", "--frase", "x"}, "--confronta va da sola"},
  };
  for (const Refused& r : refused) {
    const CommandLineAnswer a = AnswerCommandLine(r.args);
    EXPECT_EQ(a.exitStatus, 2) << r.says;
    EXPECT_TRUE(a.err.starts_with(kShellPrefix)) << a.err;
    EXPECT_NE(a.err.find(r.says), std::string::npos) << a.err;
  }
  EXPECT_NE(AnswerCommandLine({"--help"}).out.find("--confronta=PRIMA SECONDA"), std::string::npos);
}

}  // namespace

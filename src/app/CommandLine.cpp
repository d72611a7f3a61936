// SPDX-License-Identifier: MIT
#include "app/CommandLine.h"

#include <getopt.h>

#include <charconv>
#include <optional>
#include <sstream>
#include <string_view>

#include "app/CompareCommand.h"
#include "core/Constants.h"
#include "core/NormalizePhrase.h"
#include "kit/Version.h"
#include "screen/Cp850Text.h"

using namespace cp850::literals;

namespace {

// The codes getopt_long returns: a short option's letter, or one of these
// for the options that have only a long name.
enum Code : int {
  // Values below 256 are the letter of a short option. Usage prints them as one, and the letters
  // in the string given to getopt_long must agree with them.
  kHelp = 'h',
  kVersion = 'V',
  kCount = 'n',
  // The codes with only a long name count up from 256, past every one-byte letter, so none can be
  // taken for a short option or for the ':' and '?' that getopt_long returns for errors.
  kPhrase = 256,
  kAnagrams,
  kWords,
  kMaxWords,
  kMinLength,
  kNoNames,
  kPhraseWords,
  kRudeWords,
  kCompare,
};

// Every option, in the order --help lists them. A new option is one more
// row here and one more case in Apply.
struct Option {
  const char* name;
  // getopt_long's own no_argument or required_argument. It decides the parsing, while argName only
  // decides what the help shows, so the two have to agree.
  int hasArg;
  int code;
  const char* argName;  // nullptr: no argument
  std::string_view help;
};

// A row with a code below 256 also needs its letter in the short options' string in
// AnswerCommandLine, followed by ':' when it takes an argument.
constexpr Option kOptions[] = {
    {"frase", required_argument, kPhrase, "FRASE", "parte dalla schermata della frase FRASE"},
    {"anagrammi", required_argument, kAnagrams, "FRASE",
     "scrive i migliori anagrammi interi di FRASE"},
    {"numero", required_argument, kCount, "N", "con --anagrammi: N anagrammi (10; 0: tutti)"},
    {"parole-max", required_argument, kMaxWords, "N", "con --anagrammi: al più N parole"_cp850},
    {"lunghezza-min", required_argument, kMinLength, "N",
     "con --anagrammi: parole di almeno N lettere (2)"},
    {"senza-nomi", no_argument, kNoNames, nullptr, "con --anagrammi: senza nomi propri"},
    {"con-parole-della-frase", no_argument, kPhraseWords, nullptr,
     "con --anagrammi: anche le parole di FRASE"},
    {"con-parolacce", no_argument, kRudeWords, nullptr,
     "con --anagrammi: anche le parole volgari"},
    {"parole", required_argument, kWords, "FRASE", "scrive le parole che si compongono con FRASE"},
    {"confronta", required_argument, kCompare, "PRIMA SECONDA",
     "i giochi di parole tra le due"},
    {"help", no_argument, kHelp, nullptr, "mostra questo aiuto ed esce"},
    {"version", no_argument, kVersion, nullptr, "mostra la versione ed esce"},
};

// The usage is code page 850, as all the program's texts: main() writes it
// in the shell's charset.
constexpr std::string_view kUsageHead =
    "Uso: permutaparole [OPZIONE]... [FILE.ANA]\n"
    "\n"
    "Compone a mano gli anagrammi di una frase, a schermo intero nel terminale\n"
    "(almeno 80 colonne e 24 righe). Si scrive o si carica una frase e la si\n"
    "anagramma lettera per lettera sul banco di lavoro; gli anagrammi si\n"
    "raccolgono in una lista, che si salva in un file .ANA o si esporta come testo.\n"
    "\n"
    "Il programma lavora nella cartella corrente: è lì che legge e scrive i file\n"_cp850
    ".ANA e le esportazioni HHMMSS.txt. Con FILE.ANA apre quel file della cartella.\n"
    "\n"
    "Con --anagrammi e --parole scrive su standard output, una voce per riga, e\n"
    "non usa il terminale. Gli argomenti delle opzioni lunghe valgono anche per\n"
    "le brevi.\n"
    "\n"
    "Opzioni:\n";

constexpr std::string_view kUsageTail =
    "\n"
    "Nel programma, F1 mostra l'aiuto della schermata in cui ti trovi.\n"
    "Tutti i tasti e i formati dei file: man permutaparole\n"
    "\n"
    "Segnala i difetti a: <https://github.com/permutaparole/permutaparole/issues>\n";

constexpr std::string_view kVersionTail =
    "Copyright (C) 2026 the PERMUTAPAROLE authors\n"
    "Licenza MIT: <https://opensource.org/licenses/MIT>.\n"
    "Questo è software libero: lo si può modificare e ridistribuire.\n"_cp850
    "Non c'è ALCUNA GARANZIA, nei limiti permessi dalla legge.\n"_cp850;

constexpr char kHint[] = "Prova 'permutaparole --help' per maggiori informazioni.\n";

// The column the options' texts start at.
constexpr std::size_t kHelpColumn = 32;

// Builds the help from the same table that getopt_long parses with, one line a row between the
// fixed head and tail.
std::string Usage() {
  std::string usage(kUsageHead);
  for (const Option& o : kOptions) {
    // Both beginnings are 8 characters wide, so the long names line up whether or not there is a
    // short letter.
    std::string line = o.code < 256 ? std::string("  -") + static_cast<char>(o.code) + ", --"
                                    : std::string("      --");
    line += o.name;
    if (o.argName != nullptr) line += std::string("=") + o.argName;
    // Pads to the help column, or by one blank when the option reaches it, so name and text never
    // touch. "      --confronta=PRIMA SECONDA" is 31 characters: max(32, 32) leaves exactly one
    // blank.
    line.resize(std::max(line.size() + 1, kHelpColumn), ' ');
    usage += line + std::string(o.help) + "\n";
  }
  return usage + std::string(kUsageTail);
}

std::string Version() {
  return std::string("permutaparole ") + kProgramVersion + "\n" + std::string(kVersionTail);
}

// The one way a request is turned down: prefix, message and hint on standard error, nothing on
// standard output, status 2. The message comes without prefix or line end, since both are added
// here.
CommandLineAnswer Refused(const std::string& message) {
  CommandLineAnswer answer;
  answer.action = CommandLineAction::Answer;
  answer.err = kShellPrefix + message + "\n" + kHint;
  answer.exitStatus = 2;
  return answer;
}

// The status stays at its default 0; Compared is the caller that puts another in its place.
CommandLineAnswer Answered(std::string out) {
  CommandLineAnswer answer;
  answer.action = CommandLineAction::Answer;
  answer.out = std::move(out);
  return answer;
}

// A decimal number that fills the whole text and lies from least to most, both included; otherwise
// nothing. from_chars takes no leading blank or '+', and reports an empty text or one too big for
// int as an error. "10x" does parse as 10, but stops before the end and is refused for that.
std::optional<int> Number(std::string_view text, int least, int most) {
  int n = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), n);
  if (error != std::errc{} || end != text.data() + text.size() || n < least || n > most)
    return std::nullopt;
  return n;
}

// What the options said, before it is checked as a whole.
struct Asked {
  // One entry for each option that chose an action, repeated ones too. They are gathered rather
  // than overwritten so that Decide can tell when there was more than one.
  std::vector<CommandLineAction> actions;
  // Shared by --frase, --anagrammi, --parole and --confronta: the last one read wins, which is why
  // Decide and Compared refuse their mixtures.
  std::string phrase;
  AnagramRequest anagrams;
  bool anagramOptions = false;  // some option only --anagrammi takes
  bool compare = false;         // --confronta: phrase and the one operand
};

// --confronta PRIMA SECONDA: the games between the two, said at once.
CommandLineAnswer Compared(const Asked& asked, const std::vector<std::string>& operands) {
  if (operands.empty()) return Refused("manca la seconda parola o frase di --confronta");
  if (operands.size() > 1) return Refused("troppi argomenti: '" + operands[1] + "'");
  // --confronta sets its own flag and adds no action, so an action here means that another phrase
  // option was given too, and one of the two phrases has been overwritten.
  if (!asked.actions.empty() || asked.anagramOptions)
    return Refused("--confronta va da sola");
  std::ostringstream out;
  CommandLineAnswer answer = Answered("");
  // The two texts go to RunCompare as typed, without the normalizing and length check that Decide
  // gives the other phrases. The stream is read only after the run has filled it.
  answer.exitStatus = RunCompare(asked.phrase, operands.front(), out);
  answer.out = out.str();
  return answer;
}

// The row with this code. The first row is returned for a code in no row, just so that there is
// always something to refer to.
const Option& OptionOf(int code) {
  for (const Option& o : kOptions)
    if (o.code == code) return o;
  return kOptions[0];
}

// One option into asked; an error's message, or nothing.
std::optional<std::string> Apply(int code, std::string_view arg, Asked& asked) {
  // Reads arg as a number into one field of the request. On failure the field keeps its value and
  // the message gives the long name, even if the short one was typed: "-n abc" is answered with
  // --numero and 'abc'.
  const auto number = [&](int least, int most, int& into) -> std::optional<std::string> {
    asked.anagramOptions = true;
    if (const auto n = Number(arg, least, most)) {
      into = *n;
      return std::nullopt;
    }
    return "numero non valido per --" + std::string(OptionOf(code).name) + ": '" +
           std::string(arg) + "'";
  };
  switch (code) {
    case kPhrase:
    case kAnagrams:
    case kWords:
      asked.actions.push_back(code == kPhrase     ? CommandLineAction::OpenPhrase
                              : code == kAnagrams ? CommandLineAction::PrintAnagrams
                                                  : CommandLineAction::PrintWords);
      asked.phrase = std::string(arg);
      return std::nullopt;
    case kCompare:
      asked.compare = true;
      asked.phrase = std::string(arg);
      return std::nullopt;
    case kCount:
      // 0 is let through because it means every anagram.
      return number(0, 1'000'000, asked.anagrams.count);
    case kMaxWords:
      return number(0, kMaxPhraseLength, asked.anagrams.maxWords);
    case kMinLength:
      // The least is 1 here, unlike the two above, where 0 means no limit.
      return number(1, kMaxPhraseLength, asked.anagrams.minLength);
    case kNoNames:
      asked.anagramOptions = true;
      asked.anagrams.names = false;
      return std::nullopt;
    case kPhraseWords:
      asked.anagramOptions = true;
      asked.anagrams.phraseWords = true;
      return std::nullopt;
    case kRudeWords:
      asked.anagramOptions = true;
      asked.anagrams.rudeWords = true;
      return std::nullopt;
    // Help and version never get here: AnswerCommandLine answers them before it calls Apply.
    default:
      return "opzione sconosciuta";
  }
}

// What getopt_long refused, named as the user wrote it.
std::string Refusal(int code, char* const* argv) {
  const std::string written = optind > 0 ? argv[optind - 1] : "";
  const bool longForm = written.starts_with("--");
  // For a long option that lacks its argument optopt holds the table's code, such as 256 for
  // --frase, which is no character; so long forms are quoted as written and optopt names only
  // short ones.
  const std::string named = longForm || optopt == 0 ? written : std::string("-") + char(optopt);
  if (code == ':') return "manca l'argomento dell'opzione '" + named + "'";
  return longForm ? "opzione non riconosciuta o ambigua: '" + named + "'"
                  : "opzione non riconosciuta: '" + named + "'";
}

// The whole request, once every option is read.
CommandLineAnswer Decide(Asked asked, const std::vector<std::string>& operands) {
  // Must come first: the operand of --confronta is its second text, and further down it would be
  // taken for a file to open.
  if (asked.compare) return Compared(asked, operands);
  if (operands.size() > 1) return Refused("troppi argomenti: '" + operands[1] + "'");
  // A file counts as an action like the options, so a file together with --frase makes two and is
  // refused by the next check.
  if (operands.size() == 1) asked.actions.push_back(CommandLineAction::OpenFile);
  if (asked.actions.size() > 1)
    return Refused("solo una tra --frase, --anagrammi, --parole e un file");
  const CommandLineAction action =
      asked.actions.empty() ? CommandLineAction::RunProgram : asked.actions.front();
  if (asked.anagramOptions && action != CommandLineAction::PrintAnagrams)
    return Refused("le opzioni degli anagrammi vanno con --anagrammi");
  CommandLineAnswer answer;
  answer.action = action;
  answer.anagrams = asked.anagrams;
  if (action == CommandLineAction::OpenFile) answer.file = operands.front();
  // These two have no phrase, so they must leave before the checks below, which would refuse an
  // empty one.
  if (action == CommandLineAction::RunProgram || action == CommandLineAction::OpenFile)
    return answer;
  // Emptiness and length are judged on the normalized phrase, the one that is handed on; the
  // refusal quotes what was typed. A phrase of exactly kMaxPhraseLength characters passes.
  answer.phrase = NormalizePhrase(asked.phrase);
  if (answer.phrase.empty())
    return Refused("la frase non contiene lettere: '" + asked.phrase + "'");
  if (answer.phrase.size() > static_cast<std::size_t>(kMaxPhraseLength))
    return Refused(std::string("la frase è troppo lunga (più di 120 caratteri)"_cp850));
  return answer;
}

}  // namespace

CommandLineAnswer AnswerCommandLine(const std::vector<std::string>& args) {
  // getopt_long skips argv[0], so a program name has to stand there before the arguments.
  std::vector<std::string> words{"permutaparole"};
  words.insert(words.end(), args.begin(), args.end());
  std::vector<char*> argv;
  // The pointers lead into the strings of words, which must not grow or change from here on, or
  // they would dangle. getopt_long reorders only the pointers.
  for (std::string& w : words) argv.push_back(w.data());
  argv.push_back(nullptr);
  std::vector<option> longOptions;
  // The null flag makes getopt_long return the row's code instead of storing it somewhere.
  for (const Option& o : kOptions) longOptions.push_back({o.name, o.hasArg, nullptr, o.code});
  longOptions.push_back({nullptr, 0, nullptr, 0});
  // getopt_long keeps its place in globals: 0 starts it afresh, and it
  // says nothing itself.
  optind = 0;
  opterr = 0;
  const int argc = static_cast<int>(words.size());
  Asked asked;
  for (;;) {
    // The leading ':' makes a missing argument come back as ':' rather than '?', which Refusal
    // needs to tell the two apart.
    const int code = getopt_long(argc, argv.data(), ":hVn:", longOptions.data(), nullptr);
    if (code == -1) break;
    if (code == ':' || code == '?') return Refused(Refusal(code, argv.data()));
    // Answered as soon as it is met, so what follows is not looked at: "--help --boh" shows the
    // help, "--boh --help" is refused.
    if (code == kHelp) return Answered(Usage());
    if (code == kVersion) return Answered(Version());
    // optarg is null for an option without argument, and a string_view must not be made from a
    // null pointer.
    if (const auto error = Apply(code, optarg != nullptr ? optarg : "", asked))
      return Refused(*error);
  }
  // getopt_long has moved the arguments that are no options to the end.
  std::vector<std::string> operands;
  for (int i = optind; i < argc; ++i) operands.emplace_back(argv[static_cast<std::size_t>(i)]);
  return Decide(std::move(asked), operands);
}

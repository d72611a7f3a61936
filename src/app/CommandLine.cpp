// SPDX-License-Identifier: MIT
#include "app/CommandLine.h"

#include <sstream>

#include "app/CompareCommand.h"
#include "kit/Version.h"
#include "screen/Cp850Text.h"

using namespace cp850::literals;

namespace {

// The usage is code page 850, as all the program's texts: main() writes it
// in the shell's charset.
constexpr std::string_view kUsage =
    "Uso: permutaparole [OPZIONE]\n"
    "\n"
    "Compone a mano gli anagrammi di una frase, a schermo intero nel terminale\n"
    "(almeno 80 colonne e 24 righe). Si scrive o si carica una frase e la si\n"
    "anagramma lettera per lettera sul banco di lavoro; gli anagrammi si\n"
    "raccolgono in una lista, che si salva in un file .ANA o si esporta come testo.\n"
    "\n"
    "Il programma lavora nella cartella corrente: è lì che legge e scrive i file\n"_cp850
    ".ANA e le esportazioni HHMMSS.txt.\n"
    "\n"
    "Opzioni:\n"
    "  -h, --help      mostra questo aiuto ed esce\n"
    "  -V, --version   mostra la versione ed esce\n"
    "  --confronta PRIMA SECONDA\n"
    "                  dice quali giochi di parole legano le due parole o frasi\n"
    "                  (stato d'uscita 0 se almeno uno, 1 se nessuno)\n"
    "\n"
    "Nel programma, F1 mostra l'aiuto della schermata in cui ti trovi.\n"
    "Tutti i tasti e i formati dei file: man permutaparole\n";

constexpr char kHint[] = "Prova 'permutaparole --help' per maggiori informazioni.\n";

bool IsHelp(const std::string& arg) {
  return arg == "--help" || arg == "-h";
}

bool IsVersion(const std::string& arg) {
  return arg == "--version" || arg == "-V";
}

}  // namespace

CommandLineAnswer AnswerCommandLine(const std::vector<std::string>& args) {
  CommandLineAnswer answer;
  if (args.empty()) return answer;
  answer.runProgram = false;
  if (args.front() == "--confronta" && args.size() == 3) {
    std::ostringstream out;
    answer.exitStatus = RunCompare(args[1], args[2], out);
    answer.out = out.str();
    return answer;
  }
  // Any argument that is not one of the four is refused, wherever it stands.
  for (const std::string& arg : args) {
    if (!IsHelp(arg) && !IsVersion(arg)) {
      answer.err = "permutaparole: argomento non riconosciuto: '" + arg + "'\n" + kHint;
      answer.exitStatus = 2;
      return answer;
    }
  }
  answer.out = IsHelp(args.front()) ? std::string(kUsage)
                                    : std::string("permutaparole ") + kProgramVersion + "\n";
  return answer;
}

// SPDX-License-Identifier: MIT
#include "app/CommandLineStart.h"

#include <cctype>

#include "core/ErrorReport.h"
#include "core/ListLifecycle.h"
#include "core/Program.h"
#include "files/AnaFile.h"
#include "files/FileNameEntry.h"

namespace {

// Turns a file name or phrase from the command line into the state its first screen needs.
// ReadStartFile takes no Program, so a refused name leaves the run untouched. Once it returns
// nullopt, OpenStartFile moves the filled StartFile into the list and state and returns the screen
// to show.
constexpr std::string_view kExtension = ".ana";

// Only the name's side is lowered, so kExtension itself must stay lower case.
bool EndsWithExtension(std::string_view name) {
  if (name.size() < kExtension.size()) return false;
  const std::string_view end = name.substr(name.size() - kExtension.size());
  for (std::size_t i = 0; i < end.size(); ++i)
    if (std::tolower(static_cast<unsigned char>(end[i])) != kExtension[i]) return false;
  return true;
}

// A message of the screens without the blanks and marks that centre it.
std::string Trimmed(std::string_view text) {
  const std::size_t first = text.find_first_not_of(' ');
  if (first == std::string_view::npos) return {};
  return std::string(text.substr(first, text.find_last_not_of(' ') - first + 1));
}

}  // namespace

std::optional<std::string> ReadStartFile(Folder& folder, const std::string& given,
                                         StartFile& file) {
  // "LISTA.Ana" and "LISTA" both give the base "LISTA", then "LISTA.ana" below.
  const std::string base =
      EndsWithExtension(given) ? given.substr(0, given.size() - kExtension.size()) : given;
  if (base.empty()) return "nome di file vuoto";
  if (const std::string_view refusal = NameRefusal(base); !refusal.empty()) return Trimmed(refusal);
  file.fileName = base + std::string(kExtension);
  const int err = ReadAnaFile(folder, file.fileName, file.slots, file.bytes);
  if (err == kNotAnAnaFile) return "File non valido";
  if (err == 0) return std::nullopt;
  const std::string_view reason = ErrorReason(err);
  return reason.empty() ? ErrorLine(err) : std::string(reason);
}

Route OpenStartFile(Program& p, StartFile file) {
  p.list.Clear();
  // Slot 0 is the phrase and the rest are its anagrams, so slots must not be empty here.
  p.list.SetPhrase(file.slots[0]);
  for (std::size_t k = 1; k < file.slots.size(); ++k) p.list.Add(file.slots[k]);
  p.state.fileName = std::move(file.fileName);
  p.state.fileContent = std::move(file.bytes);
  // Comes last, once the list, name and bytes are in place.
  lifecycle::FileLoaded(p);
  return ScreenId::LoadedFileScreen;
}

Route OpenStartPhrase(Program& p, std::string phrase) {
  p.state.sourcePhrase = std::move(phrase);
  return ScreenId::PhraseScreen;
}

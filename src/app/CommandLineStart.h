// SPDX-License-Identifier: MIT
// The program started on a file or a phrase from the command line: the
// file is read before the terminal is taken (a name that does not do is
// said on the shell), and the run then opens on its screen.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "core/ScreenId.h"

class Folder;
struct Program;

// A .ANA file of the folder, read whole.
struct StartFile {
  std::string fileName;  // as "Carica un file" keeps it: the name and ".ana"
  std::vector<std::string> slots;
  std::string bytes;
};

// Reads the file given ("LISTA.ANA", or "LISTA": the name matched as the
// file name entry matches it, in any case); why it cannot be read
// otherwise, in code page 850 ("File non valido").
std::optional<std::string> ReadStartFile(Folder& folder, const std::string& given, StartFile& file);
// The loaded file's screen with file, as after "Carica un file".
Route OpenStartFile(Program& p, StartFile file);
// The phrase screen with phrase (normalized), as after "Nuova frase".
Route OpenStartPhrase(Program& p, std::string phrase);

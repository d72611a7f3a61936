// SPDX-License-Identifier: MIT
#include "files/TextExport.h"

#include "core/ErrorReport.h"
#include "core/Program.h"
#include "files/FolderOps.h"
#include "kit/Kit.h"
#include "platform/ErrorNumbers.h"

namespace {

// Turns the list in memory into the bytes of a text file and puts them in the folder.
// ExportListAsText drives it: it shows the title and the notice, takes the name from the clock,
// has ExportLines lay out phrase, entries and footer and JoinLines add the line ends, then passes
// name and bytes to WriteUnderFreeName. The list is only read and the file state is left alone, so
// an export does not count as a save.
constexpr std::string_view kBanner =
    "====== PERMUTAPAROLE 1.3.4 - anagrammi composti a mano =======";
// Free names tried after the time-of-day one: "-2" to "-99".
constexpr int kLastSuffix = 99;

constexpr int kTitleRow = kTopRow;
constexpr int kNameNoticeRow = 20;  // the file is named after the time of day
constexpr int kSavedRow = 22;

std::string JoinLines(const std::vector<std::string>& lines) {
  std::string bytes;
  for (const std::string& line : lines) bytes += line + "\r\n";
  return bytes;
}

// Writes the file under the first free name; the name that was used goes
// into name.
int WriteUnderFreeName(Folder& folder, std::string& name, std::string_view bytes) {
  // Cuts off the four characters of ".txt", so name must end with them.
  const std::string base = name.substr(0, name.size() - 4);
  // Suffix 1 stands for the plain name: 090503.txt, then 090503-2.txt, up to 090503-99.txt.
  for (int suffix = 1; suffix <= kLastSuffix; ++suffix) {
    const std::string candidate = suffix == 1 ? name : base + "-" + std::to_string(suffix) + ".txt";
    const int err = WriteNewFile(folder, candidate, bytes);
    // Only a taken name leads to the next try. Any other error ends the search at once, with name
    // unchanged.
    if (err != errors::kFileExists) {
      if (!err) name = candidate;
      return err;
    }
  }
  return errors::kFileExists;
}

}  // namespace

std::string ExportFileName(std::string_view timeOfDay) {
  std::string digits;
  for (const char c : timeOfDay) {
    if (c != ':') digits += c;
  }
  return digits + ".txt";
}

std::vector<std::string> ExportLines(const std::vector<std::string>& slots, std::string_view date,
                                     std::string_view time) {
  // Slot 0 is the phrase, so slots must hold at least that: three slots give a count of 2.
  const std::size_t count = slots.size() - 1;
  std::vector<std::string> lines = {"     FRASE DA ANAGRAMMARE:",
                                    "",
                                    slots[0],
                                    "",
                                    "     ANAGRAMMI OTTENUTI: " + std::to_string(count) + " ",
                                    ""};
  lines.insert(lines.end(), slots.begin() + 1, slots.end());
  lines.push_back("");
  lines.push_back("    Lista creata il giorno " + std::string(date) + " alle ore " +
                  std::string(time));
  lines.emplace_back(kBanner);
  return lines;
}

void ExportListAsText(Program& p) {
  Console& con = p.con;
  TextScreen& s = con.screen;
  ClearRows(con, kTitleRow, 1, BlankWidth::Cols80);
  s.ShowCursor(false);
  s.Locate(kTitleRow, 1);
  s.SetColor(colors::kWhite + colors::kBlink, colors::kBlue);
  s.Write("ESPORTA LA LISTA COME FILE DI TESTO! ");
  s.SetColor(colors::kWhite, colors::kBlack);
  ClearRows(con, TextScreen::kScrollRows, 1, BlankWidth::Cols80);
  ShowMessage(con, kNameNoticeRow, " IL NOME DEL FILE CORRISPONDERA' ALL'ORA CORRENTE  ");
  std::string name = ExportFileName(p.clock.TimeOfDay());
  const std::string bytes =
      JoinLines(ExportLines(p.list.Slots(), p.clock.Date(), p.clock.TimeOfDay()));
  // On success name may have gained a suffix, which the message below has to show.
  if (const int err = WriteUnderFreeName(p.folder, name, bytes)) {
    ReportError(p, err, ErrorContext::TextExport);
    return;
  }
  ShowMessage(con, kSavedRow, "  Lista salvata nel file " + name + " ! Premi un tasto   ");
  KeyReader(con);
}

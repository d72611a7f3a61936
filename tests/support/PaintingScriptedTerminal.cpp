// SPDX-License-Identifier: MIT
#include "support/PaintingScriptedTerminal.h"

#include <sys/stat.h>

#include <clocale>
#include <stdexcept>

// Measures what painting costs in bytes. Each Show first lets the scripted base take the screen,
// then has the painter write it to a temporary file and records how far that file grew. The
// painter gets the stream's descriptor, so both share one file position, which Contents restores
// after reading.
CaptureFile::CaptureFile() : file_(std::tmpfile()) {
  if (file_ == nullptr) throw std::runtime_error("tmpfile failed");
}

CaptureFile::~CaptureFile() {
  std::fclose(file_);
}

long long CaptureFile::Size() const {
  std::fflush(file_);
  struct stat st {};
  if (fstat(fileno(file_), &st) != 0) return 0;
  return st.st_size;
}

std::string CaptureFile::Contents() const {
  std::fflush(file_);
  const long long size = Size();
  std::string bytes(static_cast<std::size_t>(size), '\0');
  const long here = std::ftell(file_);
  std::fseek(file_, 0, SEEK_SET);
  const std::size_t got = std::fread(bytes.data(), 1, bytes.size(), file_);
  bytes.resize(got);
  std::fseek(file_, here, SEEK_SET);
  return bytes;
}

PaintingScriptedTerminal::PaintingScriptedTerminal(const char* termType, bool utf8,
                                                   const char* codeset, bool withColors) {
  // The painter converts glyphs with the locale, as on a real terminal.
  if (utf8 && std::setlocale(LC_CTYPE, "C.UTF-8") == nullptr) utf8 = false;
  // Without C.UTF-8 utf8 is false by now, and the painter uses codeset.
  painter_ = std::make_unique<ScreenPainter>(termType, fileno(output_.Stream()), utf8, codeset,
                                             withColors);
  painter_->Resize(TextScreen::kRows, TextScreen::kCols);
}

void PaintingScriptedTerminal::Show(const TextScreen& screen) {
  ScriptedTerminal::Show(screen);
  // A file growing from 1200 to 1350 bytes records 150.
  const long long before = output_.Size();
  painter_->Show(screen);
  paints_.push_back(output_.Size() - before);
}

// SPDX-License-Identifier: MIT
// A scripted terminal that also paints, through the real ScreenPainter,
// every screen it is shown into a file that counts the bytes: what one key
// costs on the wire, for benchmarks and tests.
#pragma once

#include <cstdio>
#include <memory>
#include <string>
#include <vector>

#include "platform/ScreenPainter.h"
#include "support/ScriptedTerminal.h"

// A temporary file standing in for the terminal's output.
class CaptureFile {
 public:
  CaptureFile();
  ~CaptureFile();
  CaptureFile(const CaptureFile&) = delete;
  CaptureFile& operator=(const CaptureFile&) = delete;
  std::FILE* Stream() const { return file_; }
  // Bytes written so far, and all of them.
  long long Size() const;
  std::string Contents() const;

 private:
  std::FILE* file_;
};

class PaintingScriptedTerminal : public ScriptedTerminal {
 public:
  // termType: the terminal the bytes are meant for; utf8: paint UTF-8
  // (the locale's character type is then set to C.UTF-8); otherwise in the
  // single-byte charset codeset (or ASCII, for "ANSI_X3.4-1968").
  // withColors false: painted as with NO_COLOR set.
  explicit PaintingScriptedTerminal(const char* termType = "xterm-256color", bool utf8 = true,
                                    const char* codeset = "ANSI_X3.4-1968", bool withColors = true);

  // Bytes painted since the start.
  long long BytesWritten() const { return output_.Size(); }
  // The bytes of each paint, one per ReadKey in order: Paints()[i] is what
  // the screen cost after the i-th key of the script (Paints()[0]: the first
  // screen).
  const std::vector<long long>& Paints() const { return paints_; }
  // Everything painted so far.
  std::string Output() const { return output_.Contents(); }
  ScreenPainter& Painter() { return *painter_; }

 protected:
  // Paints the screen as it is shown at a key wait.
  void Show(const TextScreen& screen) override;

 private:
  CaptureFile output_;
  std::unique_ptr<ScreenPainter> painter_;
  std::vector<long long> paints_;
};

// Turns the bytes a terminal sends for its keys into keys in the KeyCodes
// form. It is fed one byte at a time; when no byte follows within
// kSequenceTimeoutMs the reader calls Timeout(), which settles a lone Esc
// (or an unfinished sequence). It knows nothing of file descriptors, so it
// can be tested on raw byte strings.
#pragma once

#include <deque>
#include <string>

class KeyDecoder {
 public:
  // How long to wait for the rest of an escape sequence or UTF-8 character.
  static constexpr int kSequenceTimeoutMs = 25;

  // utf8: the terminal sends UTF-8; otherwise each byte is taken as a
  // Latin-1 character.
  explicit KeyDecoder(bool utf8 = true) : utf8_(utf8) {}

  void Feed(unsigned char byte);
  // Nothing more arrived in time: what is pending is complete.
  void Timeout();
  // A sequence or character is unfinished: the reader should wait at most
  // kSequenceTimeoutMs for its next byte, then call Timeout().
  bool Waiting() const { return state_ != State::Ground; }

  bool HasKey() const { return !keys_.empty(); }
  // The oldest decoded key; call only when HasKey().
  std::string TakeKey();

 private:
  enum class State { Ground, Escape, Csi, CsiLinuxFunction, Ss3, Utf8 };

  void Ground(unsigned char byte);
  void FinishCsi(unsigned char final);
  void FinishSs3(unsigned char final);
  void FinishUtf8();
  void Emit(std::string key) { keys_.push_back(std::move(key)); }
  void Reset();

  bool utf8_;
  State state_ = State::Ground;
  std::string params_;  // parameter and intermediate bytes of a CSI or SS3 sequence
  char32_t codePoint_ = 0;
  int utf8Missing_ = 0;
  std::deque<std::string> keys_;
};

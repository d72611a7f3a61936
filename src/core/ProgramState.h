// SPDX-License-Identifier: MIT
// The one program-wide record. Every screen reads and changes it in place.
// (The key state - keyText, f1Pressed, statusLineCovered, clearWidth - is
// kept by the screen kit in Console; the list count by the AnagramList.)
#pragma once

#include <string>

enum class ListState { NoList = 0, ListUnchanged = 1, ListChanged = 2 };
enum class FileState { NotSaved = 0, PhraseSaved = 1, PhraseAndListSaved = 2 };
enum class EditorReturn {
  None = 0,
  PhraseScreen = 1,
  WorkbenchScreen = 2,
  ResultScreen = 3,
  EditedPhrase = 4
};
enum class BrowseMode { Load = 0, Save = 1 };
enum class UnsavedSubject { Phrase = 0, List = 1 };

struct ProgramState {
  int fileCount = 0;        // .ANA files in the current folder
  bool noFiles = false;     // fileCount is 0
  bool folderFull = false;  // fileCount is exactly 90
  std::string sourcePhrase;
  ListState listState = ListState::NoList;
  FileState fileState = FileState::NotSaved;
  std::string fileName;  // the current .ANA file, or what the file name entry returned
  // The bytes of fileName as the program last read or wrote them, while the
  // list belongs to it: before the file is written again it must still hold
  // them, or another program has changed it and it is left alone.
  std::string fileContent;
  EditorReturn editorReturn = EditorReturn::None;
  BrowseMode browseMode = BrowseMode::Load;
  bool restartSamePhrase = false;
  bool resumePartial = false;
  UnsavedSubject unsavedSubject = UnsavedSubject::Phrase;
};

#pragma once

#include <string>
#include <vector>

// The host's routines around the process: its arguments as UTF-8 and its
// console.

// The process's arguments after the program's name, each as UTF-8; the empty
// list when the command line cannot be split.
std::vector<std::string> GetCommandLineArguments();

// The UTF-8 form of a NUL-terminated UTF-16 text. No text, an empty text, a
// text that is not valid UTF-16 (an unpaired surrogate) or a result longer
// than a string can hold give the empty text.
std::string Utf8FromUtf16(const char16_t* utf16);

// Opens a console for the process and points the standard output and error
// at it (where the system can; on Linux the inherited streams already are).
void CreateAndAttachConsole();

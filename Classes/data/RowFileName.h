#pragma once
// File names that master rows and answers give (images, resource files): a name resolves only
// inside the resource root, so a name holding "/", "\" or ".." is refused. Stateless.

#include <string>

// Whether every piece of the comma-separated text is empty or a plain file name.
bool isPlainRowFileList(const std::string& text);
// The text when isPlainRowFileList holds; otherwise "" (the file draws nothing) after one log
// line naming `what` (the record and field).
std::string acceptRowFileList(const std::string& text, const std::string& what);

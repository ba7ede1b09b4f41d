#pragma once
// Text files of one enciphered record a line (master data, localised texts, analytics data):
// each non-empty line is the Base64 text of one record enciphered under the file's decode
// key; empty lines carry nothing. The clear text is the records joined by single line feeds
// in file order, with no final line feed. Decode keys are named by their row in the key table
// (role "file"); their values go only to the cipher.

#include <cstddef>
#include <string>

// Reads and deciphers the whole file at `path`. On success `out` holds the clear text; one
// line that does not decipher fails the whole file and leaves `out` empty. A file that cannot
// be opened gives true and an empty text: callers check that the file exists first.
bool decryptTextFile(const std::string& path, const std::string& decodeKeyName, std::string& out);
// The same, telling the failures apart so that callers need not look at the file first:
// 0 deciphered, 1 the file cannot be read (missing, a folder, unreadable), 2 a line does not
// decipher. `out` is empty unless 0.
int readTextFile(const std::string& path, const std::string& decodeKeyName, std::string& out);

// The same over bytes already read.
bool decryptTextLines(const char* data, std::size_t size, const char* decodeKeyName, std::string& out);

// 0 loaded, 1 missing (the writable directory is always the one asked), 2 not decipherable.
// `fromBundle` reads the name from the resources instead; without `encrypted` the file's
// bytes are the text.
int loadTextFile(const std::string& name, const std::string& decodeKeyName, std::string& out, bool fromBundle,
                 bool encrypted);

// The name of the binary index cache beside a master file: the name followed by ".i".
std::string cacheFileName(const std::string& name);

// Creates the folder with every missing parent; whether the folder exists afterwards.
bool createDirectory(const std::string& path);

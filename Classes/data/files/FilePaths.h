#pragma once
// Small file and path functions beside the file manager.

#include <cstdint>
#include <string>
#include <vector>

namespace engine {
class CCArray;
}

// Whether writable directory + "/" + name exists.
bool fileExistsInWritablePath(const std::string& name);
// Appends the id in decimal and "," to the user-defaults text "reload_files".
void appendReloadFile(int id);
// The last component of a "/"-separated path (the path itself when it holds no "/").
std::string getFileBaseName(const std::string& path);
// Splits at the last "/" (or, without one, the last backslash): the directory keeps the
// separator; without a separator the directory is empty and the file name the whole path.
void splitPath(std::string& directory, std::string& fileName, const std::string& path);
// Stores a new empty array (not autoreleased: the caller owns it) into `out`.
void newCCArrayInto(engine::CCArray*& out);
// The element at `index`, or `fallback` when the index is outside the vector.
std::uint32_t getUIntAtOrDefault(const std::vector<std::uint32_t>& values, std::size_t index, std::uint32_t fallback);
// The 32-bit value at byte 72 of the effect file "<name>.bmb" read through the file manager,
// when the file starts with the tag "IBMB" and the version 81; 0 otherwise.
std::int32_t getEffectFileValue(const std::string& name);

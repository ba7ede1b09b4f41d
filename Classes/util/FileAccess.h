#pragma once
// File access that screens and loaders share: the platform kind, files in the writable folder,
// full paths through the file utilities and textures loaded by name.

#include <string>

namespace engine {
class CCTexture2D;
} // namespace engine

int getPlatformType();
bool writableFileExists(const std::string& name);
std::string getFullPath(const std::string& name);
// Up to five attempts through the texture cache; null when all fail.
engine::CCTexture2D* loadTextureFromFile(const std::string& name);

#pragma once

#include <string>

namespace engine {

class CDUtilities {
public:
    // An absolute path (leading '/') comes back unchanged; a relative one is looked up as a
    // resource of the application bundle (the resource root) and its full path returned, or
    // the input unchanged when the bundle has no such resource. The empty path names no file
    // and resolves to the empty text.
    static std::string fullPathFromRelativePath(const std::string& relPath);
};

} // namespace engine

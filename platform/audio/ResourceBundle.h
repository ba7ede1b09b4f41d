#pragma once
// The application's resources: a folder on disk (the resource root, the one setting shared with
// the file utilities) that stands for the application bundle.

#include <string>

namespace platform {

class ResourceBundle {
public:
    // The folder that relative resource names are looked up in.
    static void setResourceRoot(const std::string& root);
    static std::string resourceRoot();

    // Path of the regular file `name` (with `type` as extension when not empty) inside
    // `directory` of the resource root, or the empty text when there is no such file.
    static std::string pathForResource(const std::string& name, const std::string& type,
                                       const std::string& directory);
};

} // namespace platform

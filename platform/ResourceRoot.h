#pragma once

// The read-only folder that stands for the application package: every relative resource name
// (an image, a sprite sheet, a font) is looked up below it. It is a setting of the application;
// tests point it at a temporary folder.

#include <string>

namespace engine::platform {

/// Sets the resource root. An empty text goes back to the default.
void setResourceRoot(const std::string& folder);

/// The resource root, always absolute and ending with "/". When none was set: the environment
/// variable CLIENT_RESOURCE_ROOT when it holds an absolute path, else the folder "Resources"
/// beside the running program, else "<current folder>/Resources/".
std::string resourceRoot();

/// Grows by one at every `setResourceRoot`, so that caches of resolved paths can tell that the
/// paths they hold point into a folder that is no longer the root.
unsigned resourceRootGeneration();

}  // namespace engine::platform

#pragma once

// The record a scene reader hands to a component's serialize and to its component listener:
// the component's JSON object or its binary node (with the loader), and the full path of the
// scene file, against whose folder the names inside resolve (confined to the resource roots).
// It lives only for those two calls.

#include <rapidjson/document.h>

#include <string>

namespace engine::extension {

class BinaryLayoutLoader;
class BinaryLayoutNode;

/// What the components share of their data: names, the file description and the loop flag.
struct SceneComponentFields {
    bool hasClassName = false;
    std::string className;
    /// The component's name when given, else the class name.
    std::string name;
    /// Whether a file description was there (in JSON, a "fileData" object).
    bool hasFileData = false;
    bool hasPath = false;
    std::string path;
    std::string plistFile;
    int resourceType = -1;
    int loop = 0;
};

struct SceneComponentData {
    const rapidjson::Value* json = nullptr;
    BinaryLayoutNode* node = nullptr;
    BinaryLayoutLoader* loader = nullptr;
    /// The full path of the scene file; empty when the data did not come from a file.
    std::string filePath;

    bool isBinary() const { return json == nullptr; }
    /// A number of a binary file: decimal text kept inside int; non-numeric text reads as 0.
    static int intOfText(const char* text);
    /// Reads the shared fields; in the binary form the file description is the child at
    /// fileDescriptionChild (its children: path, sprite sheet, resource type).
    SceneComponentFields readFields(int fileDescriptionChild) const;
    /// The full path of a name read from the data, resolved against the scene file's folder and
    /// kept inside the resource roots; empty when it is refused or names no file.
    std::string resolve(const std::string& name) const;
};

}  // namespace engine::extension

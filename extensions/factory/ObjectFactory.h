#pragma once

// The process-wide registry that turns a class name read from a file into a new object.
// Classes register a creation function under their name; the first registration of a name
// stays in force. Static TypeEntry objects register their classes before main runs; the
// registry remembers them, so a factory rebuilt after destroyInstance knows them again.

#include <map>
#include <string>

namespace engine {
class CCObject;
class CCComponent;
}

namespace engine::extension {

class ObjectFactory {
public:
    /// A creation function: a new autoreleased object, or null when it could not be made.
    typedef CCObject* (*Instance)();

    /// One registration: a class name and its creation function (absent for an empty entry).
    /// Copies carry the name and function only; building one with a name registers it.
    struct TypeEntry {
        TypeEntry() = default;
        /// Registers the entry in the shared factory at once.
        TypeEntry(const std::string& className, Instance creationFunction);
        TypeEntry(const TypeEntry&) = default;
        TypeEntry& operator=(const TypeEntry&) = default;

        std::string _class;
        Instance _fun = nullptr;
    };

    /// The process-wide factory, made on first use (with every TypeEntry built so far).
    static ObjectFactory* sharedFactory();
    /// Deletes the shared factory; harmless without one. The next sharedFactory builds a new one.
    static void destroyInstance();

    virtual ~ObjectFactory();

    /// Inserts a copy of the entry; a name already present (even as an empty entry) is kept.
    void registerType(const TypeEntry& entry);
    /// What the name's creation function answers, or null. A name never registered is left
    /// behind as an empty entry, so registrations come before the first lookup of a name.
    CCObject* createObject(const std::string& name);
    /// The creation function createObject would call for the name (null for none; the name is
    /// left behind as an empty entry just the same): for readers that make many objects of a
    /// few names and look each name up once.
    Instance creationFunction(const std::string& name);
    /// A scene component by the editor's class name: sprites, tile maps, particles, armatures
    /// and GUI components are render components, the two audio names audio components; null
    /// when nothing is registered or the object is no component.
    CCComponent* createComponent(const std::string& editorClassName);

private:
    ObjectFactory() = default;

    std::map<std::string, TypeEntry> m_typeMap;
};

}  // namespace engine::extension

#ifndef ENGINE_PLATFORM_PLATFORMPLIST_H
#define ENGINE_PLATFORM_PLATFORMPLIST_H

#include <cstddef>
#include <string>

#include <plist/plist.h>

namespace engine {
class CCArray;
class CCDictionary;
class CCObject;
}

// Conversion between the engine's value objects and property-list nodes (libplist), and
// property-list files. This is the platform form of dictionaries, arrays, strings and boxes.
namespace engine::platform {

// ---- Engine values to property-list nodes -------------------------------------------------
// Each answers a new node owned by the caller (plist_free), or null for a null input or a
// value with no property-list form. Strings become strings; CCInteger, CCFloat, CCDouble and
// CCBool become integers, reals and booleans; arrays and dictionaries convert item by item in
// their order. Integer keys become their decimal text. Anything without a property-list form
// (sets, plain objects, ...) is left out, and then *pComplete, when given, is set to false;
// it is never set to true, so one flag can gather the outcome of several calls.
plist_t plistFromObject(CCObject* pObject, bool* pComplete = nullptr);
plist_t plistFromDictionary(CCDictionary* pDict, bool* pComplete = nullptr);
plist_t plistFromArray(CCArray* pArray, bool* pComplete = nullptr);

// ---- Property-list nodes to engine values -------------------------------------------------
// New objects owned by the caller, never autoreleased and touching no process-wide state
// besides the object-id counter, so a loader thread may build them and hand them over whole.
// Dictionaries keep the node's key order; strings stay strings; numbers and booleans become
// strings of their decimal text (true "1", false "0", reals in the shortest text that reads
// back to the same value); dates, data and uids are left out.
CCObject* objectFromPlist(plist_t node);
// Null unless the node is a dictionary (an array).
CCDictionary* dictionaryFromPlist(plist_t node);
CCArray* arrayFromPlist(plist_t node);
// The decimal text of an integer, real or boolean node; empty for other kinds.
std::string numberTextFromPlist(plist_t node);

// ---- Files ----------------------------------------------------------------------------------
// The property list in the file (XML or binary), owned by the caller; null when the file
// cannot be read or is not a whole property list. An XML file must also keep the format's
// structure (one value in <plist>, keys and values in turn in <dict>, numbers that read whole,
// known elements only): the library's own reader accepts such damage silently.
plist_t readPlistFile(const std::string& path);
// The same for a property list held in memory (a file read from an archive); `path` names it
// in log lines.
plist_t readPlistData(const unsigned char* bytes, size_t size, const std::string& path);
// Writes the node as an XML property list through writeFileAtomically, so the path holds
// either the old file whole or the new one whole. False on any failure, the old file then
// untouched.
bool writePlistFileAtomically(plist_t node, const std::string& path);
// Converts and writes a dictionary. When some value has no property-list form nothing is
// written and the answer is false: a saved file never silently lacks entries.
bool writeDictionaryToFile(CCDictionary* pDict, const std::string& path);

} // namespace engine::platform

#endif

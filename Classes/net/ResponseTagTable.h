#pragma once
// The answer tags the client understands, each with the class of its response part and the
// values that class is constructed with. The table is data; the classes live in the feature
// folders, each of which registers a factory under its class name at start-up. Until a class
// has registered, its tags yield no part, as unlisted tags do.

#include <functional>
#include <string>

class ResponseData;

struct ResponseTagRow {
    const char* tag;        // exact, case-sensitive (8 characters, one of 10)
    const char* className;  // the part's class
    const char* listName;   // a list the class is constructed with, or null
    int valueCount;         // 0 to 2 construction values
    int values[2];
};

// Builds a part of one class for a row of the table. `versionInfoFlag` is the answered
// request's flag for the version-info tag and false for every other tag. Answers a new part
// with a reference count of 1.
using ResponseFactory = std::function<ResponseData*(const ResponseTagRow& row, bool versionInfoFlag)>;

class ResponseTagTable {
public:
    // The rows (tags with a class); `count` receives their number.
    static const ResponseTagRow* rows(std::size_t& count);
    // The row of the tag, compared as a whole C string; null for an unlisted tag.
    static const ResponseTagRow* find(const char* tag);

    // Registers (or replaces) the factory of a class. Main thread, at start-up.
    static void registerFactory(const std::string& className, ResponseFactory factory);
    // Tests: forgets the factory of a class.
    static void unregisterFactory(const std::string& className);
};

// A new part for the tag (reference count 1, the caller autoreleases it), or null for the two
// tags that are read by nobody, for unlisted tags and for classes without a factory.
ResponseData* createResponseForTag(const char* tag, bool versionInfoFlag);

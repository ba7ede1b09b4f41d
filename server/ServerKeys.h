#pragma once
// The keys of the local servers, read from the project's key file (rows: role, name, value,
// separated by blanks or tabs; blank lines and "#" lines skipped). The servers need the payload
// keys of requests (role "request", by request id) and the decode keys of master and text
// files (role "file", by file key). Values are only handed to the server's cipher; nothing
// here prints them.

#include <map>
#include <string>
#include <utility>

namespace server {

class ServerKeys {
public:
    // Reads a key file over the keys already held (a row replaces a key of the same role and
    // name); false (keys unchanged) when it cannot be read or a row is malformed.
    bool load(const std::string& path);
    // Adds or replaces one key (tests and generated fixtures).
    void set(const std::string& role, const std::string& name, const std::string& value);
    // The value, or false when there is no such key.
    bool find(const std::string& role, const std::string& name, std::string& value) const;

private:
    std::map<std::pair<std::string, std::string>, std::string> m_keys;
};

}  // namespace server

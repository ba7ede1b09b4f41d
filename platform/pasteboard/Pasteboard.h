#pragma once
// The general pasteboard: one in-process value per type ("public.utf8-plain-text" for text).
// Nothing put here is ever written to a log.

#include <map>
#include <string>

namespace platform {

class Pasteboard {
public:
    static constexpr const char* kPlainTextType = "public.utf8-plain-text";

    /// The one general pasteboard.
    static Pasteboard& general();

    void setValue(const std::string& value, const std::string& type);
    /// The value of that type; empty when there is none.
    std::string value(const std::string& type) const;
    bool hasValue(const std::string& type) const;
    /// How many times something was put on the pasteboard.
    int writeCount() const { return m_writes; }
    /// Empties the pasteboard and its counter (tests).
    void reset();

private:
    std::map<std::string, std::string> m_values;
    int m_writes = 0;
};

}  // namespace platform

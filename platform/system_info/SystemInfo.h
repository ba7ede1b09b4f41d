#pragma once
// The application bundle's information property list: plain values and their localised forms.
// Loaded from a property-list file or set by tests. (The device's system version and screen
// bounds are the engine's platform settings.)

#include <map>
#include <string>

namespace platform {

class SystemInfo {
public:
    static SystemInfo& shared();

    /// Reads the string, number and boolean values of the top-level dictionary of the property
    /// list (XML or binary) at the path, replacing the plain values. False, and nothing
    /// changed, when the file cannot be read or holds no dictionary.
    bool loadBundleInfo(const std::string& plistPath);

    void setInfoValue(const std::string& key, const std::string& value) { m_values[key] = value; }
    void setLocalizedInfoValue(const std::string& key, const std::string& value) { m_localized[key] = value; }

    /// The value under the key; false when there is none.
    bool infoValue(const std::string& key, std::string& out) const;
    /// The localised value when there is one, else the plain value.
    bool localizedInfoValue(const std::string& key, std::string& out) const;

    void reset();

private:
    std::map<std::string, std::string> m_values;
    std::map<std::string, std::string> m_localized;
};

}  // namespace platform

#pragma once

// A component holding a JSON file of named values. Getters look in the component's own value
// dictionary first (a value stored there hides the file's); a value of another kind than asked
// gives the caller's default, a member of the file that holds another kind (JSON null among
// them) gives the kind's zero.

#include "engine/CCComponent.h"

#include <rapidjson/document.h>

namespace engine {
class CCDictionary;
}

namespace engine::extension {

class CCComAttribute : public CCComponent {
public:
    static CCComAttribute* create();
    /// The creation function registered with the object factory.
    static CCObject* createInstance();

    CCComAttribute();
    ~CCComAttribute() override;

    bool init() override;
    /// Reads the component's data (a SceneComponentData): the class name, the file path and
    /// resource type 0 are required; the file is read and parsed.
    bool serialize(void* data) override;

    int getInt(const char* name, int defaultValue = 0) const;
    float getFloat(const char* name, float defaultValue = 0) const;
    bool getBool(const char* name, bool defaultValue = false) const;
    const char* getCString(const char* name, const char* defaultValue = nullptr) const;

    /// Store boxed values under a name for game code; they hide the file's values.
    void setInt(const char* name, int value);
    void setFloat(const char* name, float value);
    void setBool(const char* name, bool value);
    void setCString(const char* name, const char* value);

    /// Reads the file at the full path as JSON; false when it is missing, empty or unparsable.
    bool parseFile(const std::string& fullPath);
    const rapidjson::Document& getDocument() const { return m_document; }

private:
    /// The stored object of the name, or null (also for a null name).
    CCObject* storedValue(const char* name) const;
    /// Whether the file has a member of the name.
    bool documentHas(const char* name) const;

    CCDictionary* m_values = nullptr;
    rapidjson::Document m_document;
};

}  // namespace engine::extension

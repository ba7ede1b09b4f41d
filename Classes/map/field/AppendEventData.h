#pragma once
// An event pack added to the maps of a field map: its resource file name (whose base name
// prefixes the names of its events) and its bytes, kept while the map is loaded.

#include "engine/CCObject.h"

#include <string>

class ByteArray;

class AppendEventData : public engine::CCObject {
public:
    // A new autoreleased record that retains the data.
    static AppendEventData* create(const std::string& name, ByteArray* data);
    ~AppendEventData() override;

    virtual ByteArray* getData() const { return m_data; }
    // Retains the new data and releases the old, so the record never holds a freed pack.
    virtual void setData(ByteArray* data);
    virtual const std::string& getName() const { return m_name; }
    virtual void setName(const std::string& name) { m_name = name; }

private:
    AppendEventData() = default;
    std::string m_name;
    ByteArray* m_data = nullptr;
};

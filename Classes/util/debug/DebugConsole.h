#pragma once
// A holder of on-screen debug text entries with where and how large they are drawn.

#include "engine/CCGeometry.h"

namespace engine {
class CCDictionary;
}

class DebugConsole {
public:
    DebugConsole();
    virtual ~DebugConsole();
    DebugConsole(const DebugConsole&) = delete;
    DebugConsole& operator=(const DebugConsole&) = delete;

    virtual engine::CCPoint getOrigin() const { return m_origin; }
    virtual void setOrigin(const engine::CCPoint& origin) { m_origin = origin; }
    virtual float getLineSpacing() const { return m_lineSpacing; }
    virtual void setLineSpacing(float value) { m_lineSpacing = value; }
    virtual float getFontSize() const { return m_fontSize; }
    virtual void setFontSize(float value) { m_fontSize = value; }

    // The entries by name (engine strings).
    engine::CCDictionary* getEntries() const { return m_entries; }

private:
    engine::CCDictionary* m_entries;
    engine::CCPoint m_origin;
    float m_lineSpacing = 2.0f;
    float m_fontSize = 16.0f;
};

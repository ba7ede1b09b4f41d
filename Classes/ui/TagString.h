#pragma once
// A tagged text split into its coloured pieces, with the plain text that remains without tags.

#include "engine/CCObject.h"
#include "engine/ccTypes.h"

#include <string>

namespace engine {
class CCArray;
}

class TagString : public engine::CCObject {
public:
    ~TagString() override;
    static TagString* create(const std::string& text, const engine::ccColor3B& defaultColor, int defaultFontSize);

    const std::string& getText() const { return m_text; }
    const std::string& getPlainText() const { return m_plainText; }
    // `ColorString`s in text order (their two settings: run alignment and line index).
    engine::CCArray* getRuns() const { return m_runs; }

private:
    TagString() = default;
    std::string m_text;
    std::string m_plainText;
    engine::CCArray* m_runs = nullptr; // retained
};

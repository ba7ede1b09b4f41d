#pragma once
// The text-label interface shared by the bitmap-font, character-map and TrueType labels.

namespace engine {

class CCLabelProtocol {
public:
    virtual ~CCLabelProtocol() = default;
    // UTF-8; null is the empty text.
    virtual void setString(const char* label) = 0;
    virtual const char* getString() = 0;
};

} // namespace engine

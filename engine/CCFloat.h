#ifndef ENGINE_CCFLOAT_H
#define ENGINE_CCFLOAT_H

#include "engine/CCObject.h"

namespace engine {

// A reference-counted 32-bit float. It has no copy of its own: copy() answers null.
class CCFloat : public CCObject {
public:
    explicit CCFloat(float v) : m_fValue(v) {}
    ~CCFloat() override;
    void acceptVisitor(CCDataVisitor& visitor) override;

    // New box holding the value, autoreleased.
    static CCFloat* create(float v);

    float getValue() const { return m_fValue; }

private:
    float m_fValue;
};

} // namespace engine

#endif

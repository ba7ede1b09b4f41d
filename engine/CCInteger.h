#ifndef ENGINE_CCINTEGER_H
#define ENGINE_CCINTEGER_H

#include "engine/CCObject.h"

namespace engine {

// A reference-counted signed 32-bit integer. It has no copy of its own: copy() answers null.
class CCInteger : public CCObject {
public:
    explicit CCInteger(int v) : m_nValue(v) {}
    ~CCInteger() override;
    void acceptVisitor(CCDataVisitor& visitor) override;

    // New box holding the value, autoreleased.
    static CCInteger* create(int v);

    int getValue() const { return m_nValue; }

private:
    int m_nValue;
};

} // namespace engine

#endif

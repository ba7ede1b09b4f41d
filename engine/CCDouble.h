#ifndef ENGINE_CCDOUBLE_H
#define ENGINE_CCDOUBLE_H

#include "engine/CCObject.h"

namespace engine {

// A reference-counted 64-bit float. It has no copy of its own: copy() answers null.
class CCDouble : public CCObject {
public:
    explicit CCDouble(double v) : m_dValue(v) {}
    ~CCDouble() override;
    void acceptVisitor(CCDataVisitor& visitor) override;

    // New box holding the value, autoreleased.
    static CCDouble* create(double v);

    double getValue() const { return m_dValue; }

private:
    double m_dValue;
};

} // namespace engine

#endif

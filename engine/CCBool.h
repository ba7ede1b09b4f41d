#ifndef ENGINE_CCBOOL_H
#define ENGINE_CCBOOL_H

#include "engine/CCObject.h"

namespace engine {

// A reference-counted bool. It has no copy of its own: copy() answers null.
class CCBool : public CCObject {
public:
    explicit CCBool(bool v) : m_bValue(v) {}
    ~CCBool() override;
    void acceptVisitor(CCDataVisitor& visitor) override;

    // New box holding the value, autoreleased.
    static CCBool* create(bool v);

    bool getValue() const { return m_bValue; }

private:
    bool m_bValue;
};

} // namespace engine

#endif

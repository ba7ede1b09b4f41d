#pragma once
// A registration in the keypad dispatcher; keeps its receiver alive while registered.

#include "engine/CCObject.h"

namespace engine {

class CCKeypadDelegate;

class CCKeypadHandler : public CCObject {
public:
    CCKeypadHandler() = default;
    ~CCKeypadHandler() override;

    static CCKeypadHandler* handlerWithDelegate(CCKeypadDelegate* delegate);
    // Retains the delegate (as the object it also is).
    virtual bool initWithDelegate(CCKeypadDelegate* delegate);

    CCKeypadDelegate* getDelegate() const { return m_delegate; }

private:
    CCKeypadDelegate* m_delegate = nullptr;
};

} // namespace engine

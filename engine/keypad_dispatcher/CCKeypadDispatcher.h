#pragma once
// The registry of receivers of the hardware back and menu keys, owned by the director.
// Nothing delivers keys through it on this platform; layers register and unregister as
// their keypad switch says, and game code calls their key operations itself.

#include "engine/CCObject.h"

#include <vector>

namespace engine {

class CCArray;
class CCKeypadDelegate;

class CCKeypadDispatcher : public CCObject {
public:
    CCKeypadDispatcher();
    ~CCKeypadDispatcher() override;

    // A null delegate is ignored; a delegate added twice has two handlers.
    void addDelegate(CCKeypadDelegate* delegate);
    // Removes the first handler of the delegate; a null or unknown delegate is ignored.
    void removeDelegate(CCKeypadDelegate* delegate);

    CCArray* getDelegates() const { return m_delegates; }

private:
    void forceAddDelegate(CCKeypadDelegate* delegate);
    void forceRemoveDelegate(CCKeypadDelegate* delegate);

    CCArray* m_delegates = nullptr;
    bool m_locked = false;
    bool m_toAdd = false;
    bool m_toRemove = false;
    std::vector<CCKeypadDelegate*> m_handlersToAdd;
    std::vector<CCKeypadDelegate*> m_handlersToRemove;
};

} // namespace engine

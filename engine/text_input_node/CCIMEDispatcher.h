#pragma once
// The one way keyboard input reaches the engine. The view layer calls the dispatch
// operations; the dispatcher hands typed text and backspace to the single attached
// delegate and the keyboard notifications to every registered delegate, newest first.
// Main thread only; nothing here locks.

#include "engine/text_input_node/CCIMEDelegate.h"

#include <memory>

namespace engine {

class TextInputReceiver;

class CCIMEDispatcher {
public:
    // The single instance, created on first use.
    static CCIMEDispatcher* sharedDispatcher();

    // Typed text: `length` bytes of UTF-8. Ignored without an attached delegate, for a null
    // text or a length of 0 or less.
    void dispatchInsertText(const char* text, int length);
    void dispatchDeleteBackward();
    // The attached delegate's text, or null.
    const char* getContentText();

    void dispatchKeyboardWillShow(CCIMEKeyboardNotificationInfo& info);
    void dispatchKeyboardDidShow(CCIMEKeyboardNotificationInfo& info);
    void dispatchKeyboardWillHide(CCIMEKeyboardNotificationInfo& info);
    void dispatchKeyboardDidHide(CCIMEKeyboardNotificationInfo& info);

    // The delegate currently receiving text, or null.
    CCIMEDelegate* getAttachedDelegate() const;
    // Whether the delegate is registered.
    bool hasDelegate(CCIMEDelegate* delegate) const;

    // What the surface view hands typed text and keyboard notifications to, forwarding
    // them here; lives as long as the dispatcher.
    TextInputReceiver* textInputReceiver();

    // Puts a delegate at the front of the list; nothing for null or one already there.
    void addDelegate(CCIMEDelegate* delegate);
    // Detaches the current delegate (if it agrees and the new one agrees) and attaches
    // `delegate`; false when it is not registered or either side refuses.
    bool attachDelegateWithIME(CCIMEDelegate* delegate);
    // False unless `delegate` is attached and agrees to let go.
    bool detachDelegateWithIME(CCIMEDelegate* delegate);
    // Takes the delegate out of the list, clearing the attachment silently when it held it.
    void removeDelegate(CCIMEDelegate* delegate);

private:
    CCIMEDispatcher();
    ~CCIMEDispatcher();

    struct Impl;
    std::unique_ptr<Impl> m_impl;

    template <typename Notify>
    void notifyAll(Notify notify);
};

} // namespace engine

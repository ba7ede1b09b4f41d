#pragma once
// The input-method interface: an object that wants keyboard text implements it. Making
// such an object registers it with the dispatcher and destroying it unregisters it. Only
// the attached delegate receives typed text; every registered delegate hears the
// keyboard's show and hide notifications.

#include "engine/CCGeometry.h"

namespace engine {

// What the view layer knows about one keyboard animation. The dispatcher only passes it on.
struct CCIMEKeyboardNotificationInfo {
    CCRect begin;         // the keyboard's frame when its animation begins
    CCRect end;           // its frame when the animation ends
    float duration = 0.f; // length of the animation, seconds
};

class CCIMEDispatcher;

class CCIMEDelegate {
public:
    // Unregisters from the dispatcher; an attached delegate is let go without notification.
    virtual ~CCIMEDelegate();

    // Ask the dispatcher to attach or detach this delegate; the dispatcher's answer.
    virtual bool attachWithIME();
    virtual bool detachWithIME();

    virtual bool canAttachWithIME() { return false; }
    virtual void didAttachWithIME() {}
    virtual bool canDetachWithIME() { return false; }
    virtual void didDetachWithIME() {}
    // `text` holds `length` bytes of UTF-8, not terminated.
    virtual void insertText(const char* text, int length) { (void)text; (void)length; }
    virtual void deleteBackward() {}
    virtual const char* getContentText() { return nullptr; }

    virtual void keyboardWillShow(CCIMEKeyboardNotificationInfo& info) { (void)info; }
    virtual void keyboardDidShow(CCIMEKeyboardNotificationInfo& info) { (void)info; }
    virtual void keyboardWillHide(CCIMEKeyboardNotificationInfo& info) { (void)info; }
    virtual void keyboardDidHide(CCIMEKeyboardNotificationInfo& info) { (void)info; }

protected:
    // Registers with the dispatcher.
    CCIMEDelegate();
};

} // namespace engine

#pragma once
// What a touch receiver implements. Targeted receivers get one touch at a time and claim
// it by answering true from touchBegan; standard receivers get every touch of an event as
// one set. An implementer is always also a CCObject (handlers retain it as one).

namespace engine {

class CCEvent;
class CCSet;
class CCTouch;

class CCTouchDelegate {
public:
    virtual ~CCTouchDelegate() = default;

    virtual bool touchBegan(CCTouch* touch, CCEvent* event)
    {
        (void)touch, (void)event;
        return false;
    }
    virtual void touchMoved(CCTouch* touch, CCEvent* event) { (void)touch, (void)event; }
    virtual void touchEnded(CCTouch* touch, CCEvent* event) { (void)touch, (void)event; }
    virtual void touchCancelled(CCTouch* touch, CCEvent* event) { (void)touch, (void)event; }

    virtual void touchesBegan(CCSet* touches, CCEvent* event) { (void)touches, (void)event; }
    virtual void touchesMoved(CCSet* touches, CCEvent* event) { (void)touches, (void)event; }
    virtual void touchesEnded(CCSet* touches, CCEvent* event) { (void)touches, (void)event; }
    virtual void touchesCancelled(CCSet* touches, CCEvent* event) { (void)touches, (void)event; }
};

} // namespace engine

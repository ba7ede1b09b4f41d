#include "engine/text_input_node/CCIMEDispatcher.h"

#include "engine/platform/EAGLView.h"

#include <algorithm>
#include <vector>

namespace engine {

namespace {

CCIMEKeyboardNotificationInfo toIME(const KeyboardNotificationInfo& info)
{
    CCIMEKeyboardNotificationInfo out;
    out.begin = info.begin;
    out.end = info.end;
    out.duration = info.duration;
    return out;
}

// The surface view's side of the dispatcher.
class DispatcherReceiver : public TextInputReceiver {
public:
    explicit DispatcherReceiver(CCIMEDispatcher* dispatcher) : m_dispatcher(dispatcher) {}
    void dispatchInsertText(const char* text, int length) override { m_dispatcher->dispatchInsertText(text, length); }
    void dispatchDeleteBackward() override { m_dispatcher->dispatchDeleteBackward(); }
    void dispatchKeyboardWillShow(const KeyboardNotificationInfo& info) override
    {
        CCIMEKeyboardNotificationInfo ime = toIME(info);
        m_dispatcher->dispatchKeyboardWillShow(ime);
    }
    void dispatchKeyboardDidShow(const KeyboardNotificationInfo& info) override
    {
        CCIMEKeyboardNotificationInfo ime = toIME(info);
        m_dispatcher->dispatchKeyboardDidShow(ime);
    }
    void dispatchKeyboardWillHide(const KeyboardNotificationInfo& info) override
    {
        CCIMEKeyboardNotificationInfo ime = toIME(info);
        m_dispatcher->dispatchKeyboardWillHide(ime);
    }
    void dispatchKeyboardDidHide(const KeyboardNotificationInfo& info) override
    {
        CCIMEKeyboardNotificationInfo ime = toIME(info);
        m_dispatcher->dispatchKeyboardDidHide(ime);
    }

private:
    CCIMEDispatcher* m_dispatcher;
};

} // namespace

struct CCIMEDispatcher::Impl {
    // Front = most recently registered. Not owned.
    std::vector<CCIMEDelegate*> delegates;
    CCIMEDelegate* delegateWithIme = nullptr;
    std::unique_ptr<DispatcherReceiver> receiver;

    bool contains(CCIMEDelegate* d) const
    {
        return std::find(delegates.begin(), delegates.end(), d) != delegates.end();
    }
};

CCIMEDispatcher::CCIMEDispatcher() : m_impl(new Impl) {}

CCIMEDispatcher::~CCIMEDispatcher() = default;

CCIMEDispatcher* CCIMEDispatcher::sharedDispatcher()
{
    // Never destroyed: delegates living in other static objects unregister during exit,
    // after function-local statics may already be gone.
    static CCIMEDispatcher* s_instance = new CCIMEDispatcher;
    return s_instance;
}

void CCIMEDispatcher::addDelegate(CCIMEDelegate* delegate)
{
    if (!delegate || m_impl->contains(delegate)) return;
    m_impl->delegates.insert(m_impl->delegates.begin(), delegate);
}

void CCIMEDispatcher::removeDelegate(CCIMEDelegate* delegate)
{
    if (!delegate) return;
    auto it = std::find(m_impl->delegates.begin(), m_impl->delegates.end(), delegate);
    if (it == m_impl->delegates.end()) return;
    if (m_impl->delegateWithIme == delegate) m_impl->delegateWithIme = nullptr;
    m_impl->delegates.erase(it);
}

bool CCIMEDispatcher::attachDelegateWithIME(CCIMEDelegate* delegate)
{
    if (!delegate || !m_impl->contains(delegate)) return false;
    if (CCIMEDelegate* old = m_impl->delegateWithIme) {
        if (!old->canDetachWithIME()) return false;
        if (!delegate->canAttachWithIME()) return false;
        m_impl->delegateWithIme = nullptr;
        old->didDetachWithIME();
    } else if (!delegate->canAttachWithIME()) {
        return false;
    }
    m_impl->delegateWithIme = delegate;
    delegate->didAttachWithIME();
    return true;
}

bool CCIMEDispatcher::detachDelegateWithIME(CCIMEDelegate* delegate)
{
    if (!delegate || m_impl->delegateWithIme != delegate) return false;
    if (!delegate->canDetachWithIME()) return false;
    m_impl->delegateWithIme = nullptr;
    delegate->didDetachWithIME();
    return true;
}

void CCIMEDispatcher::dispatchInsertText(const char* text, int length)
{
    if (length <= 0 || !text || !m_impl->delegateWithIme) return;
    m_impl->delegateWithIme->insertText(text, length);
}

void CCIMEDispatcher::dispatchDeleteBackward()
{
    if (m_impl->delegateWithIme) m_impl->delegateWithIme->deleteBackward();
}

const char* CCIMEDispatcher::getContentText()
{
    return m_impl->delegateWithIme ? m_impl->delegateWithIme->getContentText() : nullptr;
}

CCIMEDelegate* CCIMEDispatcher::getAttachedDelegate() const
{
    return m_impl->delegateWithIme;
}

TextInputReceiver* CCIMEDispatcher::textInputReceiver()
{
    if (!m_impl->receiver) m_impl->receiver.reset(new DispatcherReceiver(this));
    return m_impl->receiver.get();
}

bool CCIMEDispatcher::hasDelegate(CCIMEDelegate* delegate) const
{
    return delegate && m_impl->contains(delegate);
}

template <typename Notify>
void CCIMEDispatcher::notifyAll(Notify notify)
{
    // A delegate may be destroyed (and so unregistered) by an earlier one's handler: walk a
    // snapshot and call only those still registered.
    const std::vector<CCIMEDelegate*> snapshot = m_impl->delegates;
    for (CCIMEDelegate* d : snapshot) {
        if (m_impl->contains(d)) notify(d);
    }
}

void CCIMEDispatcher::dispatchKeyboardWillShow(CCIMEKeyboardNotificationInfo& info)
{
    notifyAll([&info](CCIMEDelegate* d) { d->keyboardWillShow(info); });
}

void CCIMEDispatcher::dispatchKeyboardDidShow(CCIMEKeyboardNotificationInfo& info)
{
    notifyAll([&info](CCIMEDelegate* d) { d->keyboardDidShow(info); });
}

void CCIMEDispatcher::dispatchKeyboardWillHide(CCIMEKeyboardNotificationInfo& info)
{
    notifyAll([&info](CCIMEDelegate* d) { d->keyboardWillHide(info); });
}

void CCIMEDispatcher::dispatchKeyboardDidHide(CCIMEKeyboardNotificationInfo& info)
{
    notifyAll([&info](CCIMEDelegate* d) { d->keyboardDidHide(info); });
}

} // namespace engine

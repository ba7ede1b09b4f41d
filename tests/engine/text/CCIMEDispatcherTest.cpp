// The input-method dispatcher: registration order, the attach and detach handshake between
// the old and the new delegate, where typed text goes, and the keyboard notifications.

#include "engine/text_input_node/CCIMEDispatcher.h"

#include "engine/CCAutoreleasePool.h"
#include "engine/CCDirector.h"
#include "engine/platform/CCEGLView.h"
#include "engine/platform/EAGLView.h"
#include "engine/platform/PlatformSettings.h"

#include <GLES2/gl2ext.h>
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

using namespace engine;

namespace {

std::vector<std::string> g_log;

class RecordingDelegate : public CCIMEDelegate {
public:
    explicit RecordingDelegate(std::string name) : m_name(std::move(name)) {}

    bool allowAttach = true;
    bool allowDetach = true;
    std::string text;
    // Destroyed from inside this delegate's keyboardWillShow.
    std::unique_ptr<RecordingDelegate> victim;

    bool canAttachWithIME() override { log("canAttach"); return allowAttach; }
    void didAttachWithIME() override { log("didAttach"); }
    bool canDetachWithIME() override { log("canDetach"); return allowDetach; }
    void didDetachWithIME() override { log("didDetach"); }
    void insertText(const char* t, int length) override { text.append(t, size_t(length)); }
    void deleteBackward() override { log("delete"); }
    const char* getContentText() override { return text.c_str(); }
    void keyboardWillShow(CCIMEKeyboardNotificationInfo& info) override
    {
        log("willShow " + std::to_string(int(info.end.size.height)));
        victim.reset();
    }
    void keyboardDidShow(CCIMEKeyboardNotificationInfo&) override { log("didShow"); }
    void keyboardWillHide(CCIMEKeyboardNotificationInfo&) override { log("willHide"); }
    void keyboardDidHide(CCIMEKeyboardNotificationInfo&) override { log("didHide"); }

private:
    void log(const std::string& what) { g_log.push_back(m_name + " " + what); }
    std::string m_name;
};

class IMEDispatcherTest : public ::testing::Test {
protected:
    void SetUp() override { g_log.clear(); }
    CCIMEDispatcher* dispatcher() { return CCIMEDispatcher::sharedDispatcher(); }
};

using Log = std::vector<std::string>;

TEST_F(IMEDispatcherTest, DelegatesRegisterForTheirLifeAndAnUnregisteredOneCannotAttach)
{
    RecordingDelegate a("A");
    EXPECT_TRUE(dispatcher()->hasDelegate(&a));
    dispatcher()->addDelegate(&a); // already there: no second entry
    dispatcher()->removeDelegate(&a);
    EXPECT_FALSE(dispatcher()->hasDelegate(&a));

    EXPECT_FALSE(a.attachWithIME());
    EXPECT_EQ(dispatcher()->getAttachedDelegate(), nullptr);
    EXPECT_TRUE(g_log.empty()) << "an unregistered delegate is not even asked";

    {
        RecordingDelegate gone("G");
        EXPECT_TRUE(gone.attachWithIME());
    }
    EXPECT_EQ(dispatcher()->getAttachedDelegate(), nullptr) << "destroying the attached delegate clears it";
    EXPECT_EQ(g_log, (Log{"G canAttach", "G didAttach"})) << "silently: no detach notification";
    dispatcher()->addDelegate(&a);
    dispatcher()->addDelegate(nullptr);
    dispatcher()->removeDelegate(nullptr);
}

TEST_F(IMEDispatcherTest, SwitchingDelegatesAsksTheOldOneFirstAndNotifiesInOrder)
{
    RecordingDelegate a("A"), b("B");
    ASSERT_TRUE(a.attachWithIME());
    g_log.clear();

    b.allowAttach = false;
    EXPECT_FALSE(b.attachWithIME());
    EXPECT_EQ(g_log, (Log{"A canDetach", "B canAttach"}));
    EXPECT_EQ(dispatcher()->getAttachedDelegate(), &a);

    g_log.clear();
    a.allowDetach = false;
    b.allowAttach = true;
    EXPECT_FALSE(b.attachWithIME());
    EXPECT_EQ(g_log, (Log{"A canDetach"})) << "a refusing old delegate ends the exchange";

    g_log.clear();
    a.allowDetach = true;
    EXPECT_TRUE(b.attachWithIME());
    EXPECT_EQ(g_log, (Log{"A canDetach", "B canAttach", "A didDetach", "B didAttach"}));
    EXPECT_EQ(dispatcher()->getAttachedDelegate(), &b);

    g_log.clear();
    EXPECT_TRUE(b.attachWithIME()) << "re-attaching runs the handshake on itself";
    EXPECT_EQ(g_log, (Log{"B canDetach", "B canAttach", "B didDetach", "B didAttach"}));

    g_log.clear();
    EXPECT_FALSE(a.detachWithIME()) << "only the attached delegate can detach";
    b.allowDetach = false;
    EXPECT_FALSE(b.detachWithIME());
    b.allowDetach = true;
    EXPECT_TRUE(b.detachWithIME());
    EXPECT_EQ(g_log, (Log{"B canDetach", "B canDetach", "B didDetach"}));
    EXPECT_EQ(dispatcher()->getAttachedDelegate(), nullptr);
}

TEST_F(IMEDispatcherTest, TextGoesOnlyToTheAttachedDelegate)
{
    RecordingDelegate a("A"), b("B");
    dispatcher()->dispatchInsertText("x", 1);
    dispatcher()->dispatchDeleteBackward();
    EXPECT_EQ(dispatcher()->getContentText(), nullptr);
    EXPECT_TRUE(g_log.empty()) << "nothing attached: nothing delivered";

    ASSERT_TRUE(b.attachWithIME());
    g_log.clear();
    dispatcher()->dispatchInsertText("hello", 3);
    dispatcher()->dispatchInsertText("zz", 0);
    dispatcher()->dispatchInsertText("zz", -1);
    dispatcher()->dispatchInsertText(nullptr, 4);
    dispatcher()->dispatchDeleteBackward();
    EXPECT_EQ(b.text, "hel");
    EXPECT_STREQ(dispatcher()->getContentText(), "hel");
    EXPECT_EQ(a.text, "");
    EXPECT_EQ(g_log, (Log{"B delete"}));
}

TEST_F(IMEDispatcherTest, KeyboardNotificationsReachEveryDelegateNewestFirst)
{
    RecordingDelegate a("A"), b("B"), c("C");
    ASSERT_TRUE(a.attachWithIME());
    g_log.clear();

    CCIMEKeyboardNotificationInfo info;
    info.end = CCRect(0, 0, 320, 216);
    info.duration = 0.25f;
    dispatcher()->dispatchKeyboardWillShow(info);
    dispatcher()->dispatchKeyboardDidShow(info);
    dispatcher()->dispatchKeyboardWillHide(info);
    dispatcher()->dispatchKeyboardDidHide(info);
    EXPECT_EQ(g_log, (Log{"C willShow 216", "B willShow 216", "A willShow 216", "C didShow", "B didShow",
                          "A didShow", "C willHide", "B willHide", "A willHide", "C didHide", "B didHide",
                          "A didHide"}));
}

TEST_F(IMEDispatcherTest, ADelegateDestroyedDuringANotificationIsNotCalled)
{
    RecordingDelegate a("A");
    auto* victim = new RecordingDelegate("V");
    RecordingDelegate killer("K"); // newest: heard first, and destroys V
    killer.victim.reset(victim);

    CCIMEKeyboardNotificationInfo info;
    dispatcher()->dispatchKeyboardWillShow(info);
    EXPECT_EQ(g_log, (Log{"K willShow 0", "A willShow 0"}));
}

TEST_F(IMEDispatcherTest, TheSurfaceViewsTextAndNotificationsArriveThroughItsReceiver)
{
    PlatformSettings::reset();
    CCPoolManager::sharedPoolManager()->push();
    EAGLView* view = EAGLView::viewWithFrame(CCRect(0, 0, 320, 480), kEAGLColorFormatRGBA8, GL_DEPTH24_STENCIL8_OES,
                                             false, false, 0);
    ASSERT_NE(view, nullptr);
    view->moveToWindow();
    view->setTextInputReceiver(dispatcher()->textInputReceiver());
    {
        RecordingDelegate a("A");
        ASSERT_TRUE(a.attachWithIME());
        view->insertText("hey");
        view->deleteBackward();
        view->postNotification(UIKeyboardNotification{UIKeyboardWillShowNotification, CCRect(0, 480, 320, 216),
                                                      CCRect(0, 264, 320, 216), 0.25f});
        EXPECT_EQ(a.text, "hey");
        ASSERT_GE(g_log.size(), 4u);
        EXPECT_EQ(g_log[2], "A delete");
        EXPECT_EQ(g_log[3].rfind("A willShow", 0), 0u);
    }
    view->setTextInputReceiver(nullptr);
    view->removeFromSuperview();
    CCDirector::sharedDirector()->purgeDirector();
    delete CCEGLView::sharedEGLView();
}

} // namespace

#pragma once
// The platform's application: it launches the program's application delegate and tells it
// about the life cycle. There is no operating system to send those events here, so the
// client and the tests inject them through this object. Main thread only.

namespace engine {

class UIApplicationDelegate {
public:
    virtual ~UIApplicationDelegate() = default;
    // False when the launch failed; the application then stays unlaunched.
    virtual bool applicationDidFinishLaunching() = 0;
    virtual void applicationWillResignActive() {}
    virtual void applicationDidBecomeActive() {}
    virtual void applicationDidEnterBackground() {}
    virtual void applicationWillEnterForeground() {}
};

class UIApplication {
public:
    enum State { kNotRunning, kActive, kInactive, kBackground };

    static UIApplication* shared();

    // Launches with the delegate (not owned) and makes the application active.
    bool launch(UIApplicationDelegate* delegate);

    // Life-cycle events, each delivered only from the state where the platform sends it:
    // an interruption (a call, an alert) and its end,
    void resignActive();
    void becomeActive();
    // and the home button and the return: inactive, then background; and back.
    void enterBackground();
    void enterForeground();

    State state() const { return m_state; }
    UIApplicationDelegate* delegate() const { return m_delegate; }
    // Forgets the delegate and the state (a new launch, in tests).
    void reset();

private:
    UIApplicationDelegate* m_delegate = nullptr;
    State m_state = kNotRunning;
};

} // namespace engine

#pragma once
// The base of small modal popups: a game scene pushed over the scene that opened it. It dims
// everything below it, swallows every touch, greys the opener's header, and when closed by the
// back action tells its listener the result 2 before it pops. Main thread only.

#include "Classes/app/GameScene.h"

// Told the result when the popup closes.
class PopupListener {
public:
    virtual ~PopupListener() = default;
    virtual void onPopupResult(int result) = 0;
};

class PopupScene : public GameScene {
public:
    static constexpr int kBackResult = 2;

    PopupScene();
    ~PopupScene() override;

    void initialize() override {}
    void onSceneStart() override;
    void releaseLayers() override;
    bool onTouchBegan(engine::CCTouch*, engine::CCEvent*) override { return true; }
    bool onTouchEnded(engine::CCTouch*, engine::CCEvent*) override { return true; }
    void updateEvent() override {}
    void onBack() override;
    // For subclasses; nothing here reads it.
    virtual bool getFlag() { return m_flag; }
    virtual void setFlag(bool flag) { m_flag = flag; }

    void setListener(PopupListener* listener) { m_listener = listener; }
    PopupListener* getListener() const { return m_listener; }
    int getResult() const { return m_result; }
    // Stores the result, tells it to the listener (which is then forgotten) and pops without
    // delay.
    void closeWithResult(int result);
    int getButtonIdBase() const override { return m_buttonIdBase; }
    void setButtonIdBase(int base) { m_buttonIdBase = base; }

private:
    PopupListener* m_listener = nullptr;  // not owned
    int m_result = 0;
    bool m_flag = false;
    int m_buttonIdBase = -1;
};

#pragma once
// The store's top screen. Only its construction is here: it owns the shop keeper's message
// window, keeps one further reference (none yet), starts its step helper at state 0 with no
// state requested, and holds two empty texts and two flags (the first set). Its flow comes with
// the shop screens.

#include "Classes/app/GameScene.h"
#include "Classes/app/StateManageHelper.h"

#include <string>

class StoreMessageWindow;

class StoreTopScene : public GameScene {
public:
    StoreTopScene();
    ~StoreTopScene() override;

    void initialize() override {}
    void updateEvent() override {}

    StoreMessageWindow* getMessageWindow() const { return m_messageWindow; }
    engine::CCObject* getSelectedItem() const { return m_selectedItem; }
    const StateManageHelper& getStateHelper() const { return m_state; }
    const std::string& getMessageText() const { return m_messageText; }
    const std::string& getNextMessageText() const { return m_nextMessageText; }
    bool isMessageShown() const { return m_messageShown; }
    bool isMessageChanged() const { return m_messageChanged; }

private:
    StoreMessageWindow* m_messageWindow;        // owned
    engine::CCObject* m_selectedItem = nullptr;  // not owned
    StateManageHelper m_state;
    std::string m_messageText;
    std::string m_nextMessageText;
    bool m_messageShown = true;
    bool m_messageChanged = false;
};

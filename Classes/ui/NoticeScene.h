#pragma once
// A notice: the confirmation window with one button that closes it. Closing (the button or the
// back action) answers the opener once (GameScene::dispatchNoticeClosed: a retry, the title, or
// `onNoticeClosed` with the popup id) and gives the opener its back button again when the
// notice took it away. Main thread only.

#include "Classes/ui/ConfirmScene.h"

class NoticeScene : public ConfirmScene {
public:
    NoticeScene();

    void setBackDisabled(bool disabled) { m_backDisabled = disabled; }
    bool isBackDisabled() const { return m_backDisabled; }

protected:
    void deliverAnswer(bool yes) override;

private:
    bool m_backDisabled = false;
};

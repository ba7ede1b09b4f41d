#pragma once
// The base of every screen that takes typed text: a scene that is also the delegate of its
// input fields. A field's keyboard darkens its cover layer and disables the header's back
// button until return is pressed.

#include "Classes/app/GameScene.h"
#include "Classes/ui/EditBoxCommon.h"

class EditBoxGameScene : public GameScene, public EditBoxCommon {
public:
    // Screens call these first from their touch handlers and handle the touch themselves
    // only when they answer false.
    bool onTouchBeganEditBox(engine::CCTouch* touch);
    bool onTouchEndedEditBox(engine::CCTouch* touch);

    virtual void onEditBoxBegin(engine::extension::CCEditBox* editBox);
    virtual void onEditBoxReturn(engine::extension::CCEditBox* editBox);
    void editBoxEditingDidBegin(engine::extension::CCEditBox* editBox) override { onEditBoxBegin(editBox); }
    void editBoxReturn(engine::extension::CCEditBox* editBox) override { onEditBoxReturn(editBox); }
    using EditBoxCommon::onEditBoxBegin;

private:
    void setBackButtonEnabled(bool enabled);
};

#include "Classes/ui/EditBoxGameScene.h"

#include "Classes/ui/GameLayer.h"
#include "Classes/ui/SpriteButton.h"
#include "Classes/ui/TouchObject.h"
#include "engine/CCDirector.h"

bool EditBoxGameScene::onTouchBeganEditBox(engine::CCTouch* touch)
{
    return EditBoxCommon::onTouchBeganEditBox(
        [this, touch](TouchObject* area) { return isTouchOnButton(area, area->getLayerIndex(), touch); });
}

bool EditBoxGameScene::onTouchEndedEditBox(engine::CCTouch* touch)
{
    return EditBoxCommon::onTouchEndedEditBox(
        [this, touch](TouchObject* area) { return isTouchOnButton(area, area->getLayerIndex(), touch); });
}

void EditBoxGameScene::onEditBoxBegin(engine::extension::CCEditBox* editBox)
{
    EditBoxCommon::editBoxEditingDidBegin(editBox);
    EditBoxWrapper* field = getField(findField(editBox));
    if (field && field->getParams().coverLayer != 0) {
        const engine::CCSize window = engine::CCDirector::sharedDirector()->getWinSize();
        // An empty name takes the next free number.
        GameLayer::shared()->addFillRect("", static_cast<int>(field->getParams().coverLayer),
                                         engine::ccColor3B{0, 0, 0}, 65535, 180, 0.0f, 0.0f, window.width,
                                         window.height);
    }
    setBackButtonEnabled(false);
}

void EditBoxGameScene::onEditBoxReturn(engine::extension::CCEditBox* editBox)
{
    EditBoxWrapper* field = getField(findField(editBox));
    const unsigned coverLayer = field ? field->getParams().coverLayer : 0;
    EditBoxCommon::editBoxReturn(editBox);
    if (coverLayer != 0)
        GameLayer::shared()->removeFillRects(static_cast<int>(coverLayer));
    setBackButtonEnabled(true);
}

void EditBoxGameScene::setBackButtonEnabled(bool enabled)
{
    if (SpriteButton* back = getBackButton())
        back->setEnabled(enabled);
}

#include "Classes/ui/EditBoxCommon.h"

#include "Classes/app/InterfaceLayer.h"
#include "Classes/data/text/LocalizationManager.h"
#include "Classes/ui/GameLayer.h"
#include "Classes/ui/LayoutCacheUtil.h"
#include "Classes/ui/NodeHelpers.h"
#include "Classes/ui/ScrlLayer.h"
#include "Classes/ui/TextInputFilter.h"
#include "Classes/ui/TouchObject.h"
#include "engine/label_nodes/CCLabelTTF.h"
#include "engine/sprite_nodes/CCSpriteBatchNode.h"
#include "engine/textures/CCTexture2D.h"
#include "extensions/GUI/CCControlExtension/CCScale9Sprite.h"

namespace {

// A label of the field's rectangle (layout coordinates, top-left origin) in the layer.
engine::CCLabelTTF* editBoxCommonLabel(const EditBoxParams& params, const std::string& text,
                                       const engine::ccColor3B& colour, int layerIndex, int zOrder)
{
    // Alignment codes 1 to 9: rows top, middle, bottom of columns left, centre, right.
    const int code = params.alignment >= 1 && params.alignment <= 9 ? params.alignment - 1 : 0;
    const engine::CCTextAlignment across[] = {engine::kCCTextAlignmentLeft, engine::kCCTextAlignmentCenter,
                                              engine::kCCTextAlignmentRight};
    const engine::CCVerticalTextAlignment down[] = {engine::kCCVerticalTextAlignmentTop,
                                                    engine::kCCVerticalTextAlignmentCenter,
                                                    engine::kCCVerticalTextAlignmentBottom};
    const char* font = LocalizationManager::shared()->getFontName();
    engine::CCLabelTTF* label = engine::CCLabelTTF::create(text.c_str(), font ? font : "",
                                                           static_cast<float>(params.fontSize),
                                                           engine::CCSize(params.width, params.height),
                                                           across[code % 3], down[code / 3]);
    if (!label)
        return nullptr;
    label->setColor(colour);
    label->setAnchorPoint(engine::CCPoint(0.0f, 1.0f));
    label->setPosition(convertTopLeftPoint(params.x, params.y));
    if (ScrlLayer* layer = GameLayer::shared()->getLayer(layerIndex))
        layer->addChild(label, zOrder);
    return label;
}

} // namespace

EditBoxCommon::EditBoxCommon() : m_fields(new GenericArray<EditBoxWrapper*>())
{
    m_fields->init();
}

EditBoxCommon::~EditBoxCommon()
{
    m_fields->release();
}

int EditBoxCommon::findField(engine::extension::CCEditBox* editBox) const
{
    for (unsigned i = 0; i < m_fields->count(); ++i) {
        if (m_fields->objectAtIndex(i)->getEditBox() == editBox)
            return static_cast<int>(i);
    }
    return -1;
}

EditBoxWrapper* EditBoxCommon::getField(int index) const
{
    if (index < 0 || index >= getFieldCount())
        return nullptr;
    return m_fields->objectAtIndex(static_cast<unsigned>(index));
}

void EditBoxCommon::editBoxEditingDidBegin(engine::extension::CCEditBox* editBox)
{
    const int index = findField(editBox);
    if (index < 0)
        return;
    onEditBoxBegin(index);
    getField(index)->beginEditing();
}

void EditBoxCommon::editBoxEditingDidEnd(engine::extension::CCEditBox* editBox)
{
    // The commit waits for the return key.
    (void)findField(editBox);
}

void EditBoxCommon::editBoxTextChanged(engine::extension::CCEditBox* editBox, const std::string& text)
{
    if (EditBoxWrapper* field = getField(findField(editBox)))
        field->onTextChanged(text);
}

void EditBoxCommon::editBoxReturn(engine::extension::CCEditBox* editBox)
{
    const int index = findField(editBox);
    if (EditBoxWrapper* field = getField(index)) {
        field->endEditing();
        onEditBoxEnd(index, editBox->getText());
    }
    if (InterfaceLayer::hasShared())
        InterfaceLayer::shared()->setBlocked(false);
    m_state = 0;
    m_index = -1;
}

int EditBoxCommon::addEditBox(const EditBoxParams& given)
{
    EditBoxParams params = given;
    params.text = replaceUnsupportedChars(params.text);
    const int layerIndex = static_cast<int>(params.layerIndex);

    engine::extension::CCScale9Sprite* background = nullptr;
    if (engine::CCSpriteBatchNode* batch = LayoutCacheUtil::getBatchNode("base_panel.png", 0, 0, 0)) {
        const engine::CCSize size = batch->getTexture()->getContentSize();
        background = new engine::extension::CCScale9Sprite();
        if (background->initWithBatchNode(batch, engine::CCRect(0, 0, size.width, size.height), engine::CCRectZero)) {
            background->autorelease();
        } else {
            delete background;
            background = nullptr;
        }
        batch->setVisible(false);
    }
    if (!background)
        background = engine::extension::CCScale9Sprite::create();
    engine::extension::CCEditBox* box =
        engine::extension::CCEditBox::create(engine::CCSize(params.width, params.height), background);
    if (!box)
        return -1;
    // The native box stays hidden far outside the layout: the labels are what the player sees.
    box->setPosition(engine::CCPoint(1000.0f, 2000.0f));
    box->setMaxLength(params.nativeLimit128 ? 128 : params.maxLength);
    box->setReturnType(engine::extension::kKeyboardReturnTypeDone);
    box->setInputMode(static_cast<engine::extension::EditBoxInputMode>(params.inputMode));
    box->setDelegate(this);
    box->setVisible(false);
    if (params.inputFlag >= 0)
        box->setInputFlag(static_cast<engine::extension::EditBoxInputFlag>(params.inputFlag));
    if (ScrlLayer* layer = GameLayer::shared()->getLayer(layerIndex))
        layer->addChild(box, 0);

    TouchObject* area = nullptr;
    if (params.touchId != 0)
        area = createTouchObject(layerIndex, params.touchId, params.x, params.y, params.width, params.height);
    engine::CCLabelTTF* display = nullptr;
    if (params.displayLayer != 0)
        display = editBoxCommonLabel(params, params.text, params.displayColor,
                                     static_cast<int>(params.displayLayer), params.zOrder);
    engine::CCLabelTTF* live = editBoxCommonLabel(params, params.text, params.editColor, layerIndex,
                                                  display ? params.zOrder + 1 : params.zOrder);
    if (live)
        live->setVisible(false);
    return addField(EditBoxWrapper::create(params, box, area, display, live));
}

int EditBoxCommon::addField(EditBoxWrapper* field)
{
    if (!field)
        return -1;
    if (field->getEditBox())
        field->getEditBox()->setDelegate(this);
    m_fields->addObject(field);
    return getFieldCount() - 1;
}

int EditBoxCommon::requestOpen(int index)
{
    if (index >= 0 && m_state == 0) {
        m_state = 1;
        m_index = index;
        InterfaceLayer::shared()->setBlocked(true);
    }
    return getFieldCount();
}

void EditBoxCommon::openPendingEditBox()
{
    if (m_state != 1)
        return;
    if (EditBoxWrapper* field = getField(m_index))
        field->openKeyboard();
    m_state = 2;
}

bool EditBoxCommon::onTouchBeganEditBox(const std::function<bool(TouchObject*)>& hit)
{
    if (m_state != 0)
        return false;
    m_index = -1;
    for (int i = 0; i < getFieldCount(); ++i) {
        TouchObject* area = getField(i)->getTouchArea();
        if (area && hit(area)) {
            m_index = i;
            return true;
        }
    }
    return false;
}

bool EditBoxCommon::onTouchEndedEditBox(const std::function<bool(TouchObject*)>& hit)
{
    EditBoxWrapper* field = getField(m_index);
    if (m_state != 0 || !field || !field->getTouchArea() || !hit(field->getTouchArea()))
        return false;
    requestOpen(m_index);
    return true;
}

bool EditBoxCommon::isChanged(int index) const
{
    EditBoxWrapper* field = getField(index);
    return field && field->isChanged();
}

void EditBoxCommon::setText(int index, const std::string& text)
{
    if (EditBoxWrapper* field = getField(index))
        field->setText(text);
}

#include "Classes/ui/EditBoxCommon.h"

#include "Classes/app/InterfaceLayer.h"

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

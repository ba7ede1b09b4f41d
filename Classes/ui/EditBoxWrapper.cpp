#include "Classes/ui/EditBoxWrapper.h"

#include "Classes/ui/TextInputFilter.h"
#include "Classes/util/platform/PlatformHelpers.h"
#include "engine/label_nodes/CCLabelTTF.h"
#include "extensions/edit_box/CCEditBox.h"

EditBoxWrapper* EditBoxWrapper::create(const EditBoxParams& params, engine::extension::CCEditBox* editBox,
                                       TouchObject* touchArea, engine::CCLabelTTF* displayLabel,
                                       engine::CCLabelTTF* editLabel)
{
    EditBoxWrapper* wrapper = new EditBoxWrapper();
    wrapper->m_params = params;
    wrapper->m_params.text.clear();
    wrapper->m_text = replaceUnsupportedChars(params.text);
    wrapper->m_editBox = editBox;
    wrapper->m_touchArea = touchArea;
    wrapper->m_displayLabel = displayLabel;
    wrapper->m_editLabel = editLabel;
    wrapper->autorelease();
    return wrapper;
}

void EditBoxWrapper::beginEditing()
{
    if (m_editLabel)
        m_editLabel->setString(m_text.c_str());
    if (m_editBox)
        m_editBox->setText(m_text.c_str());
    m_lastText = m_text;
    if (m_displayLabel)
        m_displayLabel->setVisible(false);
    if (m_editLabel)
        m_editLabel->setVisible(true);
}

void EditBoxWrapper::onTextChanged(const std::string& text)
{
    const std::string raw = replaceUnsupportedChars(text);
    std::string filtered = raw;
    if (!raw.empty())
        filtered = filterInputText(raw, m_params.maxLength, m_params.filterType);
    if (m_editLabel && filtered != m_editLabel->getString()) {
        m_editLabel->setString(filtered.c_str());
        m_unchangedCount = 0;
    }
    // From system version 7 the native field keeps what the filter removed: a text that
    // repeats, or one longer than the limit, is written back into it on the second change.
    if (getSystemVersion() < 7.0f)
        return;
    if (raw != m_lastText)
        m_unchangedCount = 0;
    if (raw == m_lastText || raw.size() > static_cast<size_t>(m_params.maxLength < 0 ? 0 : m_params.maxLength))
        ++m_unchangedCount;
    if (m_unchangedCount >= 2) {
        if (m_editBox)
            m_editBox->setText(filtered.c_str());
        m_unchangedCount = 0;
    }
    m_lastText = raw;
}

void EditBoxWrapper::endEditing()
{
    const std::string text = replaceUnsupportedChars(m_editBox ? m_editBox->getText() : "");
    if (!text.empty() || m_params.allowEmpty) {
        if (m_displayLabel && text != m_displayLabel->getString()) {
            m_displayLabel->setString(text.c_str());
            m_changed = true;
        }
        if (m_editLabel)
            m_editLabel->setString(text.c_str());
        m_text = text;
    } else if (m_editLabel) {
        m_editLabel->setString(m_text.c_str());
    }
    if (m_displayLabel)
        m_displayLabel->setVisible(true);
    if (m_editLabel)
        m_editLabel->setVisible(false);
}

void EditBoxWrapper::openKeyboard()
{
    m_changed = false;
    if (m_editBox)
        m_editBox->sendActionsForControlEvents(engine::extension::CCControlEventTouchUpInside);
}

void EditBoxWrapper::setDisplayText(const std::string& text)
{
    if (m_displayLabel)
        m_displayLabel->setString(replaceUnsupportedChars(text).c_str());
}

void EditBoxWrapper::setText(const std::string& text)
{
    m_text = replaceUnsupportedChars(text);
}

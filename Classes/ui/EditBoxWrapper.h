#pragma once
// One input field of a screen: the hidden native edit box, the label that shows the committed
// text while the field is closed, the live label shown while it is typed into, and the text
// bookkeeping between them.

#include "Classes/ui/EditBoxParams.h"
#include "engine/CCObject.h"

#include <string>

namespace engine {
class CCLabelTTF;
}
namespace engine::extension {
class CCEditBox;
}
class TouchObject;

class EditBoxWrapper : public engine::CCObject {
public:
    // Autoreleased. The nodes belong to their layers and are not retained; the display label
    // and the touch area may be null. The committed text starts as the params' text, cleaned.
    static EditBoxWrapper* create(const EditBoxParams& params, engine::extension::CCEditBox* editBox,
                                  TouchObject* touchArea, engine::CCLabelTTF* displayLabel,
                                  engine::CCLabelTTF* editLabel);

    virtual const EditBoxParams& getParams() const { return m_params; }
    virtual engine::extension::CCEditBox* getEditBox() const { return m_editBox; }
    virtual TouchObject* getTouchArea() const { return m_touchArea; }

    // Keyboard opened: the live label and the native field take the committed text.
    void beginEditing();
    // Every keystroke of the native field.
    void onTextChanged(const std::string& text);
    // Return pressed: commit the native text (an empty one only when allowed).
    void endEditing();
    // Opens the keyboard of the hidden box (a touch lifted inside it).
    void openKeyboard();
    // Cleans the text and shows it on the display label; the committed text is kept.
    void setDisplayText(const std::string& text);

    const std::string& getText() const { return m_text; }
    void setText(const std::string& text);
    bool isChanged() const { return m_changed; }
    engine::CCLabelTTF* getDisplayLabel() const { return m_displayLabel; }
    engine::CCLabelTTF* getEditLabel() const { return m_editLabel; }

private:
    bool m_changed = false;
    int m_unchangedCount = 0;
    std::string m_lastText;
    EditBoxParams m_params;
    std::string m_text;
    engine::extension::CCEditBox* m_editBox = nullptr;
    TouchObject* m_touchArea = nullptr;
    engine::CCLabelTTF* m_displayLabel = nullptr;
    engine::CCLabelTTF* m_editLabel = nullptr;
};

#pragma once
// The delegate of a screen's hidden native edit boxes and the owner of its input fields. A tap
// on a field's touch area asks for it to open (the gesture layer is blocked from then on); the
// next frame opens its keyboard; the return key commits the text and unblocks.

#include "Classes/data/GenericArray.h"
#include "Classes/ui/EditBoxWrapper.h"
#include "extensions/edit_box/CCEditBox.h"

#include <functional>
#include <string>

class EditBoxCommon : public engine::extension::CCEditBoxDelegate {
public:
    EditBoxCommon();
    ~EditBoxCommon() override;
    EditBoxCommon(const EditBoxCommon&) = delete;
    EditBoxCommon& operator=(const EditBoxCommon&) = delete;

    void editBoxEditingDidBegin(engine::extension::CCEditBox* editBox) override;
    void editBoxEditingDidEnd(engine::extension::CCEditBox* editBox) override;
    void editBoxTextChanged(engine::extension::CCEditBox* editBox, const std::string& text) override;
    void editBoxReturn(engine::extension::CCEditBox* editBox) override;
    // Hooks for the screens; nothing here.
    virtual void onEditBoxBegin(int index) { (void)index; }
    virtual void onEditBoxEnd(int index, const std::string& text) { (void)index, (void)text; }

    // Builds a field from the screen's settings: the hidden native box far off-screen in
    // `layerIndex`, a touch area (touchId not 0), a display label (displayLayer not 0) and the
    // hidden live label. Answers its index.
    int addEditBox(const EditBoxParams& params);
    // Appends the field (retained), makes this its box's delegate and answers its index.
    int addField(EditBoxWrapper* field);
    // Asks for the field to open at the next frame: ignored for a negative index or while a
    // field is opening or open. Answers the number of fields.
    int requestOpen(int index);
    // The per-frame step: opens the requested field's keyboard.
    void openPendingEditBox();

    // Touch routing: `hit` tells whether the touch lies on a touch area. A press remembers
    // the first field hit; the release opens it only when it still lies on the same one.
    bool onTouchBeganEditBox(const std::function<bool(TouchObject*)>& hit);
    bool onTouchEndedEditBox(const std::function<bool(TouchObject*)>& hit);

    bool isChanged(int index) const;
    void setText(int index, const std::string& text);
    // The names the screens use: the field's edited flag, and its text stored with the
    // variation selectors shown as "?".
    bool isFieldEdited(int index) const { return isChanged(index); }
    void setFieldText(int index, const std::string& text) { setText(index, text); }
    EditBoxWrapper* getField(int index) const;
    int getFieldCount() const { return static_cast<int>(m_fields->count()); }
    int getState() const { return m_state; }
    int getEditingIndex() const { return m_index; }

protected:
    // The field of the box, and its position; -1 when not one of ours.
    int findField(engine::extension::CCEditBox* editBox) const;

private:
    int m_state = 0; // 0 idle, 1 opening requested, 2 keyboard open
    int m_index = -1;
    GenericArray<EditBoxWrapper*>* m_fields = nullptr;
};

#pragma once
// The platform's single-line text field, as an edit box lays it over the surface view
// while the player types. There is no window system here: this stand-in keeps what the
// field was told (text, frame, font, colours, the keyboard traits as the platform's
// numbers), and tests drive it as the keyboard would (typing, pasting, replacing a range,
// deleting, pressing return). Like the platform's field it asks its delegate before every
// change, before it begins and ends editing and when return is pressed, counts text in
// UTF-16 units, and tells its editing-changed targets after each change. Only one field
// is first responder at a time.
//
// The keyboard itself is not simulated: its notifications are posted to the surface view
// by whoever drives the field.

#include "engine/CCGeometry.h"
#include "engine/CCObject.h"
#include "engine/platform/EAGLView.h"

#include <cstddef>
#include <functional>
#include <string>
#include <vector>

namespace engine {

class CustomUITextField;

// The field's delegate: every answer of true lets the field go on.
class CustomUITextFieldDelegate {
public:
    virtual ~CustomUITextFieldDelegate() = default;
    virtual bool textFieldShouldBeginEditing(CustomUITextField* field) = 0;
    virtual bool textFieldShouldEndEditing(CustomUITextField* field) = 0;
    virtual bool textFieldShouldReturn(CustomUITextField* field) = 0;
    // `location` and `length` count UTF-16 units of the current text; `replacement` is UTF-8.
    virtual bool textFieldShouldChangeCharactersInRange(CustomUITextField* field, size_t location, size_t length,
                                                        const std::string& replacement) = 0;
};

// A colour with channels from 0 to 1.
struct UIColor {
    float r = 0, g = 0, b = 0, a = 0;
    bool operator==(const UIColor& o) const { return r == o.r && g == o.g && b == o.b && a == o.a; }
};

class CustomUITextField : public CCObject, public UISubview {
public:
    // The control event of a change of the text.
    static constexpr unsigned long UIControlEventEditingChanged = 0x20000;

    // An autoreleased field with the frame (view points, origin top left), empty and shown.
    static CustomUITextField* create(const CCRect& frame);
    ~CustomUITextField() override;

    // UTF-16 units of a UTF-8 text; texts that are not UTF-8 count 0.
    static size_t utf16Length(const std::string& utf8);
    // Whether the platform has a font of that name (fontconfig finds it).
    static bool fontExists(const std::string& name);
    // The name of the system font.
    static std::string systemFontName();
    // The field that is first responder, or null.
    static CustomUITextField* currentFirstResponder();

    // UISubview
    const char* className() const override { return "CustomUITextField"; }
    bool isFirstResponder() const override;
    void resignFirstResponder() override { resign(); }
    void didMoveToSuperview(EAGLView* superview) override { m_superview = superview; }

    // Text, UTF-8 in and out. Setting it asks nobody and tells nobody, as on the platform.
    std::string text() const;
    void setText(const std::string& utf8);
    size_t length() const { return m_text.size(); }
    const std::string& placeholder() const { return m_placeholder; }
    void setPlaceholder(const std::string& text) { m_placeholder = text; }

    bool isHidden() const { return m_hidden; }
    void setHidden(bool hidden) { m_hidden = hidden; }
    const CCRect& frame() const { return m_frame; }
    void setFrame(const CCRect& frame) { m_frame = frame; }
    CCRect bounds() const { return CCRect(0, 0, m_frame.size.width, m_frame.size.height); }
    // Where text is drawn and edited: the bounds inset by five design points a side.
    CCRect textRectForBounds(const CCRect& bounds) const;
    CCRect editingRectForBounds(const CCRect& bounds) const { return textRectForBounds(bounds); }

    // A named font; callers check `fontExists` first. The system font at a size.
    void setFont(const std::string& name, float size);
    void setSystemFont(float size);
    const std::string& fontName() const { return m_fontName; }
    float fontSize() const { return m_fontSize; }
    bool usesSystemFont() const { return m_systemFont; }

    const UIColor& textColor() const { return m_textColor; }
    void setTextColor(const UIColor& color) { m_textColor = color; }
    const UIColor& backgroundColor() const { return m_backgroundColor; }
    void setBackgroundColor(const UIColor& color) { m_backgroundColor = color; }
    int borderStyle() const { return m_borderStyle; }
    void setBorderStyle(int style) { m_borderStyle = style; }
    int contentVerticalAlignment() const { return m_contentVerticalAlignment; }
    void setContentVerticalAlignment(int alignment) { m_contentVerticalAlignment = alignment; }

    // Text-input traits, as the platform numbers them.
    int keyboardType() const { return m_keyboardType; }
    void setKeyboardType(int type) { m_keyboardType = type; }
    int returnKeyType() const { return m_returnKeyType; }
    void setReturnKeyType(int type) { m_returnKeyType = type; }
    int autocorrectionType() const { return m_autocorrectionType; }
    void setAutocorrectionType(int type) { m_autocorrectionType = type; }
    int autocapitalizationType() const { return m_autocapitalizationType; }
    void setAutocapitalizationType(int type) { m_autocapitalizationType = type; }
    bool isSecureTextEntry() const { return m_secureTextEntry; }
    void setSecureTextEntry(bool secure) { m_secureTextEntry = secure; }

    CustomUITextFieldDelegate* delegate() const { return m_delegate; }
    void setDelegate(CustomUITextFieldDelegate* delegate) { m_delegate = delegate; }
    // Calls `action` for the control events of the mask (only editing-changed happens here).
    void addTarget(std::function<void()> action, unsigned long controlEvents);

    // The surface view the field lies on, or null.
    EAGLView* superview() const { return m_superview; }
    void removeFromSuperview();

    // Takes the keyboard: needs a superview and the delegate's consent to begin, and the
    // current first responder's consent to end. False when any refuses.
    bool becomeFirstResponder();
    // Gives the keyboard up when the delegate agrees to end; true when it is no longer
    // first responder.
    bool resign();

    // The keyboard, while the field is first responder. Each change is offered to the
    // delegate first; false when it (or the field) refuses.
    // One character at a time at the end of the text; false when any was refused.
    bool typeText(const std::string& utf8);
    // The whole text at once at the end.
    bool paste(const std::string& utf8);
    // Replaces `length` units from `location` with the text.
    bool replaceRange(size_t location, size_t length, const std::string& utf8);
    // The last character.
    bool deleteBackward();
    // Asks the delegate; the field itself never takes a line break.
    void pressReturn();

private:
    CustomUITextField() = default;
    bool change(size_t location, size_t length, const std::string& utf8);

    std::u16string m_text;
    std::string m_placeholder;
    bool m_hidden = false;
    CCRect m_frame;
    std::string m_fontName;
    float m_fontSize = 17.0f;
    bool m_systemFont = true;
    UIColor m_textColor{0, 0, 0, 1};
    UIColor m_backgroundColor;
    int m_borderStyle = 0;
    int m_contentVerticalAlignment = 0;
    int m_keyboardType = 0;
    int m_returnKeyType = 0;
    int m_autocorrectionType = 0;
    int m_autocapitalizationType = 0;
    bool m_secureTextEntry = false;
    CustomUITextFieldDelegate* m_delegate = nullptr;  // not retained
    std::vector<std::pair<unsigned long, std::function<void()>>> m_targets;
    EAGLView* m_superview = nullptr;  // not retained
};

} // namespace engine

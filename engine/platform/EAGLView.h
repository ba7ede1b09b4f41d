#pragma once
// The one full-screen view the engine draws into. It owns the OpenGL ES context and frame
// buffers (through the renderer), presents frames, turns platform touches into the GL
// view's touch calls, takes keyboard text for the engine's text fields, reports the
// software keyboard's frames in design points, and moves itself out of the keyboard's
// way when an edit box asks.
//
// There is no window system here: the platform's events (touches, typed text, keyboard
// notifications) are injected by calling the entry points below, as the platform would.

#include "engine/CCObject.h"
#include "engine/platform/CCES2Renderer.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace engine {

extern const char* const kEAGLColorFormatRGB565;  // "EAGLColorFormat565"
extern const char* const kEAGLColorFormatRGBA8;

// One finger of a platform touch event.
struct UITouch {
    intptr_t identity = 0;  // the same for one finger from down to up
    CCPoint location;       // in the view's points, origin at the top left
    bool hasForce = false;  // whether the device measures pressure
    float force = 0.0f;
};

// The platform's keyboard notification names.
extern const char* const UIKeyboardWillShowNotification;
extern const char* const UIKeyboardDidShowNotification;
extern const char* const UIKeyboardWillHideNotification;
extern const char* const UIKeyboardDidHideNotification;
extern const char* const UIKeyboardWillChangeFrameNotification;
extern const char* const UIKeyboardDidChangeFrameNotification;

// A keyboard notification as the platform delivers it: frames in screen points.
struct UIKeyboardNotification {
    std::string name;
    CCRect frameBegin;
    CCRect frameEnd;
    float animationDuration = 0.0f;
};

// The keyboard's frames in design points (origin at the bottom left), and the duration of
// its animation.
struct KeyboardNotificationInfo {
    CCRect begin;
    CCRect end;
    float duration = 0.0f;
};

// Where typed text and keyboard changes go: the engine's input-method dispatcher.
class TextInputReceiver {
public:
    virtual ~TextInputReceiver() = default;
    virtual void dispatchInsertText(const char* text, int length) = 0;
    virtual void dispatchDeleteBackward() = 0;
    virtual void dispatchKeyboardWillShow(const KeyboardNotificationInfo& info) = 0;
    virtual void dispatchKeyboardDidShow(const KeyboardNotificationInfo& info) = 0;
    virtual void dispatchKeyboardWillHide(const KeyboardNotificationInfo& info) = 0;
    virtual void dispatchKeyboardDidHide(const KeyboardNotificationInfo& info) = 0;
};

class EAGLView;

// A platform view laid over the surface view (an edit box's text field).
class UISubview {
public:
    virtual ~UISubview() = default;
    virtual const char* className() const = 0;
    virtual bool isFirstResponder() const = 0;
    virtual void resignFirstResponder() = 0;
    // Told when the view is added to a surface view or leaves it (null).
    virtual void didMoveToSuperview(EAGLView* superview) { (void)superview; }
};

class EAGLView : public CCObject {
public:
    // Autoreleased views; null when no OpenGL ES 2.0 surface can be made. The short forms
    // use RGB565 colour, no depth buffer, no back-buffer preservation, no multi-sampling.
    static EAGLView* viewWithFrame(const CCRect& frame);
    static EAGLView* viewWithFrame(const CCRect& frame, const char* pixelFormat);
    static EAGLView* viewWithFrame(const CCRect& frame, const char* pixelFormat, GLenum depthFormat);
    static EAGLView* viewWithFrame(const CCRect& frame, const char* pixelFormat, GLenum depthFormat,
                                   bool preserveBackbuffer, bool multiSampling, unsigned numberOfSamples);
    bool initWithFrame(const CCRect& frame, const char* pixelFormat, GLenum depthFormat, bool preserveBackbuffer,
                       bool multiSampling, unsigned numberOfSamples);

    // The last view made; null before, and after it is freed.
    static EAGLView* sharedEGLView();

    ~EAGLView() override;

    // The surface in pixels: the bounds times the content scale factor, truncated.
    int getWidth() const;
    int getHeight() const;

    static GLenum convertPixelFormat(const char* pixelFormat);

    // Sizes the frame buffers from the bounds and draws a frame at once, so that no
    // empty frame shows after a resize.
    void layoutSubviews();
    void swapBuffers();
    bool makeContextCurrent();
    // The last presented frame as RGBA8, top row first.
    std::vector<unsigned char> readFramePixels() const;
    // Writes the last presented frame, opaque and atomically: a JPEG when the name ends in
    // ".jpg" or ".jpeg" (in any case), otherwise a PNG. False when nothing could be written.
    bool saveFrameToFile(const char* path) const;
    static bool isJPEGFileName(const std::string& path);

    CCPoint convertPointFromViewToSurface(const CCPoint& point) const;
    CCRect convertRectFromViewToSurface(const CCRect& rect) const;

    // The view hierarchy: in the window the view is retained and watches the keyboard
    // (the split-keyboard notifications on a tablet, the four show and hide ones on a phone).
    void moveToWindow();
    void removeFromSuperview();
    bool isInWindow() const { return m_inWindow; }
    void addSubview(UISubview* view);
    void removeSubview(UISubview* view);
    // A tap while the keyboard is shown: the edit box's text field gives up the keyboard.
    void handleTouchesAfterKeyboardShow();

    // Touch events from the platform.
    void touchesBegan(const std::vector<UITouch>& touches);
    void touchesMoved(const std::vector<UITouch>& touches);
    void touchesEnded(const std::vector<UITouch>& touches);
    void touchesCancelled(const std::vector<UITouch>& touches);

    // Responder: the view takes the keyboard only when no edit box's text field has it.
    bool canBecomeFirstResponder();
    bool becomeFirstResponder();
    bool resignFirstResponder();
    bool isFirstResponder() const { return m_firstResponder; }

    // Key input from the platform.
    bool hasText() const { return false; }
    void insertText(const std::string& text);
    void deleteBackward();
    // Uncommitted input-method text: held back until it is committed.
    void setMarkedText(const std::optional<std::string>& text);
    void unmarkText();
    const std::optional<std::string>& markedText() const { return m_markedText; }
    // The platform keyboard typing into this view: delivered only while it is first
    // responder.
    void typeText(const std::string& text);
    void typeBackspace();

    // Keyboard notifications from the platform; ignored unless the view watches them.
    void postNotification(const UIKeyboardNotification& notification);
    void onUIKeyboardNotification(const UIKeyboardNotification& notification);
    void onUIKeyboardNotificationForSplitKeyboard(const UIKeyboardNotification& notification);

    // Lifts the view by `distance` design points above its home position, animated.
    void doAnimationWhenKeyboardMoveWithDuration(float duration, float distance);
    // Replays the stored keyboard-will-show for a newly tapped edit box.
    void doAnimationWhenAnotherEditBeClicked();

    void setTextInputReceiver(TextInputReceiver* receiver) { m_textInput = receiver; }
    TextInputReceiver* textInputReceiver() const { return m_textInput; }

    const CCRect& frame() const { return m_frame; }
    CCRect bounds() const { return CCRect(0.0f, 0.0f, m_frame.size.width, m_frame.size.height); }
    float contentScaleFactor() const { return m_contentScaleFactor; }
    // The duration of the last view animation.
    float lastAnimationDuration() const { return m_lastAnimationDuration; }
    const CCSize& surfaceSize() const { return m_size; }
    const std::string& pixelFormat() const { return m_pixelformat; }
    GLenum depthFormat() const { return m_depthFormat; }
    CCES2Renderer* renderer() const { return m_renderer.get(); }
    bool multiSampling() const { return m_multiSampling; }
    void setMultiSampling(bool multiSampling) { m_multiSampling = multiSampling; }
    bool isKeyboardShown() const { return m_isKeyboardShown; }
    bool isKeyboardOpening() const { return m_isKeyboardOpening; }
    void setIsKeyboardOpening(bool opening) { m_isKeyboardOpening = opening; }
    bool isKeyboardWillShowCalled() const { return m_isKeyboardWillShowCalled; }
    void setIsKeyboardWillShowCalled(bool called) { m_isKeyboardWillShowCalled = called; }
    const std::optional<UIKeyboardNotification>& keyboardShowNotification() const { return m_keyboardShowNotification; }
    void setKeyboardShowNotification(const std::optional<UIKeyboardNotification>& n) { m_keyboardShowNotification = n; }
    const CCRect& caretRect() const { return m_caretRect; }

private:
    EAGLView() = default;
    bool setupSurface();
    KeyboardNotificationInfo keyboardInfoInDesignPoints(const UIKeyboardNotification& notification) const;
    void keyboardDidShow(const KeyboardNotificationInfo& info);
    void keyboardDidHide(const KeyboardNotificationInfo& info);
    // Surface-pixel arrays of at most ten fingers for the GL view.
    template <typename Forward>
    void forwardTouches(const std::vector<UITouch>& touches, Forward forward);

    std::unique_ptr<CCES2Renderer> m_renderer;
    std::string m_pixelformat;
    GLenum m_depthFormat = 0;
    bool m_preserveBackbuffer = false;
    CCSize m_size;
    bool m_multiSampling = false;
    unsigned m_requestedSamples = 0;
    bool m_useTextField = true;
    std::optional<std::string> m_markedText;
    CCRect m_caretRect;
    CCRect m_homeRect;
    std::optional<UIKeyboardNotification> m_keyboardShowNotification;
    bool m_isKeyboardShown = false;
    bool m_isKeyboardOpening = false;
    bool m_isKeyboardWillShowCalled = false;

    CCRect m_frame;
    float m_contentScaleFactor = 1.0f;
    float m_lastAnimationDuration = 0.0f;
    bool m_firstResponder = false;
    bool m_inWindow = false;
    bool m_watchesSplitKeyboard = false;
    std::vector<UISubview*> m_subviews;   // not owned
    TextInputReceiver* m_textInput = nullptr;  // not owned
};

} // namespace engine

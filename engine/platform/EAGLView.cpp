#include "engine/platform/EAGLView.h"

#include "engine/CCDirector.h"
#include "engine/platform/CCApplication.h"
#include "engine/platform/CCCommon.h"
#include "engine/platform/CCEGLView.h"
#include "engine/platform/ImageEncoder.h"
#include "engine/platform/PlatformSettings.h"

#include <GLES2/gl2ext.h>

#include <algorithm>
#include <cstring>
#include <strings.h>
#include <utility>

namespace engine {

const char* const kEAGLColorFormatRGB565 = "EAGLColorFormat565";
const char* const kEAGLColorFormatRGBA8 = "EAGLColorFormatRGBA8";

const char* const UIKeyboardWillShowNotification = "UIKeyboardWillShowNotification";
const char* const UIKeyboardDidShowNotification = "UIKeyboardDidShowNotification";
const char* const UIKeyboardWillHideNotification = "UIKeyboardWillHideNotification";
const char* const UIKeyboardDidHideNotification = "UIKeyboardDidHideNotification";
const char* const UIKeyboardWillChangeFrameNotification = "UIKeyboardWillChangeFrameNotification";
const char* const UIKeyboardDidChangeFrameNotification = "UIKeyboardDidChangeFrameNotification";

namespace {

EAGLView* s_sharedView = nullptr;

constexpr int kMaxTouchesPerEvent = 10;

enum Orientation {
    kPortrait = 1,
    kPortraitUpsideDown = 2,
    kLandscapeRight = 3,
    kLandscapeLeft = 4,
};

// From the system version on which the keyboard reports its frames in the interface's
// own orientation, the portrait rule fits every orientation.
int effectiveOrientation()
{
    return PlatformSettings::systemVersion() >= 8.0f ? kPortrait : PlatformSettings::statusBarOrientation();
}

CCRect scaled(const CCRect& r, float sx, float sy)
{
    return CCRect(r.origin.x * sx, r.origin.y * sy, r.size.width * sx, r.size.height * sy);
}

} // namespace

EAGLView* EAGLView::viewWithFrame(const CCRect& frame)
{
    return viewWithFrame(frame, kEAGLColorFormatRGB565, 0, false, false, 0);
}

EAGLView* EAGLView::viewWithFrame(const CCRect& frame, const char* pixelFormat)
{
    return viewWithFrame(frame, pixelFormat, 0, false, false, 0);
}

EAGLView* EAGLView::viewWithFrame(const CCRect& frame, const char* pixelFormat, GLenum depthFormat)
{
    return viewWithFrame(frame, pixelFormat, depthFormat, false, false, 0);
}

EAGLView* EAGLView::viewWithFrame(const CCRect& frame, const char* pixelFormat, GLenum depthFormat,
                                  bool preserveBackbuffer, bool multiSampling, unsigned numberOfSamples)
{
    EAGLView* view = new EAGLView();
    if (!view->initWithFrame(frame, pixelFormat, depthFormat, preserveBackbuffer, multiSampling, numberOfSamples)) {
        view->release();
        return nullptr;
    }
    view->autorelease();
    return view;
}

bool EAGLView::initWithFrame(const CCRect& frame, const char* pixelFormat, GLenum depthFormat,
                             bool preserveBackbuffer, bool multiSampling, unsigned numberOfSamples)
{
    m_frame = frame;
    m_useTextField = true;
    m_pixelformat = pixelFormat ? pixelFormat : kEAGLColorFormatRGB565;
    m_depthFormat = depthFormat;
    m_preserveBackbuffer = preserveBackbuffer;
    m_multiSampling = multiSampling;
    m_requestedSamples = numberOfSamples;
    m_markedText.reset();
    if (!setupSurface())
        return false;

    s_sharedView = this;
    m_homeRect = m_frame;
    m_keyboardShowNotification.reset();
    m_contentScaleFactor = PlatformSettings::screenScale();
    return true;
}

EAGLView* EAGLView::sharedEGLView() { return s_sharedView; }

EAGLView::~EAGLView()
{
    // Views laid over this one lose their superview with it.
    const std::vector<UISubview*> subviews = std::move(m_subviews);
    for (UISubview* view : subviews)
        view->didMoveToSuperview(nullptr);
    m_renderer.reset();
    m_keyboardShowNotification.reset();
    if (s_sharedView == this)
        s_sharedView = nullptr;
}

bool EAGLView::setupSurface()
{
    m_renderer = CCES2Renderer::create(m_depthFormat, convertPixelFormat(m_pixelformat.c_str()), m_multiSampling,
                                       m_requestedSamples);
    if (!m_renderer) {
        // Reported, not fatal here: the launch decides what becomes of a missing surface.
        logMessage("Assertion failed: (OpenGL ES 2.O is required.), function -[EAGLView setupSurfaceWithSharegroup:], "
                   "file engine/platform/EAGLView, line 253.");
        return false;
    }
    m_multiSampling = m_renderer->multiSampling();
    checkGLError("-[EAGLView setupSurfaceWithSharegroup:]", 262);
    return true;
}

GLenum EAGLView::convertPixelFormat(const char* pixelFormat)
{
    if (pixelFormat && std::strcmp(pixelFormat, kEAGLColorFormatRGB565) == 0)
        return GL_RGB565;
    return GL_RGBA8_OES;
}

int EAGLView::getWidth() const { return static_cast<int>(m_frame.size.width * m_contentScaleFactor); }
int EAGLView::getHeight() const { return static_cast<int>(m_frame.size.height * m_contentScaleFactor); }

bool EAGLView::makeContextCurrent() { return m_renderer && m_renderer->makeCurrent(); }

void EAGLView::layoutSubviews()
{
    makeContextCurrent();
    m_renderer->resizeFromLayer(EAGLLayer{bounds().size, m_contentScaleFactor});
    m_size = m_renderer->backingSize();
    // Shows the new size at once instead of an empty frame.
    CCDirector::sharedDirector()->drawScene();
}

void EAGLView::swapBuffers()
{
    m_renderer->present();
}

std::vector<unsigned char> EAGLView::readFramePixels() const
{
    return m_renderer->readPixels();
}

bool EAGLView::isJPEGFileName(const std::string& path)
{
    auto endsWith = [&](const char* suffix) {
        const size_t n = std::strlen(suffix);
        return path.size() >= n && strncasecmp(path.c_str() + path.size() - n, suffix, n) == 0;
    };
    return endsWith(".jpg") || endsWith(".jpeg");
}

bool EAGLView::saveFrameToFile(const char* path) const
{
    std::vector<unsigned char> pixels = readFramePixels();
    if (pixels.empty() || !path)
        return false;
    ImageToWrite image;
    image.pixels = pixels.data();
    image.width = static_cast<uint32_t>(m_size.width);
    image.height = static_cast<uint32_t>(m_size.height);
    image.channels = 4;
    if (isJPEGFileName(path))
        return writeJPEGFile(path, image, 100);
    return writePNGFile(path, image, false);
}

CCPoint EAGLView::convertPointFromViewToSurface(const CCPoint& point) const
{
    const CCRect b = bounds();
    return CCPoint(m_size.width * (point.x - b.origin.x) / b.size.width,
                   m_size.height * (point.y - b.origin.y) / b.size.height);
}

CCRect EAGLView::convertRectFromViewToSurface(const CCRect& rect) const
{
    const CCRect b = bounds();
    return CCRect(m_size.width * (rect.origin.x - b.origin.x) / b.size.width,
                  m_size.height * (rect.origin.y - b.origin.y) / b.size.height,
                  m_size.width * rect.size.width / b.size.width, m_size.height * rect.size.height / b.size.height);
}

// ---------------------------------------------------------------------------------------
// View hierarchy

void EAGLView::moveToWindow()
{
    if (m_inWindow)
        return;
    retain();
    m_inWindow = true;
    // A tablet's keyboard can float or split, so it is followed through its frame changes.
    m_watchesSplitKeyboard = CCApplication::currentApplication()
                                 ? CCApplication::currentApplication()->getTargetPlatform() == kTargetIpad
                                 : PlatformSettings::deviceAnswersIdiom() &&
                                       PlatformSettings::deviceIdiom() == PlatformSettings::kIdiomPad;
    layoutSubviews();
}

void EAGLView::removeFromSuperview()
{
    if (!m_inWindow)
        return;
    m_inWindow = false;
    release();
}

void EAGLView::addSubview(UISubview* view)
{
    if (view && std::find(m_subviews.begin(), m_subviews.end(), view) == m_subviews.end()) {
        m_subviews.push_back(view);
        view->didMoveToSuperview(this);
    }
}

void EAGLView::removeSubview(UISubview* view)
{
    const auto it = std::find(m_subviews.begin(), m_subviews.end(), view);
    if (it == m_subviews.end())
        return;
    m_subviews.erase(it);
    view->didMoveToSuperview(nullptr);
}

void EAGLView::handleTouchesAfterKeyboardShow()
{
    for (UISubview* view : m_subviews) {
        if (std::strcmp(view->className(), "CustomUITextField") == 0 && view->isFirstResponder()) {
            view->resignFirstResponder();
            return;
        }
    }
}

// ---------------------------------------------------------------------------------------
// Touches

template <typename Forward>
void EAGLView::forwardTouches(const std::vector<UITouch>& touches, Forward forward)
{
    EAGLView* shared = sharedEGLView();
    const float scale = shared ? shared->m_contentScaleFactor : m_contentScaleFactor;
    // The platform hands over at most ten fingers at a time; more go in further calls.
    for (size_t first = 0; first < touches.size(); first += kMaxTouchesPerEvent) {
        int ids[kMaxTouchesPerEvent] = {};
        float xs[kMaxTouchesPerEvent] = {};
        float ys[kMaxTouchesPerEvent] = {};
        float forces[kMaxTouchesPerEvent] = {};
        int n = 0;
        for (size_t i = first; i < touches.size() && n < kMaxTouchesPerEvent; ++i, ++n) {
            const UITouch& t = touches[i];
            ids[n] = static_cast<int>(t.identity);
            xs[n] = t.location.x * scale;
            ys[n] = t.location.y * scale;
            forces[n] = t.hasForce ? t.force : 0.0f;
        }
        forward(CCEGLView::sharedEGLView(), n, ids, xs, ys, forces);
    }
}

void EAGLView::touchesBegan(const std::vector<UITouch>& touches)
{
    if (m_isKeyboardOpening)
        return;
    if (m_isKeyboardShown) {
        handleTouchesAfterKeyboardShow();
        return;
    }
    forwardTouches(touches, [](CCEGLView* v, int n, int* ids, float* xs, float* ys, float* forces) {
        v->handleTouchesBegin(n, ids, xs, ys, forces);
    });
}

void EAGLView::touchesMoved(const std::vector<UITouch>& touches)
{
    if (m_isKeyboardShown || m_isKeyboardOpening)
        return;
    forwardTouches(touches, [](CCEGLView* v, int n, int* ids, float* xs, float* ys, float* forces) {
        v->handleTouchesMove(n, ids, xs, ys, forces);
    });
}

void EAGLView::touchesEnded(const std::vector<UITouch>& touches)
{
    if (m_isKeyboardShown || m_isKeyboardOpening)
        return;
    forwardTouches(touches, [](CCEGLView* v, int n, int* ids, float* xs, float* ys, float*) {
        v->handleTouchesEnd(n, ids, xs, ys);
    });
}

void EAGLView::touchesCancelled(const std::vector<UITouch>& touches)
{
    if (m_isKeyboardShown || m_isKeyboardOpening)
        return;
    forwardTouches(touches, [](CCEGLView* v, int n, int* ids, float* xs, float* ys, float*) {
        v->handleTouchesCancel(n, ids, xs, ys);
    });
}

// ---------------------------------------------------------------------------------------
// Responder and key input

bool EAGLView::canBecomeFirstResponder()
{
    m_markedText.reset();
    return !m_useTextField;
}

bool EAGLView::becomeFirstResponder()
{
    m_useTextField = false;
    m_firstResponder = canBecomeFirstResponder();
    return m_firstResponder;
}

bool EAGLView::resignFirstResponder()
{
    m_useTextField = true;
    m_firstResponder = false;
    return true;
}

void EAGLView::insertText(const std::string& text)
{
    m_markedText.reset();
    if (m_textInput)
        m_textInput->dispatchInsertText(text.c_str(), static_cast<int>(text.size()));
}

void EAGLView::deleteBackward()
{
    m_markedText.reset();
    if (m_textInput)
        m_textInput->dispatchDeleteBackward();
}

void EAGLView::setMarkedText(const std::optional<std::string>& text)
{
    m_markedText = text;
}

void EAGLView::unmarkText()
{
    if (!m_markedText)
        return;
    const std::string committed = std::move(*m_markedText);
    m_markedText.reset();
    if (m_textInput)
        m_textInput->dispatchInsertText(committed.c_str(), static_cast<int>(committed.size()));
}

void EAGLView::typeText(const std::string& text)
{
    if (m_firstResponder)
        insertText(text);
}

void EAGLView::typeBackspace()
{
    if (m_firstResponder)
        deleteBackward();
}

// ---------------------------------------------------------------------------------------
// Keyboard

void EAGLView::postNotification(const UIKeyboardNotification& notification)
{
    if (!m_inWindow)
        return;
    const std::string& name = notification.name;
    if (m_watchesSplitKeyboard) {
        if (name == UIKeyboardWillChangeFrameNotification || name == UIKeyboardDidChangeFrameNotification)
            onUIKeyboardNotificationForSplitKeyboard(notification);
    } else if (name == UIKeyboardWillShowNotification || name == UIKeyboardDidShowNotification ||
               name == UIKeyboardWillHideNotification || name == UIKeyboardDidHideNotification) {
        onUIKeyboardNotification(notification);
    }
}

void EAGLView::onUIKeyboardNotificationForSplitKeyboard(const UIKeyboardNotification& notification)
{
    onUIKeyboardNotification(notification);
}

KeyboardNotificationInfo EAGLView::keyboardInfoInDesignPoints(const UIKeyboardNotification& notification) const
{
    CCRect begin = notification.frameBegin;
    CCRect end = notification.frameEnd;
    CCSize viewSize = m_frame.size;

    // Into a bottom-left origin.
    switch (effectiveOrientation()) {
    case kPortrait:
        begin.origin.y = viewSize.height - begin.origin.y - begin.size.height;
        end.origin.y = viewSize.height - end.origin.y - end.size.height;
        break;
    case kPortraitUpsideDown:
        begin.origin.x = viewSize.width - (begin.origin.x + begin.size.width);
        end.origin.x = viewSize.width - (end.origin.x + end.size.width);
        break;
    case kLandscapeRight:
        std::swap(begin.size.width, begin.size.height);
        std::swap(end.size.width, end.size.height);
        std::swap(viewSize.width, viewSize.height);
        std::swap(begin.origin.x, begin.origin.y);
        std::swap(end.origin.x, end.origin.y);
        break;
    case kLandscapeLeft: {
        std::swap(begin.size.width, begin.size.height);
        std::swap(end.size.width, end.size.height);
        std::swap(viewSize.width, viewSize.height);
        const CCPoint b = begin.origin;
        begin.origin = CCPoint(b.y, viewSize.height - b.x - begin.size.height);
        const CCPoint e = end.origin;
        end.origin = CCPoint(e.y, viewSize.height - e.x - end.size.height);
        break;
    }
    default:
        break;
    }

    // Into surface pixels.
    begin = scaled(begin, m_contentScaleFactor, m_contentScaleFactor);
    end = scaled(end, m_contentScaleFactor, m_contentScaleFactor);

    // Where the design area reaches below the surface, the keyboard covers that much more.
    CCEGLView* glView = CCEGLView::sharedEGLView();
    const float offset = glView->getViewPortRect().origin.y;
    if (offset < 0.0f) {
        begin.origin.y += offset;
        begin.size.height -= offset;
        end.size.height -= offset;
    }

    // Into design points.
    KeyboardNotificationInfo info;
    info.begin = scaled(begin, 1.0f / glView->getScaleX(), 1.0f / glView->getScaleY());
    info.end = scaled(end, 1.0f / glView->getScaleX(), 1.0f / glView->getScaleY());
    info.duration = notification.animationDuration;
    return info;
}

void EAGLView::keyboardDidShow(const KeyboardNotificationInfo& info)
{
    if (m_textInput)
        m_textInput->dispatchKeyboardDidShow(info);
    const float viewHeight = m_frame.size.height;
    m_caretRect = CCRect(info.end.origin.x,
                         viewHeight - (info.end.origin.y + info.end.size.height + PlatformSettings::smallSystemFontSize()),
                         info.end.size.width, 0.0f);
    m_isKeyboardShown = true;
    m_isKeyboardOpening = false;
}

void EAGLView::keyboardDidHide(const KeyboardNotificationInfo& info)
{
    m_caretRect = CCRect();
    if (m_textInput)
        m_textInput->dispatchKeyboardDidHide(info);
    m_isKeyboardShown = false;
}

void EAGLView::onUIKeyboardNotification(const UIKeyboardNotification& notification)
{
    const KeyboardNotificationInfo info = keyboardInfoInDesignPoints(notification);
    const std::string& name = notification.name;
    const CCSize screen = PlatformSettings::screenSize();
    const bool onScreen = notification.frameEnd.intersectsRect(CCRect(0.0f, 0.0f, screen.width, screen.height));

    if (name == UIKeyboardWillShowNotification) {
        m_keyboardShowNotification = notification;
        if (m_textInput)
            m_textInput->dispatchKeyboardWillShow(info);
    } else if (name == UIKeyboardDidShowNotification) {
        keyboardDidShow(info);
    } else if (name == UIKeyboardWillHideNotification) {
        if (m_textInput)
            m_textInput->dispatchKeyboardWillHide(info);
    } else if (name == UIKeyboardDidHideNotification) {
        keyboardDidHide(info);
    } else if (name == UIKeyboardWillChangeFrameNotification) {
        if (onScreen) {
            if (m_isKeyboardShown)
                return;
            m_keyboardShowNotification = notification;
            if (m_textInput)
                m_textInput->dispatchKeyboardWillShow(info);
            m_isKeyboardWillShowCalled = true;
        } else if (m_textInput) {
            m_textInput->dispatchKeyboardWillHide(info);
        }
    } else if (name == UIKeyboardDidChangeFrameNotification) {
        if (onScreen) {
            if (m_isKeyboardWillShowCalled && !m_isKeyboardShown)
                keyboardDidShow(info);
        } else {
            keyboardDidHide(info);
            m_isKeyboardWillShowCalled = false;
        }
    }
}

void EAGLView::doAnimationWhenKeyboardMoveWithDuration(float duration, float distance)
{
    m_lastAnimationDuration = duration;
    float d = std::max(distance, 0.0f) * CCEGLView::sharedEGLView()->getScaleY();
    if (m_contentScaleFactor != 0.0f)
        d /= m_contentScaleFactor;

    CCRect frame = m_homeRect;
    switch (effectiveOrientation()) {
    case kPortrait:
        frame.origin.y = m_homeRect.origin.y - d;
        break;
    case kPortraitUpsideDown:
        frame.origin.y = m_homeRect.origin.y + d;
        break;
    case kLandscapeRight:
        frame.origin.x = m_homeRect.origin.x + d;
        break;
    case kLandscapeLeft:
        frame.origin.x = m_homeRect.origin.x - d;
        break;
    default:
        return;
    }
    m_frame = frame;
}

void EAGLView::doAnimationWhenAnotherEditBeClicked()
{
    if (m_keyboardShowNotification) {
        const UIKeyboardNotification replay = *m_keyboardShowNotification;
        postNotification(replay);
    }
}

} // namespace engine

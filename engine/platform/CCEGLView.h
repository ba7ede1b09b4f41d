#pragma once
// The GL view of this platform: one object that takes its frame size from the surface
// view and hands buffer swapping, the keyboard and shutdown to it.

#include "engine/platform/CCEGLViewProtocol.h"

namespace engine {

class CCEGLView : public CCEGLViewProtocol {
public:
    // The single view, made on first use; the surface view must exist by then, since the
    // frame size is read from it.
    static CCEGLView* sharedEGLView();

    ~CCEGLView() override;

    // Stops the display link and takes the surface view out of the window.
    void end() override;
    bool isOpenGLReady() override;
    void swapBuffers() override;
    void setIMEKeyboardState(bool open) override;
    // Only before a resolution policy is set; the surface view lays itself out again.
    virtual bool setContentScaleFactor(float contentScaleFactor);

private:
    CCEGLView();
};

} // namespace engine

#pragma once
// The platform-independent half of the GL view: the surface (frame) size in pixels, the
// design resolution in points and the policy that maps one onto the other, the viewport
// and scissor in design points, and the turning of platform touches into engine touches.

#include "engine/CCGeometry.h"

namespace engine {

class EGLTouchDelegate;
class CCSet;
class CCTouch;

enum ResolutionPolicy {
    // The design area is stretched over the whole frame.
    kResolutionExactFit = 0,
    // The frame is covered at one scale; some of the design area falls outside.
    kResolutionNoBorder = 1,
    // The whole design area shows at one scale, with borders.
    kResolutionShowAll = 2,
    // The design height fills the frame; the design width follows the frame's shape.
    kResolutionFixedHeight = 3,
    // The design width fills the frame; the design height follows the frame's shape.
    kResolutionFixedWidth = 4,
    kResolutionUnKnown = 5,
};

class CCEGLViewProtocol {
public:
    // Most fingers tracked at once; further ones are ignored until one lifts.
    static constexpr int kMaxTouches = 5;

    CCEGLViewProtocol();
    virtual ~CCEGLViewProtocol();

    virtual void end() = 0;
    virtual bool isOpenGLReady() = 0;
    virtual void swapBuffers() = 0;
    virtual void setIMEKeyboardState(bool open) = 0;

    virtual const CCSize& getFrameSize() const;
    // Sets the frame and the design resolution to the same size.
    virtual void setFrameSize(float width, float height);
    virtual CCSize getVisibleSize() const;
    virtual CCPoint getVisibleOrigin() const;
    // A width or height of 0 changes nothing.
    virtual void setDesignResolutionSize(float width, float height, ResolutionPolicy policy);
    virtual const CCSize& getDesignResolutionSize() const;
    virtual void setTouchDelegate(EGLTouchDelegate* delegate);
    virtual void setViewPortInPoints(float x, float y, float w, float h);
    virtual void setScissorInPoints(float x, float y, float w, float h);
    virtual bool isScissorEnabled();
    virtual CCRect getScissorRect();
    virtual void setViewName(const char* viewName);
    // Platform touches, in surface pixels with the origin at the top left.
    virtual void handleTouchesBegin(int num, int ids[], float xs[], float ys[], float forces[]);
    virtual void handleTouchesMove(int num, int ids[], float xs[], float ys[], float forces[]);
    virtual void handleTouchesEnd(int num, int ids[], float xs[], float ys[]);
    virtual void handleTouchesCancel(int num, int ids[], float xs[], float ys[]);

    const CCRect& getViewPortRect() const { return m_obViewPortRect; }
    float getScaleX() const { return m_fScaleX; }
    float getScaleY() const { return m_fScaleY; }
    ResolutionPolicy getResolutionPolicy() const { return m_eResolutionPolicy; }
    const char* getViewName() const { return m_szViewName; }
    EGLTouchDelegate* getTouchDelegate() const { return m_pDelegate; }

    // The touch table is shared by the whole program; this ends every tracked touch's
    // record without telling anyone (for a program that starts over, and for tests).
    static void resetTouches();

protected:
    void getSetOfTouchesEndOrCancel(CCSet& set, int num, int ids[], float xs[], float ys[]);
    CCPoint toDesignPoints(float x, float y) const;

    EGLTouchDelegate* m_pDelegate = nullptr;  // not owned
    CCSize m_obScreenSize;
    CCSize m_obDesignResolutionSize;
    CCRect m_obViewPortRect;
    char m_szViewName[51] = {};
    float m_fScaleX = 1.0f;
    float m_fScaleY = 1.0f;
    ResolutionPolicy m_eResolutionPolicy = kResolutionUnKnown;
};

} // namespace engine

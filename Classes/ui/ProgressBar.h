#pragma once
// A gauge that stretches a bar image horizontally in proportion to a percentage, optionally
// over a frame image, and can shake for a few frames. The images live on the screen's layers;
// the bar only points at them. Positions are layout coordinates (origin top left, y down).

#include "engine/CCGeometry.h"
#include "engine/CCNode.h"

class ProgressBar : public engine::CCNode {
public:
    static ProgressBar* create();

    // Negative values show an empty bar; above 100 the bar grows past its full length.
    virtual void setProgress(float percent);
    virtual void setBarVisible(bool visible);
    virtual void grayOut();
    virtual void restoreColor();
    // Stores (x, y) as both the frame's and the bar's top-left corner.
    void setPosition(float x, float y) override;
    using engine::CCNode::setPosition;
    // One shake step.
    void draw() override;

    // Takes the image's content size as the bar's image size.
    void setBarImage(engine::CCNode* image);
    void setFrameImage(engine::CCNode* image);
    // Wanted displayed sizes; 0 on an axis keeps the image's own size there.
    void setBarSize(const engine::CCSize& size) { m_barSize = size; }
    void setFrameSize(const engine::CCSize& size) { m_frameSize = size; }
    void setBarOffset(const engine::CCPoint& offset) { m_barOffset = offset; }
    void setBarPosition(const engine::CCPoint& position) { m_barPosition = position; }
    void setFramePosition(const engine::CCPoint& position) { m_framePosition = position; }
    void setFillFromRight(bool on) { m_fillFromRight = on; }
    // Shakes the bar image by up to the amplitudes (truncated to whole points) for the frames.
    void shake(int frames, float amplitudeX, float amplitudeY);

    engine::CCNode* getBarImage() const { return m_barImage; }
    engine::CCNode* getFrameImage() const { return m_frameImage; }
    bool isShaking() const { return m_shaking; }

protected:
    ProgressBar() = default;
    void shakeStep();

    engine::CCNode* m_barImage = nullptr;
    engine::CCNode* m_frameImage = nullptr;
    engine::CCPoint m_barOffset;
    engine::CCPoint m_framePosition;
    engine::CCPoint m_barPosition;
    engine::CCSize m_frameSize;
    engine::CCSize m_barSize;
    engine::CCSize m_frameImageSize;
    engine::CCSize m_barImageSize;
    bool m_fillFromRight = false;
    int m_shakeX = 0;
    int m_shakeY = 0;
    int m_shakeFrames = 0;
    bool m_shaking = false;
};

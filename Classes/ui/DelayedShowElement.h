#pragma once
// A list element that waits a number of frames before it appears, so that a long list of
// cells comes in one by one instead of all in the frame that built them (showWhenDue steps
// it). It remembers the shared layer and z-order it goes to. Main thread only.

#include "engine/CCNode.h"

class DelayedShowElement : public engine::CCNode {
public:
    // Autoreleased; due at once, layer 0, z-order 0.
    static DelayedShowElement* create();

    int getFrameCountdown() const { return m_frameCountdown; }
    void setFrameCountdown(int frames) { m_frameCountdown = frames; }
    int getLayerIndex() const { return m_layerIndex; }
    int getLayerZOrder() const { return m_layerZOrder; }
    void setLayer(int layerIndex, int zOrder)
    {
        m_layerIndex = layerIndex;
        m_layerZOrder = zOrder;
    }
    bool isShown() const { return m_shown; }
    void setShown(bool shown) { m_shown = shown; }

    // Makes the element's pictures visible or hidden; the plain element shows itself.
    virtual void show(bool visible);

protected:
    DelayedShowElement() = default;

private:
    int m_frameCountdown = 0;
    int m_layerIndex = 0;
    int m_layerZOrder = 0;
    bool m_shown = false;
};

#pragma once
// One-line shortcuts that name the common case of a shared operation with one argument fixed.

#include "Classes/data/RewardFunctions.h"

#include <string>

// The layer enters from the right edge over 0.3 s, then waits `delayAfter` seconds.
void slideInLayerWithDelay(int layerIndex, float delayAfter);

// "item_frame_" + the frame number the object reports + ".png".
template <class Frame>
std::string getItemFrameFileName(const Frame& frame)
{
    return getItemFrameName(frame.getFrameNumber(), true);
}

// Forgets every saved temporary operation switch value; before the first use of their
// accessor there is nothing to clear and nothing is made.
void clearTempOperationSwitches();

#pragma once
// The client's screenshot tour: after the launch has drawn the start-up scene, it walks the
// screens that can be reached today and writes one PNG of each into a folder. The screens past
// start-up read sheets, window images and layout tables; the tour writes a small set of its own
// (solid colours, one archive under the data root) so that it needs no outside resources.

#include <string>
#include <vector>

// Runs the engine for `frames` frames at the display's pace (fewer when the engine stops).
void runClientFrames(int frames);

// The file names the tour writes, in order, without folder.
const std::vector<std::string>& clientShotNames();

// Runs the tour on the launched engine; answers the names that could not be written (empty
// when every shot is in `folder`). Main thread, after the launch, before the shutdown.
std::vector<std::string> writeClientShots(const std::string& folder);

#pragma once
// The client's screenshot tour: after the launch has drawn the start-up scene, it walks the
// screens that can be reached today and writes one PNG of each into a folder. The screens past
// start-up read sheets, window images and layout tables; the tour writes a small set of its own
// (solid colours, one archive under the data root) so that it needs no outside resources.

#include <functional>
#include <string>
#include <vector>

// From here on SIGINT and SIGTERM only ask the client to stop: the frames end at the next
// turn, nothing more is written, and the caller cleans up before ending with the signal.
void watchClientInterrupts();
// The signal that asked the client to stop, or 0.
int clientInterruptSignal();
// Ends the process with the signal that interrupted it, as its default action would.
[[noreturn]] void endWithClientInterrupt();

// Runs the engine for `frames` frames at the display's pace (fewer when the engine stops or
// the client is interrupted).
void runClientFrames(int frames);
// The same, also ending when `goOn` (asked once before each frame) answers false.
void runClientFramesWhile(int frames, const std::function<bool()>& goOn);

// The file names the tour writes, in order, without folder.
const std::vector<std::string>& clientShotNames();

// Runs the tour on the launched engine; answers the names that could not be written (empty
// when every shot is in `folder`; every name when the tour's resources could not be written).
// An interrupted tour writes no further shots. Its own files under the data root are gone
// when it returns. Main thread, after the launch, before the shutdown.
std::vector<std::string> writeClientShots(const std::string& folder);

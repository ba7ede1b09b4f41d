#pragma once
// How the client program runs its frames before a shot: at the display's pace, until a count
// or a condition ends them, and with interrupts that stop the run cleanly.

#include <functional>

// From here on SIGINT and SIGTERM only ask the client to stop: the frames end at the next
// turn, nothing more is written, and the caller cleans up before ending with the signal.
void watchClientInterrupts();
// The signal that asked the client to stop, or 0.
int clientInterruptSignal();
// Ends the process with the signal that interrupted it, as its default action would.
[[noreturn]] void endWithClientInterrupt();

// Runs the engine for at most `frames` frames at the display's pace, ending sooner when the
// engine stops, the client is interrupted or `goOn` (asked once before each frame) answers false.
void runClientFramesWhile(int frames, const std::function<bool()>& goOn);

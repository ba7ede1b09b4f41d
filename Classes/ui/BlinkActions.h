#pragma once
// The blinking and hide-and-show actions that screens run on their nodes.

namespace engine {
class CCAction;
class CCArray;
class CCNode;
} // namespace engine

// Repeats forever: the delay, then a fade-in and a fade-out for order 1 (a fade-out and a
// fade-in for any other order). Autoreleased.
engine::CCAction* createBlinkAction(int order, float delay, float fadeIn, float fadeOut);
// The blink with delay 1.0 s, fade-in 0.3 s and fade-out 0.6 s.
engine::CCAction* createStandardBlinkAction(int order);
// Stops the node's actions and runs forever: delay, fade-out, fade-in. Unless `noRegister`,
// the node joins both lists (when given and not holding it yet).
void startBlinking(engine::CCNode* node, engine::CCArray* nodeList, engine::CCArray* sceneList, bool noRegister,
                   float fadeIn, float fadeOut, float delay);
// The standard blink (delay 1.0 s, fade-out 0.6 s, fade-in 0.3 s) on every node of the array,
// in order, registered nowhere; answers the node count.
int blinkNodes(engine::CCArray* nodes);
// A node with the screen's switch for blinking it.
struct BlinkFlagHolder {
    engine::CCNode* node = nullptr;
    bool blink = false;
};
// With the flag set, runs the standard blink (fade-out first) on the holder's node.
void blinkIfFlagged(const BlinkFlagHolder& holder);
// Hide, wait 1.5 s, show. Autoreleased.
engine::CCAction* createHideShowAction();
// 1.5 s, then 2^30 times: kind 1 fades out, waits 1 s, fades in, waits 1 s; any other kind
// fades in first. Fades take 0.7 s. Autoreleased.
engine::CCAction* createDelayedBlinkAction(int kind);

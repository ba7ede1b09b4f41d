#pragma once
// The colour and opacity cascade shared by every node that has a colour: how a displayed
// value is made from the real one, where a setter finds the value it modulates with, and
// how a displayed value is handed down to the children.

#include "engine/ccTypes.h"

#include <cstdint>

namespace engine {

class CCArray;
class CCNode;

// (real · parent) / 255, truncated toward zero.
std::uint8_t ccModulateChannel(std::uint8_t real, std::uint8_t parent);
// The same, channel by channel.
ccColor3B ccModulateColor(const ccColor3B& real, const ccColor3B& parent);

// What a cascading setter modulates its node's new value with: the displayed value of the
// parent when the parent has a colour and cascades it, otherwise full opacity or white.
std::uint8_t ccCascadedParentOpacity(CCNode* parent);
ccColor3B ccCascadedParentColor(CCNode* parent);

// Hands a displayed value to the update operation of every child that has a colour, in
// child order, up to the first null entry. Children without a colour are skipped, and so is
// everything below them.
void ccPassOpacityToChildren(CCArray* children, std::uint8_t displayedOpacity);
void ccPassColorToChildren(CCArray* children, const ccColor3B& displayedColor);

} // namespace engine

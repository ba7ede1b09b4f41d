#pragma once
// The campaign plate: a small framed strip (campaign icon, rate, clock and time left) that the
// mission rows, the preparation screens, the gate mission screen and the field map draw beside
// a dungeon or mission that runs a bonus campaign or the energy-reduction event. Main thread.

#include <cstdint>
#include <string>

namespace engine {
class CCNode;
}

// Option bits of a plate.
namespace DungeonCampaignPlateOptions {
// Bits 0-31: the labels' z-order (the frame parts take one less).
constexpr std::uint64_t kRightAligned = 1ull << 32;  // bits 32-39: x is the right edge
constexpr std::uint64_t kFadeIn = 1ull << 40;        // bits 40-47: fade the plate in
constexpr std::uint64_t kShowFrame = 1ull << 48;     // bits 48-55: show the three frame parts

constexpr std::uint64_t make(int zOrder, bool rightAligned, bool fadeIn, bool showFrame)
{
    return static_cast<std::uint32_t>(zOrder) | (rightAligned ? kRightAligned : 0) | (fadeIn ? kFadeIn : 0) |
           (showFrame ? kShowFrame : 0);
}
} // namespace DungeonCampaignPlateOptions

// Draws a plate of the campaign kind (1..5) at design point (x, y): the icons go into `parent`
// (a sprite batch of the quest sheet), the labels and frame parts onto the shared layer
// `layerIndex`. Nothing is drawn for a kind outside 1..5, a negative time left, or a kind-1
// plate whose weekday (0 Sunday .. 6 Saturday; -1 and 7 every day) is not today on the
// device's calendar. Every node is kept in the UI node cache under the group
// "dungeonCamplaign" + keySuffix + ":" + layerIndex; a plate built again under the same suffix
// and layer takes the place of the earlier one.
void addDungeonCampaignPlate(const std::string& keySuffix, int kind, int ratePercent, int remainingSeconds,
                             engine::CCNode* parent, int layerIndex, int x, int y, std::uint64_t options,
                             int weekday);

// The group name of a plate's nodes.
std::string dungeonCampaignPlateGroup(const std::string& keySuffix, int layerIndex);

#include "engine/ccRGBACascade.h"

#include "engine/CCArray.h"
#include "engine/CCNode.h"
#include "engine/CCRGBAProtocol.h"

namespace engine {

namespace {

inline CCRGBAProtocol* rgbaOf(CCNode* node)
{
    return dynamic_cast<CCRGBAProtocol*>(node);
}

// The count is read at every step: a child's update may change the array.
template <class Visit>
void forEachColouredChild(CCArray* children, Visit visit)
{
    if (!children)
        return;
    for (unsigned int i = 0; i < children->count(); ++i) {
        CCNode* child = static_cast<CCNode*>(children->objectAtIndex(i));
        if (!child)
            break;
        if (CCRGBAProtocol* item = rgbaOf(child))
            visit(item);
    }
}

} // namespace

std::uint8_t ccModulateChannel(std::uint8_t real, std::uint8_t parent)
{
    return static_cast<std::uint8_t>(static_cast<int>(real) * static_cast<int>(parent) / 255.0);
}

ccColor3B ccModulateColor(const ccColor3B& real, const ccColor3B& parent)
{
    return ccColor3B{ccModulateChannel(real.r, parent.r), ccModulateChannel(real.g, parent.g),
                     ccModulateChannel(real.b, parent.b)};
}

std::uint8_t ccCascadedParentOpacity(CCNode* parent)
{
    CCRGBAProtocol* rgba = rgbaOf(parent);
    return rgba && rgba->isCascadeOpacityEnabled() ? rgba->getDisplayedOpacity() : 255;
}

ccColor3B ccCascadedParentColor(CCNode* parent)
{
    CCRGBAProtocol* rgba = rgbaOf(parent);
    return rgba && rgba->isCascadeColorEnabled() ? rgba->getDisplayedColor() : ccColor3B{255, 255, 255};
}

void ccPassOpacityToChildren(CCArray* children, std::uint8_t displayedOpacity)
{
    forEachColouredChild(children, [displayedOpacity](CCRGBAProtocol* child) {
        child->updateDisplayedOpacity(displayedOpacity);
    });
}

void ccPassColorToChildren(CCArray* children, const ccColor3B& displayedColor)
{
    forEachColouredChild(children, [&displayedColor](CCRGBAProtocol* child) {
        child->updateDisplayedColor(displayedColor);
    });
}

} // namespace engine

#include "Classes/ui/ResultItemCell.h"

#include "engine/CCNode.h"
#include "engine/actions/CCActionManager.h"

bool ResultItemCell::isIconAnimating() const
{
    for (int i = 0; i < kIconPartCount; ++i) {
        engine::CCNode* part = getIconPart(i);
        if (part && part->getActionManager()->numberOfRunningActionsInTarget(part) > 0)
            return true;
    }
    return false;
}

#include "Classes/mission/MissionResultUnitScene.h"

bool isStateDone(const MissionResultUnitScene* owner)
{
    return owner->getCurrentUnit() == nullptr || owner->getStateHelper().getState() == MissionResultUnitScene::kStateDone;
}

#include "app/RoadPlayer.h"

void addNewPlayerTapRules(RoadPlayer&)
{
}

#include "Classes/ui/ScreenStateHelpers.h"

#include "Classes/app/GameScene.h"
#include "Classes/data/UString.h"
#include "Classes/data/UserLevelMstList.h"
#include "Classes/net/ServerTimeInfo.h"
#include "Classes/net/UserTeamInfo.h"
#include "Classes/util/text/ConvertHelpers.h"

#include <algorithm>
#include <climits>
#include <limits>

std::int64_t getSecondsUntil(std::int64_t storedTime)
{
    return storedTime - getServerTime();
}

int getPanelLayerIndex(const GameScene& scene, int panelKind)
{
    static const int kScreenDataPanelLayers[] = {1, 2, 8};
    const int content = panelKind >= 0 && panelKind < 3 ? kScreenDataPanelLayers[panelKind] : 14;
    return scene.getLayerIndex(content);
}

UString* createUStringFromUtf8(const char* bytes, std::uint32_t length)
{
    return bytes ? UString::create(bytes, length) : nullptr;
}

int getNextLevelExpPercent()
{
    const UserTeamInfo* team = UserTeamInfo::shared();
    const int level = team->getLevel();
    UserLevelMstList* levels = UserLevelMstList::shared();
    // The table answers a negative total for a level above its highest one.
    const long long next = level < INT_MAX ? levels->getTotalExp(level + 1) : -1;
    const long long reached = std::max(levels->getTotalExp(level), 0);
    if (next < 0 || next - team->getExp() < 1 || next <= reached)
        return 100;
    return static_cast<int>(
        calcPercentage(static_cast<float>(next - reached), static_cast<float>(team->getExp() - reached)));
}

std::string nextLevelExpText()
{
    const UserTeamInfo* team = UserTeamInfo::shared();
    const int level = team->getLevel();
    // The table answers a negative total for a level above its highest one.
    const int nextTotal =
        level < std::numeric_limits<int>::max() ? UserLevelMstList::shared()->getTotalExp(level + 1) : -1;
    if (nextTotal < 0) return "-----";
    // In 64 bits: a team record holding a negative experience must not overflow the difference.
    return std::to_string(static_cast<long long>(nextTotal) - team->getExp());
}

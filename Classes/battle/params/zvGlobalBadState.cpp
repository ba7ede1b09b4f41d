#include "Classes/battle/params/zvGlobalBadState.h"

#include "Classes/battle/params/BattleUnitBuff.h"
#include "Classes/data/text/TextManager.h"
#include "Classes/ui/GameSprite.h"
#include "Classes/util/SaturatingMath.h"
#include "Classes/util/text/ConvertHelpers.h"
#include "Classes/util/text/TextSplit.h"

#include "engine/CCArray.h"

namespace {

// The global ailments' icon is a cached sprite frame named by the kind.
engine::CCSprite* makeGlobalIcon(BattleUnitState* state)
{
    const int kind = static_cast<BattleUnitBadState*>(state)->getKind();
    return GameSprite::createWithSpriteFrameName("state_icon_bad_gl_" + std::to_string(kind) + ".png");
}

}  // namespace

engine::CCSprite* zvGlobalBadState::getIcon(bool fresh)
{
    engine::CCSprite* icon = cachedIcon(fresh, &makeGlobalIcon, true);
    if (fresh && icon != nullptr) icon->setAnchorPoint(engine::CCPoint(0.5f, 0.5f));
    return icon;
}

engine::CCSprite* zvGlobalBadState::getListIcon()
{
    return cachedListIcon(&makeGlobalIcon, true);
}

std::string zvGlobalBadState::getDescription()
{
    return TextManager::shared()->getText("ZV_BAD_STATE_DESC_" + std::to_string(getKind()));
}

zvGlobalHexStatus* zvGlobalHexStatus::create()
{
    auto* hex = new zvGlobalHexStatus();
    hex->setKind(25);
    hex->autorelease();
    return hex;
}

BattleUnitBadState* zvGlobalHexStatus::createForKind(int kind)
{
    if (kind == 25) return create();
    BattleUnitBadState* state = BattleUnitBadState::create();
    state->setKind(kind);
    return state;
}

int zvGlobalHexStatus::getTurnEndDamage() const
{
    return satMul(m_damagePerStack, m_stackCount);
}

void zvGlobalHexStatus::setGroupsText(const std::string& text, const char* separator)
{
    m_groups.clear();
    for (const std::string& group : tokenize(text, ";")) {
        std::set<int> kinds;
        for (int kind : tokenizeToInts(group, separator)) kinds.insert(kind);
        m_groups.push_back(kinds);
    }
}

std::string zvGlobalHexStatus::getGroupsText() const
{
    std::string text;
    for (std::size_t i = 0; i < m_groups.size(); ++i) {
        if (i != 0) text += ';';
        bool first = true;
        for (int kind : m_groups[i]) {
            if (!first) text += '#';
            text += std::to_string(kind);
            first = false;
        }
    }
    return text;
}

void zvGlobalHexStatus::appendSaveText(std::string& text) const
{
    appendCommon(text);
    text += std::to_string(m_damagePerStack) + ":" + std::to_string(m_stackCount) + ":" + getGroupsText() + ":";
}

bool zvGlobalHexStatus::restore(const std::vector<std::string>& fields, BattleUnit* owner)
{
    if (fields.size() < 10 || !restoreCommon(fields, owner)) return false;
    m_damagePerStack = StrToInt(fields[8]);
    m_stackCount = StrToInt(fields[9]);
    setGroupsText(fields.size() > 10 ? fields[10] : std::string(), "#");
    return true;
}

int zvGlobalHexStatus::countOtherAilments(engine::CCArray* ailments)
{
    int count = 0;
    if (ailments == nullptr) return 0;
    for (unsigned int i = 0; i < ailments->count(); ++i)
        if (static_cast<BattleUnitBadState*>(ailments->objectAtIndex(i))->getKind() != 25) ++count;
    return count;
}

int zvGlobalHexStatus::countMatchedGroups(engine::CCArray* activeBuffs) const
{
    int count = 0;
    if (activeBuffs == nullptr) return 0;
    for (const std::set<int>& group : m_groups) {
        for (unsigned int i = 0; i < activeBuffs->count(); ++i) {
            if (group.count(static_cast<BattleUnitBuff*>(activeBuffs->objectAtIndex(i))->getKind()) != 0) {
                ++count;
                break;
            }
        }
    }
    return count;
}

#include "Classes/unit/UserBeastInfo.h"

#include "Classes/util/ScreenDataHelpers.h"
#include "Classes/util/text/TextSplit.h"

namespace {

UserBeastInfo::PieceBonusRule& userBeastInfoBonusRule()
{
    static UserBeastInfo::PieceBonusRule rule;
    return rule;
}

}  // namespace

void UserBeastInfo::setPieceBonusRule(PieceBonusRule rule)
{
    userBeastInfoBonusRule() = std::move(rule);
}

UserBeastInfo* UserBeastInfo::create(int beastId, int level)
{
    auto* beast = new UserBeastInfo();
    beast->m_beastId = beastId;
    beast->m_level = level;
    beast->autorelease();
    return beast;
}

UserBeastInfo::~UserBeastInfo()
{
    releaseAndClear(m_status);
    releaseAndClear(m_skill);
}

int UserBeastInfo::getBonusTotal(int kind) const
{
    auto it = m_bonusTotals.find(kind);
    return it == m_bonusTotals.end() ? 0 : it->second;
}

void UserBeastInfo::updateStatus(const std::string& releasedPieces)
{
    releaseAndClear(m_status);
    releaseAndClear(m_skill);
    m_status = BeastStatusMstList::shared()->getStatus(m_beastId, m_level);
    if (m_status != nullptr) {
        m_status->retain();
        m_skill = BeastSkillMstList::shared()->get(m_status->getSkillId());
        if (m_skill != nullptr) m_skill->retain();
    }
    m_bonusTotals.clear();
    std::vector<int> pieceIds;
    if (!releasedPieces.empty()) splitInts(releasedPieces, ",", pieceIds);
    if (userBeastInfoBonusRule()) userBeastInfoBonusRule()(*this, pieceIds, m_bonusTotals);
}

#pragma once
// A summoned beast the player owns, in the least form the status recomputation needs: the
// beast id and level, the status and skill records of that level, and the bonus totals its
// released board pieces give (by bonus kind). How pieces add to the totals is the beast
// board's rule, installed by it; until then released pieces add nothing. Main thread only.

#include "Classes/unit/BeastSkillMstList.h"
#include "Classes/unit/BeastStatusMstList.h"

#include "engine/CCObject.h"

#include <functional>
#include <map>
#include <string>
#include <vector>

class UserBeastInfo : public engine::CCObject {
public:
    // Adds what the released pieces give to `totals` (bonus kind -> amount).
    using PieceBonusRule = std::function<void(const UserBeastInfo& beast, const std::vector<int>& pieceIds,
                                              std::map<int, int>& totals)>;
    static void setPieceBonusRule(PieceBonusRule rule);

    // Autoreleased.
    static UserBeastInfo* create(int beastId, int level);
    ~UserBeastInfo() override;

    virtual int getBeastId() const { return m_beastId; }
    virtual int getLevel() const { return m_level; }
    virtual void setLevel(int level) { m_level = level; }
    virtual BeastStatusMst* getStatusMst() const { return m_status; }
    virtual BeastSkillMst* getSkillMst() const { return m_skill; }
    // The id text of the unit the beast is summoned with in the active deck; empty for none.
    virtual const std::string& getUnitLink() const { return m_unitLink; }
    virtual void setUnitLink(const std::string& unitId) { m_unitLink = unitId; }
    // 0 for a kind no piece gives.
    int getBonusTotal(int kind) const;

    // Clears the status and skill records, looks them up again for the beast's id and level,
    // and recomputes the bonus totals from the released pieces (comma-separated piece ids).
    void updateStatus(const std::string& releasedPieces);

private:
    UserBeastInfo() = default;

    int m_beastId = 0;
    int m_level = 0;
    BeastStatusMst* m_status = nullptr;  // retained
    BeastSkillMst* m_skill = nullptr;    // retained
    std::map<int, int> m_bonusTotals;
    std::string m_unitLink;
};

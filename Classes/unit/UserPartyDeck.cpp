#include "Classes/unit/UserPartyDeck.h"

#include "Classes/data/text/TextManager.h"
#include "Classes/unit/UserBeastInfoList.h"

UserPartyDeck* UserPartyDeck::create(int deckId)
{
    auto* deck = new UserPartyDeck();
    deck->m_deckId = deckId;
    deck->autorelease();
    return deck;
}

std::string UserPartyDeck::getName() const
{
    if (m_name != kDefaultNameKey) return m_name;
    return TextManager::shared()->getText(kDefaultNameKey) + std::to_string(m_deckId + 1);
}

bool UserPartyDeck::addMember(int kind, int slot, const std::string& unitId)
{
    if ((kind != 0 && kind != 1) || slot < 0 || slot >= kSlotCount || unitId.empty()) return false;
    m_members.push_back(Member{kind, slot, unitId});
    return true;
}

std::string UserPartyDeck::getUnitIdAtSlot(int slot) const
{
    for (const Member& member : m_members)
        if (member.slot == slot) return member.unitId;
    return std::string();
}

std::string UserPartyDeck::membersToText() const
{
    std::string text;
    for (const Member& member : m_members) {
        if (!text.empty()) text += ',';
        text += std::to_string(member.kind) + ':' + std::to_string(member.slot) + ':' + member.unitId;
    }
    return text;
}

void UserPartyDeck::updateMembers()
{
    UserBeastInfoList* beasts = UserBeastInfoList::shared();
    for (int slot = 0; slot < kSlotCount; ++slot) {
        if (m_beastSlots[slot] == 0) continue;
        if (UserBeastInfo* beast = beasts->findBeast(m_beastSlots[slot])) beast->setUnitLink(getUnitIdAtSlot(slot));
    }
}

#include "Classes/unit/UserPartyDeckList.h"

#include "Classes/unit/UserBeastInfoList.h"
#include "Classes/unit/UserPartyDeck.h"
#include "Classes/util/RetainedSlot.h"

namespace {

struct UserPartyDeckListSlots {
    UserPartyDeckList* current = nullptr;
    UserPartyDeckList* table[UserPartyDeckList::kDeckTableSize] = {};
};

UserPartyDeckListSlots& userPartyDeckListSlots()
{
    static UserPartyDeckListSlots slots;
    return slots;
}

}  // namespace

UserPartyDeckList* UserPartyDeckList::create()
{
    auto* list = new UserPartyDeckList();
    list->autorelease();
    return list;
}

UserPartyDeckList* UserPartyDeckList::shared()
{
    return userPartyDeckListSlots().current;
}

void UserPartyDeckList::setShared(UserPartyDeckList* list)
{
    replaceRetained(userPartyDeckListSlots().current, list);
}

UserPartyDeckList* UserPartyDeckList::getTableEntry(int index)
{
    if (index < 0 || index >= kDeckTableSize) return nullptr;
    return userPartyDeckListSlots().table[index];
}

void UserPartyDeckList::setTableEntry(int index, UserPartyDeckList* list)
{
    if (index < 0 || index >= kDeckTableSize) return;
    replaceRetained(userPartyDeckListSlots().table[index], list);
}

UserPartyDeck* UserPartyDeckList::getPartyDeck(int deckId) const
{
    for (unsigned int i = 0; i < count(); ++i) {
        auto* deck = dynamic_cast<UserPartyDeck*>(objectAtIndex(i));
        if (deck != nullptr && deck->getDeckId() == deckId) return deck;
    }
    return nullptr;
}

int getCurrentPartyDeckIndex()
{
    UserPartyDeckList* current = UserPartyDeckList::shared();
    for (int i = 0; i < UserPartyDeckList::kDeckTableSize; ++i)
        if (current != nullptr && UserPartyDeckList::getTableEntry(i) == current) return i;
    return 0;
}

void refreshDeckBeastLinks()
{
    UserBeastInfoList::shared()->clearUnitLinks();
    UserPartyDeckList* decks = UserPartyDeckList::shared();
    if (decks == nullptr) return;
    for (unsigned int i = 0; i < decks->count(); ++i)
        if (auto* deck = dynamic_cast<UserPartyDeck*>(decks->objectAtIndex(i))) deck->updateMembers();
}

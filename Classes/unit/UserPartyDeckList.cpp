#include "Classes/unit/UserPartyDeckList.h"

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

void userPartyDeckListReplace(UserPartyDeckList*& slot, UserPartyDeckList* list)
{
    if (list != nullptr) list->retain();
    if (slot != nullptr) slot->release();
    slot = list;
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
    userPartyDeckListReplace(userPartyDeckListSlots().current, list);
}

UserPartyDeckList* UserPartyDeckList::getTableEntry(int index)
{
    if (index < 0 || index >= kDeckTableSize) return nullptr;
    return userPartyDeckListSlots().table[index];
}

void UserPartyDeckList::setTableEntry(int index, UserPartyDeckList* list)
{
    if (index < 0 || index >= kDeckTableSize) return;
    userPartyDeckListReplace(userPartyDeckListSlots().table[index], list);
}

int getCurrentPartyDeckIndex()
{
    UserPartyDeckList* current = UserPartyDeckList::shared();
    for (int i = 0; i < UserPartyDeckList::kDeckTableSize; ++i)
        if (current != nullptr && UserPartyDeckList::getTableEntry(i) == current) return i;
    return 0;
}

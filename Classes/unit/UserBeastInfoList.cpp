#include "Classes/unit/UserBeastInfoList.h"

UserBeastInfoList* UserBeastInfoList::shared()
{
    static UserBeastInfoList* list = [] {
        auto* created = new UserBeastInfoList();
        created->init();
        return created;
    }();
    return list;
}

UserBeastInfo* UserBeastInfoList::findBeast(int beastId) const
{
    for (unsigned int i = 0; i < count(); ++i) {
        UserBeastInfo* beast = objectAtIndex(i);
        if (beast != nullptr && beast->getBeastId() == beastId) return beast;
    }
    return nullptr;
}

void UserBeastInfoList::clearUnitLinks()
{
    for (unsigned int i = 0; i < count(); ++i)
        if (UserBeastInfo* beast = objectAtIndex(i)) beast->setUnitLink(std::string());
}

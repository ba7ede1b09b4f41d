#pragma once
// One possession record of the player (an item, and through subclasses a materia or an
// equipment), in the least form the merge parts need: the id and the count.

#include "engine/CCObject.h"

class UserItemInfo : public engine::CCObject {
public:
    UserItemInfo() = default;
    virtual int getItemId() const { return itemId; }
    virtual void setItemId(int value) { itemId = value; }
    virtual int getCount() const { return count; }
    virtual void setCount(int value) { count = value; }

private:
    int itemId = 0;
    int count = 0;
};

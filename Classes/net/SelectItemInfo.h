#pragma once
// One item picked for selling: the item, how many, and a further value the store screens keep.

#include "engine/CCObject.h"

class SelectItemInfo : public engine::CCObject {
public:
    static SelectItemInfo* create(int itemId, int count, int extra)
    {
        auto* info = new SelectItemInfo();
        info->m_itemId = itemId;
        info->m_count = count;
        info->m_extra = extra;
        info->autorelease();
        return info;
    }

    virtual int getItemId() const { return m_itemId; }
    virtual void setItemId(int value) { m_itemId = value; }
    virtual int getCount() const { return m_count; }
    virtual void setCount(int value) { m_count = value; }
    virtual int getExtra() const { return m_extra; }
    virtual void setExtra(int value) { m_extra = value; }

private:
    SelectItemInfo() = default;

    int m_itemId = 0;
    int m_count = 0;
    int m_extra = 0;
};

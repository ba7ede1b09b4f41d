#include "Classes/ui/RotateMenuList.h"

#include "engine/CCArray.h"

#include <algorithm>

RotateMenuList::RotateMenuList() : m_items(new engine::CCArray())
{
    m_items->init();
}

RotateMenuList::~RotateMenuList()
{
    m_items->release();
}

RotateMenuList* RotateMenuList::create()
{
    RotateMenuList* list = new RotateMenuList();
    list->autorelease();
    return list;
}

void RotateMenuList::layoutItems()
{
    const float count = static_cast<float>(m_items->count());
    m_startOffset = std::max(0.0f, (count * m_areaWidth * 0.25f - m_areaWidth) * 0.5f);
}

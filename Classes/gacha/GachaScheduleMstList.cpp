#include "Classes/gacha/GachaScheduleMstList.h"

#include "Classes/gacha/GachaScheduleMst.h"

#include "engine/CCArray.h"

GachaScheduleMstList* GachaScheduleMstList::shared()
{
    static GachaScheduleMstList* list = new GachaScheduleMstList();
    return list;
}

GachaScheduleMstList::GachaScheduleMstList()
{
    m_schedules = engine::CCArray::create();
    m_schedules->retain();
}

GachaScheduleMstList::~GachaScheduleMstList()
{
    m_schedules->release();
}

void GachaScheduleMstList::addSchedule(GachaScheduleMst* schedule)
{
    if (schedule)
        m_schedules->addObject(schedule);
}

void GachaScheduleMstList::clear()
{
    m_schedules->removeAllObjects();
}

#include "Classes/battle/BattleActionList.h"

BattleActionList* BattleActionList::create()
{
    BattleActionList* list = new BattleActionList();
    list->autorelease();
    return list;
}

BattleActionList::BattleActionList() : m_entries(GenericArray<BattleActionEntry*>::create())
{
    m_entries->retain();
}

BattleActionList::~BattleActionList()
{
    m_entries->release();
}

void BattleActionList::addAction(BattleActionEntry* entry)
{
    if (entry != nullptr)
        m_entries->addObject(entry);
}

int BattleActionList::getActionCount() const
{
    return static_cast<int>(m_entries->count());
}

BattleActionEntry* BattleActionList::getActionAt(int index) const
{
    if (index < 0 || index >= getActionCount())
        return nullptr;
    return m_entries->objectAtIndex(static_cast<unsigned int>(index));
}

bool BattleActionList::locate(int number)
{
    m_foundIndex = -1;
    m_foundOffset = 0;
    if (number < 1)
        return false;
    const long long position = static_cast<long long>(number) - 1;
    long long sum = 0;
    for (int i = 0; i < getActionCount(); ++i) {
        const int count = getActionAt(i)->getCount();
        if (position < sum + count) {
            m_foundIndex = i;
            m_foundOffset = static_cast<int>(position - sum);
            return true;
        }
        sum += count;
    }
    return false;
}

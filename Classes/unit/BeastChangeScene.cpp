#include "Classes/unit/BeastChangeScene.h"

#include "Classes/util/RetainedSlot.h"

BeastChangeScene::~BeastChangeScene()
{
    if (m_beast != nullptr) m_beast->release();
    if (m_beastMst != nullptr) m_beastMst->release();
}

void BeastChangeScene::setBeast(UserBeastInfo* beast, int value, int mode)
{
    BeastMst* master = beast != nullptr ? BeastMstList::shared()->get(beast->getBeastId()) : nullptr;
    replaceRetained(m_beast, beast);
    replaceRetained(m_beastMst, master);
    m_value = value;
    m_mode = mode;
    if (value != 0) m_hasValue = true;
}

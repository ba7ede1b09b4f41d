#include "Classes/battle/BattleUnit.h"

#include "Classes/app/EdgeAnimeList.h"
#include "Classes/util/RetainedSlot.h"

#include "engine/CCArray.h"

BattleUnit* BattleUnit::create()
{
    auto* unit = new BattleUnit();
    unit->autorelease();
    return unit;
}

BattleUnit::~BattleUnit()
{
    setAnime(nullptr);
}

void BattleUnit::setAnime(EdgeAnime* anime)
{
    replaceRetained(m_anime, anime);
}

void setBattleUnitsDisplayed(engine::CCArray* units, bool displayed)
{
    if (units == nullptr)
        return;
    engine::CCObject* object = nullptr;
    CCARRAY_FOREACH(units, object)
    {
        auto* unit = dynamic_cast<BattleUnit*>(object);
        if (unit != nullptr && unit->getAnime() != nullptr)
            unit->getAnime()->setDisplayed(displayed);
    }
}

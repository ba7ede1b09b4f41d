#include "Classes/map/field/MapEventPage.h"

#include "Classes/map/field/MapEventData.h"
#include "Classes/net/ByteArray.h"
#include "Classes/net/UserSwitchInfo.h"

MapEventPage::MapEventPage() : m_conditions(engine::CCArray::create())
{
    m_conditions->retain();
}

MapEventPage::~MapEventPage()
{
    CC_SAFE_RELEASE(m_script);
    CC_SAFE_RELEASE(m_conditions);
}

MapEventPage* MapEventPage::read(ByteArray* reader, MapEventData* owner)
{
    MapEventPage* page = new MapEventPage();
    page->autorelease();
    page->m_owner = owner;
    const int type = owner ? owner->getEventType() : 0;
    const int version = owner ? owner->getFileVersion() : 0;

    page->m_graphicKind = reader->readByte();
    if (page->m_graphicKind > 0) {
        if (type == EVENT_NPC) {
            page->m_npcId = reader->readInt();
        } else if (type == EVENT_EFFECT) {
            page->m_effectId = reader->readInt();
            page->m_effectFileName = reader->readString();
            page->m_effectLayerCode = reader->readByte();
        } else {
            page->m_imageId = reader->readShort();
        }
        page->m_sourceX = reader->readShort();
        page->m_sourceY = reader->readShort();
        page->m_animationMode = reader->readByte();
        page->m_frameCount = reader->readByte();
        page->m_frameInterval = reader->readByte();
        page->m_directionCode = reader->readByte();
        page->m_mapLayer = reader->readByte();
        page->m_visible = reader->readBool();
        page->m_flip = reader->readBool();
        if (version >= 1034) page->m_facesLeader = reader->readBool();
        if (version >= 1045) page->m_pageFlag = reader->readBool();
    }
    page->m_ownHitRect = reader->readBool();
    page->m_trigger = reader->readByte();
    page->m_optionC = reader->readByte();
    page->m_optionD = reader->readByte();

    const int conditions = reader->readByte();
    if (reader->hasFailed() || conditions * 5 > reader->remaining()) {
        reader->fail();
        return nullptr;
    }
    for (int i = 0; i < conditions; ++i) {
        SwitchData* condition = new SwitchData();
        condition->setSwitchId(reader->readInt());
        condition->setRequiredState(reader->readBool());
        page->m_conditions->addObject(condition);
        condition->release();
    }
    const int labels = reader->readByte();
    if (reader->hasFailed() || labels * 2 > reader->remaining()) {
        reader->fail();
        return nullptr;
    }
    page->m_labels.reserve(static_cast<size_t>(labels));
    for (int i = 0; i < labels; ++i) page->m_labels.push_back(reader->readShort());

    ByteArray* script = readScriptByteArray(reader);
    if (!script || reader->hasFailed()) {
        reader->fail();
        return nullptr;
    }
    script->retain();
    page->m_script = script;
    // A label that points outside its script cannot be jumped to: it counts as absent.
    for (int& label : page->m_labels)
        if (label < 0 || label > script->getLength()) label = -1;
    return page;
}

bool MapEventPage::conditionsHold() const
{
    UserSwitchInfo* switches = UserSwitchInfo::shared();
    for (unsigned i = 0; i < m_conditions->count(); ++i) {
        auto* condition = static_cast<SwitchData*>(m_conditions->objectAtIndex(i));
        if (switches->isSwitchOn(condition->getSwitchId()) != condition->getRequiredState()) return false;
    }
    return true;
}

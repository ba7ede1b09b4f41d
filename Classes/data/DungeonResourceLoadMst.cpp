#include "Classes/data/DungeonResourceLoadMst.h"

#include "Classes/data/RowFileName.h"
#include "Classes/net/JsonGroup.h"
#include "Classes/net/JsonNode.h"
#include "Classes/util/LogSink.h"
#include "Classes/util/text/ConvertHelpers.h"

#include <cstring>

DungeonResourceLoadMst* DungeonResourceLoadMst::create()
{
    auto* record = new DungeonResourceLoadMst();
    record->autorelease();
    return record;
}

DungeonResourceLoadMstList* DungeonResourceLoadMstList::shared()
{
    static DungeonResourceLoadMstList* list = [] {
        auto* made = new DungeonResourceLoadMstList();
        made->init();
        return made;
    }();
    return list;
}

MstDataArray<DungeonResourceLoadMst*>* DungeonResourceLoadMstList::getRecordsOfPlace(int targetId,
                                                                                   int targetKind) const
{
    auto* records = MstDataArray<DungeonResourceLoadMst*>::create();
    for (unsigned int i = 0; i < count(); ++i) {
        DungeonResourceLoadMst* record = objectAtIndex(i);
        if (record->getTargetId() == targetId && record->getTargetKind() == targetKind) records->addObject(record);
    }
    return records;
}

bool DungeonResourceLoadMstList::isLoadAllowed(int targetId, int targetKind, const std::string& fileName) const
{
    if (!isPlainRowFileList(fileName)) return false;
    bool placeListed = false;
    for (unsigned int i = 0; i < count(); ++i) {
        DungeonResourceLoadMst* record = objectAtIndex(i);
        if (record->getTargetId() != targetId || record->getTargetKind() != targetKind) continue;
        placeListed = true;
        const std::string& text = record->getFileText();
        if (!isPlainRowFileList(text)) {
            LogSink::write("resource-load record of place " + std::to_string(targetId) + " refused: its file text "
                           "names a path");
            continue;
        }
        if (!fileName.empty() && text.find(fileName) != std::string::npos) return true;
    }
    return !placeListed;
}

DungeonResourceLoadMstResponse::~DungeonResourceLoadMstResponse()
{
    if (m_record) m_record->release();
}

void DungeonResourceLoadMstResponse::onParseBegin(const picojson::value& value)
{
    (void)value;
    DungeonResourceLoadMstList::shared()->removeAllObjects();
}

bool DungeonResourceLoadMstResponse::readParam(int, int fieldIndex, const char* key, const char* value, bool last)
{
    if (fieldIndex == 0 || m_record == nullptr) {
        if (m_record) m_record->release();
        m_record = DungeonResourceLoadMst::create();
        m_record->retain();
    }
    if (std::strcmp(key, "6uIYE15X") == 0) m_record->setTargetId(StrToInt(value));
    else if (std::strcmp(key, "0G7J2vfD") == 0) m_record->setTargetKind(StrToInt(value));
    else if (std::strcmp(key, "dX0SkK3j") == 0) m_record->setValue(StrToInt(value));
    else if (std::strcmp(key, "pJ56sAEo") == 0) m_record->setFileText(value);
    if (last) {
        DungeonResourceLoadMstList::shared()->addObject(m_record);
        m_record->release();
        m_record = nullptr;
    }
    return true;
}

void DungeonResourceLoadMstListRequest::buildParams()
{
    addCommonParams();
    JsonNode* node = newGroup("1zTjkp5B")->newNode();
    node->setInt("6uIYE15X", m_targetId);
    node->setInt("89EvGKHx", m_targetKind);
}

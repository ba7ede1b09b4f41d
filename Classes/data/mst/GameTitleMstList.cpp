#include "Classes/data/mst/GameTitleMstList.h"

#include <cstdlib>
#include <cstring>

GameTitleMstList* GameTitleMstList::shared()
{
    static GameTitleMstList* list = new GameTitleMstList();
    return list;
}

const char* GameTitleMstList::getMstKey()
{
    return "F_GAME_TITLE_MST";
}

const char* GameTitleMstList::getFileName()
{
    return "84F9GrbT";
}

const char* GameTitleMstList::getDecodeKey()
{
    return "F_GAME_TITLE_MST";
}

ResponseData* GameTitleMstList::createResponse()
{
    return new GameTitleMstResponse();
}

void GameTitleMstResponse::onParseBegin(const picojson::value& value)
{
    (void)value;
    if (option == 0) GameTitleMstList::shared()->removeAllObjects();
}

bool GameTitleMstResponse::readParam(int recordIndex, int fieldIndex, const char* key, const char* value, bool last)
{
    (void)recordIndex;
    GameTitleMst* record = rowRecord(fieldIndex);
    if (std::strcmp(key, "pgN95uQr") == 0) {
        record->setId(std::atoi(value));
    } else if (std::strcmp(key, "G4L0YIB2") == 0) {
        record->setName(value);
    } else if (std::strcmp(key, "z2q6CaZt") == 0) {
        record->setText(value);
    } else if (std::strcmp(key, "0HUPxDf1") == 0) {
        record->setIconId(std::atoi(value));
    }
    if (last) {
        GameTitleMstList::shared()->setObject(record, record->getId());
        endRow();
    }
    return true;
}

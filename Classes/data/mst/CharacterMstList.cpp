#include "Classes/data/mst/CharacterMstList.h"

#include <cstdlib>
#include <cstring>

CharacterMstList::CharacterMstList()
{
    init();
}

CharacterMstList* CharacterMstList::shared()
{
    static CharacterMstList* list = new CharacterMstList();
    return list;
}

const char* CharacterMstList::getMstKey()
{
    return "F_CHARACTER_MST";
}

const char* CharacterMstList::getFileName()
{
    return "cf29diuR";
}

const char* CharacterMstList::getDecodeKey()
{
    return "F_CHARACTER_MST";
}

ResponseData* CharacterMstList::createResponse()
{
    return new CharacterMstResponse();
}

CharacterMst* CharacterMstList::getCharacter(int id) const
{
    for (unsigned int i = 0; i < count(); ++i) {
        if (objectAtIndex(i)->getId() == id) return objectAtIndex(i);
    }
    return nullptr;
}

void CharacterMstResponse::onParseBegin(const picojson::value& value)
{
    (void)value;
    if (option == 0) CharacterMstList::shared()->removeAllObjects();
}

bool CharacterMstResponse::readParam(int recordIndex, int fieldIndex, const char* key, const char* value, bool last)
{
    (void)recordIndex;
    CharacterMst* character = rowRecord(fieldIndex);
    if (std::strcmp(key, "GBjEs49R") == 0) {
        character->setId(std::atoi(value));
    } else if (std::strcmp(key, "G4L0YIB2") == 0) {
        character->setText(value);
    } else if (std::strcmp(key, "H3GZkX8d") == 0) {
        character->setFirstNumber(std::atoi(value));
    } else if (std::strcmp(key, "Uc1I3hmo") == 0) {
        character->setSecondNumber(std::atoi(value));
    } else if (std::strcmp(key, "mJjnb8Q3") == 0) {
        character->setThirdNumber(std::atoi(value));
    } else if (std::strcmp(key, "w8Ujb6Vf") == 0) {
        character->setIdList(value);
    }
    if (last) {
        CharacterMstList::shared()->addObject(character);
        endRow();
    }
    return true;
}

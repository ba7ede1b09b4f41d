#include "Classes/data/mst/CharacterMst.h"

#include "Classes/data/mst/MstTextKey.h"
#include "Classes/data/text/TextManager.h"
#include "Classes/util/text/ConvertHelpers.h"

void CharacterMst::setIdList(const std::string& value)
{
    idList = tokenizeToInts(value, ":");
}

std::string CharacterMst::getName() const
{
    return TextManager::shared()->getSubText(mstTextKey("MST_CHARACTER_NAME_", id));
}

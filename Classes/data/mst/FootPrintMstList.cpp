#include "Classes/data/mst/FootPrintMstList.h"

#include <algorithm>
#include <cstdlib>
#include <string>
#include <vector>
#include <cstring>

FootPrintMstList::FootPrintMstList()
{
    init();
}

FootPrintMstList* FootPrintMstList::shared()
{
    static FootPrintMstList* list = new FootPrintMstList();
    return list;
}

const char* FootPrintMstList::getMstKey()
{
    return "F_FOOTPRINT_MST";
}

const char* FootPrintMstList::getFileName()
{
    return "n6kCXf3n";
}

const char* FootPrintMstList::getDecodeKey()
{
    return "F_FOOTPRINT_MST";
}

FootPrintMst* FootPrintMstList::find(int footprintKind, int groundKind) const
{
    for (unsigned int i = 0; i < count(); ++i) {
        FootPrintMst* footprint = objectAtIndex(i);
        if (footprint->getFootprintKind() == footprintKind && footprint->getGroundKind() == groundKind) return footprint;
    }
    return nullptr;
}

namespace {

// The non-empty pieces of the footprint text split at ":".
std::vector<std::string> footPrintPieces(const std::string& text)
{
    std::vector<std::string> pieces;
    std::size_t start = 0;
    while (start <= text.size()) {
        const std::size_t colon = std::min(text.find(':', start), text.size());
        if (colon > start) pieces.push_back(text.substr(start, colon - start));
        start = colon + 1;
    }
    return pieces;
}

}  // namespace

std::string FootPrintMst::getPlayerFile() const
{
    const std::vector<std::string> pieces = footPrintPieces(text);
    return pieces.size() > 0 ? pieces[0] : std::string();
}

std::string FootPrintMst::getAnimationFormat() const
{
    const std::vector<std::string> pieces = footPrintPieces(text);
    return pieces.size() > 1 ? pieces[1] : std::string();
}

std::string FootPrintMst::getAnimationName(const std::string& direction) const
{
    // The format comes from master data: only its first "%s" is filled, as plain text, so that
    // no other conversion in it is ever handed to a formatting function.
    std::string name = getAnimationFormat();
    const std::size_t slot = name.find("%s");
    if (slot != std::string::npos) name.replace(slot, 2, direction);
    return name;
}

ResponseData* FootPrintMstList::createResponse()
{
    return new FootPrintMstResponse();
}

void FootPrintMstResponse::onParseBegin(const picojson::value& value)
{
    (void)value;
    if (option == 0) FootPrintMstList::shared()->removeAllObjects();
}

bool FootPrintMstResponse::readParam(int recordIndex, int fieldIndex, const char* key, const char* value, bool last)
{
    (void)recordIndex;
    FootPrintMst* footprint = rowRecord(fieldIndex);
    if (std::strcmp(key, "mJjnb8Q3") == 0) {
        footprint->setFirstNumber(std::atoi(value));
    } else if (std::strcmp(key, "89EvGKHx") == 0) {
        footprint->setSecondNumber(std::atoi(value));
    } else if (std::strcmp(key, "25oxcKwN") == 0) {
        footprint->setText(value);
    }
    if (last) {
        FootPrintMstList::shared()->addObject(footprint);
        endRow();
    }
    return true;
}

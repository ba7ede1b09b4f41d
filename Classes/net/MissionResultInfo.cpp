#include "Classes/net/MissionResultInfo.h"

#include "Classes/util/text/ConvertHelpers.h"
#include "Classes/util/text/TextSplit.h"

MissionResultInfo::MissionResultInfo() : idCounts(new GenericDictionary<int, engine::CCInteger*>()) {}

MissionResultInfo::~MissionResultInfo()
{
    idCounts->release();
}

MissionResultInfo* MissionResultInfo::shared()
{
    static MissionResultInfo* info = new MissionResultInfo();
    return info;
}

void MissionResultInfo::readIdCounts(const std::string& text)
{
    idCounts->removeAllObjects();
    for (const std::string& piece : tokenize(text, ", ")) {
        const std::vector<int> numbers = tokenizeToInts(piece, ":");
        if (numbers.size() < 2) continue;
        idCounts->setObject(engine::CCInteger::create(numbers[1]), numbers[0]);
    }
}

int MissionResultInfo::getIdCount(int id) const
{
    engine::CCInteger* count = idCounts->objectForKey(id);
    return count != nullptr ? count->getValue() : 0;
}

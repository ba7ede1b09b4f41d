#include "Classes/data/mst/MstResponseParts.h"

#include "Classes/data/mst/ReductionExtMstList.h"
#include "Classes/net/ResponseTagTable.h"
#include "Classes/net/UserDiamondInfo.h"

namespace {

int mstResponsePartsOption(const ResponseTagRow& row)
{
    return row.valueCount > 0 ? row.values[0] : 0;
}

}  // namespace

void registerMstResponseParts()
{
    ResponseTagTable::registerFactory("ReductionExtMstResponse", [](const ResponseTagRow& row, bool) -> ResponseData* {
        return new ReductionExtMstResponse(mstResponsePartsOption(row));
    });
    ResponseTagTable::registerFactory("UserDiamondInfoResponse", [](const ResponseTagRow& row, bool) -> ResponseData* {
        return new UserDiamondInfoResponse(mstResponsePartsOption(row));
    });
}

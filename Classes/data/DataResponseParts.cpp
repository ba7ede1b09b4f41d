#include "Classes/data/DataResponseParts.h"

#include "Classes/data/AppVersionInfo.h"
#include "Classes/data/DungeonResourceLoadMst.h"
#include "Classes/data/GameSettingResponse.h"
#include "Classes/data/ResourceVersionMstResponse.h"
#include "Classes/data/VersionInfoResponse.h"
#include "Classes/net/ResponseTagTable.h"

void registerDataResponseParts()
{
    ResponseTagTable::registerFactory("VersionInfoResponse", [](const ResponseTagRow&, bool versionInfoFlag) {
        return static_cast<ResponseData*>(new VersionInfoResponse(versionInfoFlag));
    });
    ResponseTagTable::registerFactory("AppVersionInfoResponse", [](const ResponseTagRow&, bool) {
        return static_cast<ResponseData*>(new AppVersionInfoResponse());
    });
    ResponseTagTable::registerFactory("GameSettingResponse", [](const ResponseTagRow&, bool) {
        return static_cast<ResponseData*>(new GameSettingResponse());
    });
    ResponseTagTable::registerFactory("ResourceVersionMstResponse", [](const ResponseTagRow&, bool) {
        return static_cast<ResponseData*>(new ResourceVersionMstResponse());
    });
    ResponseTagTable::registerFactory("MapResourceVersionResponse", [](const ResponseTagRow&, bool) {
        return static_cast<ResponseData*>(new MapResourceVersionResponse());
    });
    ResponseTagTable::registerFactory("DungeonResourceLoadMstResponse", [](const ResponseTagRow&, bool) {
        return static_cast<ResponseData*>(new DungeonResourceLoadMstResponse());
    });
}

#include "Classes/net/PlayerStateResponses.h"

#include "Classes/net/RateAppRewardResponse.h"

#include "Classes/net/ServerTimeInfo.h"
#include "Classes/net/ServerTimeInfoResponse.h"
#include "Classes/net/UserActualInfoResponse.h"
#include "Classes/net/UserInfo.h"
#include "Classes/net/UserInfoResponse.h"
#include "Classes/net/UserOptionInfoResponse.h"
#include "Classes/net/UserSwitchInfoResponse.h"
#include "Classes/net/UserTeamInfoResponse.h"
#include "Classes/net/responses/RoutineWorldUpdateRespose.h"
#include "Classes/net/responses/UserVodlMarketInfoResponse.h"

void registerPlayerStateResponses()
{
    // The records that other units read through registered sources exist from here on.
    UserInfo::shared();
    ServerTimeInfo::shared();
    UserInfoResponse::registerTag();
    RateAppRewardResponse::registerTag();
    UserActualInfoResponse::registerTag();
    UserTeamInfoResponse::registerTag();
    ServerTimeInfoResponse::registerTag();
    UserOptionInfoResponse::registerTag();
    UserSwitchInfoResponse::registerTag();
    UserVodlMarketInfoResponse::registerTag();
    RoutineWorldUpdateRespose::registerTag();
}

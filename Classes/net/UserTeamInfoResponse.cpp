#include "Classes/net/UserTeamInfoResponse.h"

#include "Classes/net/ResponseTagTable.h"
#include "Classes/net/UserTeamInfo.h"
#include "engine/CCDirector.h"
#include "platform/clock/DeviceClock.h"
#include "platform/offer_wall/OfferWall.h"

#include <cstdlib>
#include <cstring>

void UserTeamInfoResponse::onParseBegin(const picojson::value& value)
{
    (void)value;
    if (isBackground()) return;
    UserTeamInfo* team = UserTeamInfo::shared();
    const std::int64_t now = platform::DeviceClock::now();
    team->setEnergyUpdatedAt(now);
    team->getColosseumOrbs()->setUpdatedAt(now);
    team->getEventOrbs()->setUpdatedAt(now);
}

bool UserTeamInfoResponse::readParam(int recordIndex, int fieldIndex, const char* key, const char* value, bool last)
{
    (void)recordIndex;
    (void)fieldIndex;
    (void)last;
    if (isBackground()) return true;
    UserTeamInfo* team = UserTeamInfo::shared();
    const int number = std::atoi(value ? value : "");
    bool timerChanged = false;
    if (std::strcmp(key, "7wV3QZ80") == 0) {
        // The advertising SDK hears of a rise only from level 2 on.
        if (team->getLevel() >= 2 && number > team->getLevel()) platform::OfferWall::shared().setUserLevel(number);
        team->setLevel(number);
    } else if (std::strcmp(key, "B6H34Mea") == 0) {
        team->setExp(number);
    } else if (std::strcmp(key, "7UR4J2SE") == 0) {
        team->setGil(number);
    } else if (std::strcmp(key, "0XUs3Tv6") == 0) {
        team->setFriendPoints(number);
    } else if (std::strcmp(key, "B6kyCQ9M") == 0) {
        team->setEnergy(number);
    } else if (std::strcmp(key, "m0bD2zwU") == 0) {
        team->setMaxEnergy(number);
    } else if (std::strcmp(key, "5sEbN01y") == 0) {
        team->setEnergyRemainSeconds(number);
        timerChanged = true;
    } else if (std::strcmp(key, "xDm19iGS") == 0) {
        team->getColosseumOrbs()->setCount(number);
    } else if (std::strcmp(key, "zo76TkaG") == 0) {
        team->getColosseumOrbs()->setMaxCount(number);
    } else if (std::strcmp(key, "T1J8Avne") == 0) {
        team->getColosseumOrbs()->setRemainSeconds(number);
        timerChanged = true;
    } else if (std::strcmp(key, "T1Lm7WdD") == 0) {
        team->setTeamValue1(number);
    } else if (std::strcmp(key, "tsT4vP7w") == 0) {
        team->setTeamValue2(number);
    } else if (std::strcmp(key, "Xu7L1dNM") == 0) {
        team->setTeamValue3(number);
    } else if (std::strcmp(key, "4BI0WKjQ") == 0) {
        team->setTeamValue4(number);
    } else if (std::strcmp(key, "92LoiU76") == 0) {
        team->setTeamValue5(number);
    } else if (std::strcmp(key, "9w3Pi6XJ") == 0) {
        team->setTeamValue6(number);
    } else if (std::strcmp(key, "Ddsg1be4") == 0) {
        team->getEventOrbs()->setCount(number);
    } else if (std::strcmp(key, "Le8Z5cS0") == 0) {
        team->getEventOrbs()->setMaxCount(number);
    } else if (std::strcmp(key, "zR0pYjb2") == 0) {
        team->getEventOrbs()->setRemainSeconds(number);
        timerChanged = true;
    } else if (std::strcmp(key, "Utx8P1Qo") == 0) {
        team->setTeamValue7(number);
    } else if (std::strcmp(key, "Wk1v6upb") == 0) {
        team->setTeamMessage(value ? value : "");
    } else if (std::strcmp(key, "i6qUd7bG") == 0) {
        team->setTeamValue8(number);
    }
    // The recovery display shows the new timers at its next refresh.
    if (timerChanged) engine::CCDirector::sharedDirector()->setTeamInfoFlag(true);
    return true;
}

void UserTeamInfoResponse::registerTag()
{
    ResponseTagTable::registerFactory("UserTeamInfoResponse", [](const ResponseTagRow& row, bool) -> ResponseData* {
        return new UserTeamInfoResponse(row.valueCount > 0 ? row.values[0] : 0);
    });
}

#include "Classes/net/UserInfoResponse.h"

#include "Classes/net/ResponseTagTable.h"
#include "Classes/net/UserInfo.h"
#include "Classes/util/text/ConvertHelpers.h"

#include <cstdlib>
#include <cstring>

bool UserInfoResponse::readParam(int recordIndex, int fieldIndex, const char* key, const char* value, bool last)
{
    (void)recordIndex;
    (void)fieldIndex;
    (void)last;
    UserInfo* info = UserInfo::shared();
    const std::string text = value ? value : "";
    if (std::strcmp(key, "9Tbns0eI") == 0) {
        info->setUserId(text);
    } else if (std::strcmp(key, "9qh17ZUf") == 0) {
        info->setUserName(text);
    } else if (std::strcmp(key, "m3Wghr1j") == 0) {
        info->setFriendId(text);
    } else if (std::strcmp(key, "JC61TPqS") == 0) {
        info->setContactId(text);
    } else if (std::strcmp(key, "c52MWCji") == 0) {
        info->setTransferCode(text);
    } else if (std::strcmp(key, "D3fzIL1s") == 0) {
        info->setTransferPassword(text);
    } else if (std::strcmp(key, "3ES8GAu4") == 0) {
        info->setServerValue3ES8(text);
    } else if (std::strcmp(key, "6Nf5risL") == 0) {
        info->setModelChangeCount(StrToInt(text));
    } else if (std::strcmp(key, "mESKDlqL") == 0) {
        info->setLinkId1(text);
    } else if (std::strcmp(key, "iVN1HD3p") == 0) {
        info->setLinkId2(text);
    } else if (std::strcmp(key, "RmcTgxDi") == 0) {
        info->setLinkId3(text);
    } else if (std::strcmp(key, "NYVBQZG7") == 0) {
        info->setLinkId4(text);
    } else if (std::strcmp(key, "CXyUMF9C") == 0) {
        info->setFlagCXyU(text == "true");
    } else if (std::strcmp(key, "D2I1Vtog") == 0) {
        // The login date only moves forward.
        if (!text.empty() && StrToInt(text) >= info->getLastLoginDate()) info->setLastLoginDate(std::atoi(text.c_str()));
    } else if (std::strcmp(key, "GBjEs49R") == 0) {
        info->setMapCharacterId(text == "0" ? std::string("1") : text);
    }
    return true;
}

void UserInfoResponse::registerTag()
{
    ResponseTagTable::registerFactory("UserInfoResponse", [](const ResponseTagRow& row, bool) -> ResponseData* {
        return new UserInfoResponse(row.valueCount > 0 ? row.values[0] : 0);
    });
}

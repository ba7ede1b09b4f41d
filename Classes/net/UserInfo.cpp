#include "Classes/net/UserInfo.h"

#include "Classes/data/DefineMst.h"
#include "Classes/net/UserSwitchInfo.h"
#include "Classes/util/LogSink.h"
#include "Classes/util/MainThread.h"
#include "Classes/util/platform/PlatformHelpers.h"

UserInfo* UserInfo::shared()
{
    static UserInfo* info = [] {
        auto* created = new UserInfo();
        // The stored social binding state is this record's link flag.
        setSocialBindStateSource([created] { return created->getSocialLinked(); });
        return created;
    }();
    return info;
}

void UserInfo::setTransferPassword(const std::string& value)
{
    LogSink::registerSecret("user.transfer_password", value);
    m_transferPassword = value;
}

void UserInfo::setSignalKey(const std::string& value)
{
    ASSERT_MAIN_THREAD("UserInfo::setSignalKey");
    LogSink::registerSecret("user.signal_key", value);
    m_signalKey = value;
}

void UserInfo::setPurchaseReceipt(const std::string& value)
{
    LogSink::registerSecret("user.purchase_receipt", value);
    m_purchaseReceipt = value;
}

void UserInfo::setPurchaseTransactionId(const std::string& value)
{
    LogSink::registerSecret("user.purchase_transaction", value);
    m_purchaseTransactionId = value;
}

const std::string& UserInfo::getFriendId()
{
    if (m_friendId.empty()) {
        if (std::optional<std::string> stored = loadUserDefault("friend_id")) m_friendId = *stored;
    }
    return m_friendId;
}

void UserInfo::setFriendId(const std::string& value)
{
    if (m_friendId.empty() || m_friendId != value) saveUserDefault("friend_id", value);
    m_friendId = value;
}

bool UserInfo::isTutorialRunning()
{
    if (m_tutorialFinished) return false;
    const int endSwitch = DefineMst::shared()->getInt("TUTORIAL_END_SWITCH_ID");
    if (UserSwitchInfo::shared()->isSwitchOff(endSwitch)) return true;
    m_tutorialFinished = true;
    return false;
}

std::string UserInfo::getRateAppCountKey() const
{
    return "rate_app_count" + m_userId;
}

void UserInfo::resetForTitle()
{
    m_purchaseStep = 0;
    m_purchaseResult = 0;
    m_loggedIn = false;
    m_purchaseSettled = 1;
    m_tutorialFinished = false;
    m_mapCharacterId = "1";
}

#pragma once
// The player's account as the server knows it: the identity every request carries, the
// account-transfer code while a transfer runs, the purchase not yet settled, the social-network
// link and a few small per-account values. One instance for the life of the process; main
// thread only. The identity and the pending purchase are mirrored into the account backup of
// the save data.

#include <string>

class UserInfo {
public:
    static UserInfo* shared();

    virtual const std::string& getUserName() const { return m_userName; }
    virtual void setUserName(const std::string& value) { m_userName = value; }
    virtual const std::string& getTransferCode() const { return m_transferCode; }
    virtual void setTransferCode(const std::string& value) { m_transferCode = value; }
    virtual const std::string& getTransferPassword() const { return m_transferPassword; }
    // The password is a secret: the log sink masks it from the moment it is set.
    virtual void setTransferPassword(const std::string& value);
    virtual const std::string& getSignalKey() const { return m_signalKey; }
    // The login key is a secret too.
    virtual void setSignalKey(const std::string& value);
    virtual const std::string& getContactId() const { return m_contactId; }
    virtual void setContactId(const std::string& value) { m_contactId = value; }
    virtual const std::string& getTransferSourceValue() const { return m_transferSourceValue; }
    virtual void setTransferSourceValue(const std::string& value) { m_transferSourceValue = value; }
    virtual int getModelChangeCount() const { return m_modelChangeCount; }
    virtual void setModelChangeCount(int value) { m_modelChangeCount = value; }
    virtual int getPurchaseStep() const { return m_purchaseStep; }
    virtual void setPurchaseStep(int value) { m_purchaseStep = value; }
    virtual int getPurchaseResult() const { return m_purchaseResult; }
    virtual void setPurchaseResult(int value) { m_purchaseResult = value; }
    virtual bool getLoggedIn() const { return m_loggedIn; }
    virtual void setLoggedIn(bool value) { m_loggedIn = value; }
    virtual const std::string& getServerValue3ES8() const { return m_serverValue3ES8; }
    virtual void setServerValue3ES8(const std::string& value) { m_serverValue3ES8 = value; }
    virtual int getLastLoginDate() const { return m_lastLoginDate; }
    virtual void setLastLoginDate(int value) { m_lastLoginDate = value; }
    virtual const std::string& getLinkId1() const { return m_linkId1; }
    virtual void setLinkId1(const std::string& value) { m_linkId1 = value; }
    virtual const std::string& getLinkId2() const { return m_linkId2; }
    virtual void setLinkId2(const std::string& value) { m_linkId2 = value; }
    virtual const std::string& getLinkId3() const { return m_linkId3; }
    virtual void setLinkId3(const std::string& value) { m_linkId3 = value; }
    virtual const std::string& getLinkId4() const { return m_linkId4; }
    virtual void setLinkId4(const std::string& value) { m_linkId4 = value; }
    virtual int getSocialLoggedIn() const { return m_socialLoggedIn; }
    virtual void setSocialLoggedIn(int value) { m_socialLoggedIn = value; }
    virtual int getSocialLinked() const { return m_socialLinked; }
    virtual void setSocialLinked(int value) { m_socialLinked = value; }
    virtual const std::string& getSocialAccountId() const { return m_socialAccountId; }
    virtual void setSocialAccountId(const std::string& value) { m_socialAccountId = value; }
    virtual const std::string& getSocialAccountName() const { return m_socialAccountName; }
    virtual void setSocialAccountName(const std::string& value) { m_socialAccountName = value; }
    virtual const std::string& getSocialCachedId() const { return m_socialCachedId; }
    virtual void setSocialCachedId(const std::string& value) { m_socialCachedId = value; }
    virtual const bool& getFlagCXyU() const { return m_flagCXyU; }
    virtual void setFlagCXyU(bool value) { m_flagCXyU = value; }
    virtual const std::string& getPurchaseProductId() const { return m_purchaseProductId; }
    virtual void setPurchaseProductId(const std::string& value) { m_purchaseProductId = value; }
    virtual int getPurchaseBundleId() const { return m_purchaseBundleId; }
    virtual void setPurchaseBundleId(int value) { m_purchaseBundleId = value; }
    virtual int getPurchaseGachaId() const { return m_purchaseGachaId; }
    virtual void setPurchaseGachaId(int value) { m_purchaseGachaId = value; }
    virtual bool getRateAppRewarded() const { return m_rateAppRewarded; }
    virtual void setRateAppRewarded(bool value) { m_rateAppRewarded = value; }
    virtual bool getRateAppPending() const { return m_rateAppPending; }
    virtual void setRateAppPending(bool value) { m_rateAppPending = value; }
    virtual std::string getMapCharacterId() const { return m_mapCharacterId; }
    virtual void setMapCharacterId(const std::string& value) { m_mapCharacterId = value; }
    // Nothing sets it yet; 1 makes the mission battle take its reference unit from slot 2.
    virtual int getBattleLeaderMode() const { return m_battleLeaderMode; }

    const std::string& getUserId() const { return m_userId; }
    void setUserId(const std::string& value) { m_userId = value; }
    bool hasUserId() const { return !m_userId.empty(); }
    // The social-network binding: 0 unbound, 1 bound.
    int getSocialBindState() const { return m_socialBindState; }
    void setSocialBindState(int state) { m_socialBindState = state; }
    // The cached friend id, or the one stored under "friend_id" (then cached).
    const std::string& getFriendId();
    // Stores a new or changed id under "friend_id" first, then keeps it.
    void setFriendId(const std::string& value);

    // The receipt and transaction id are secrets: registered with the log sink when set.
    const std::string& getPurchaseReceipt() const { return m_purchaseReceipt; }
    void setPurchaseReceipt(const std::string& value);
    const std::string& getPurchaseExtra() const { return m_purchaseExtra; }
    void setPurchaseExtra(const std::string& value) { m_purchaseExtra = value; }
    const std::string& getPurchaseTransactionId() const { return m_purchaseTransactionId; }
    void setPurchaseTransactionId(const std::string& value);
    bool getTutorialFinished() const { return m_tutorialFinished; }
    void setTutorialFinished(bool value) { m_tutorialFinished = value; }
    int isPurchaseSettled() const { return m_purchaseSettled; }
    void setPurchaseSettled(int value) { m_purchaseSettled = value; }
    // 1 once the account-creating request was sent.
    int getInitializeRequested() const { return m_initializeRequested; }
    void setInitializeRequested(int value) { m_initializeRequested = value; }

    // True while the tutorial's end switch ("TUTORIAL_END_SWITCH_ID") is off. Once it is found
    // on, the answer stays false without asking the switches again.
    bool isTutorialRunning();
    // "rate_app_count" + user id.
    std::string getRateAppCountKey() const;
    // What the title flow resets when the player goes back to the title.
    void resetForTitle();

private:
    UserInfo() = default;

    std::string m_userId;
    std::string m_friendId;
    std::string m_purchaseReceipt;
    std::string m_purchaseExtra;
    std::string m_purchaseTransactionId;
    bool m_tutorialFinished = false;
    std::string m_userName;
    std::string m_transferCode;
    std::string m_transferPassword;
    std::string m_signalKey;
    std::string m_contactId;
    std::string m_transferSourceValue;
    int m_modelChangeCount = 0;
    int m_purchaseStep = 0;
    int m_purchaseResult = 0;
    bool m_loggedIn = false;
    std::string m_serverValue3ES8;
    int m_lastLoginDate = 0;
    int m_socialBindState = 0;
    std::string m_linkId1;
    std::string m_linkId2;
    std::string m_linkId3;
    std::string m_linkId4;
    int m_socialLoggedIn = 0;
    int m_socialLinked = 0;
    std::string m_socialAccountId;
    std::string m_socialAccountName;
    std::string m_socialCachedId;
    bool m_flagCXyU = false;
    std::string m_purchaseProductId;
    int m_purchaseBundleId = 0;
    int m_purchaseGachaId = 0;
    bool m_rateAppRewarded = false;
    bool m_rateAppPending = false;
    std::string m_mapCharacterId = "1";
    int m_purchaseSettled = 1;
    int m_initializeRequested = 0;
    int m_battleLeaderMode = 0;
};

#include "Classes/net/ModelChangeUserInfo.h"

#include "Classes/net/SaveData.h"
#include "Classes/net/UserInfo.h"
#include "Classes/net/UserPointBase.h"
#include "Classes/net/UserTeamInfo.h"
#include "Classes/util/LogSink.h"

ModelChangeUserInfo* ModelChangeUserInfo::shared()
{
    static ModelChangeUserInfo* info = new ModelChangeUserInfo();
    return info;
}

void ModelChangeUserInfo::setTransferPassword(const std::string& value)
{
    transferPassword = value;
    LogSink::registerSecret("model_change.transfer_password", value);
}

void ModelChangeUserInfo::copyFromCurrent()
{
    UserInfo* user = UserInfo::shared();
    userId = user->getUserId();
    userName = user->getUserName();
    transferCode = user->getTransferCode();
    setTransferPassword(user->getTransferPassword());
    signalKey = user->getSignalKey();
    friendId = user->getFriendId();
    contactId = user->getContactId();
    transferSourceValue = user->getTransferSourceValue();
    modelChangeCount = user->getModelChangeCount();
    purchaseStep = user->getPurchaseStep();
    purchaseSettled = user->isPurchaseSettled();
    purchaseResult = user->getPurchaseResult();
    purchaseReceipt = user->getPurchaseReceipt();
    purchaseExtra = user->getPurchaseExtra();
    purchaseTransactionId = user->getPurchaseTransactionId();
    loggedIn = user->getLoggedIn();

    UserTeamInfo* team = UserTeamInfo::shared();
    level = team->getLevel();
    exp = team->getExp();
    gil = team->getGil();
    friendPoints = team->getFriendPoints();
    energy = team->getEnergy();
    maxEnergy = team->getMaxEnergy();
    energyUpdatedAt = team->getEnergyUpdatedAt();
    energyRemainSeconds = team->getEnergyRemainSeconds();
    UserPointBase* orbs = team->getColosseumOrbs();
    colosseumOrbs = orbs->getCount();
    colosseumOrbMax = orbs->getMaxCount();
    colosseumOrbRemainSeconds = orbs->getRemainSeconds();
    colosseumOrbUpdatedAt = static_cast<int>(orbs->getUpdatedAt());
    teamValue1 = team->getTeamValue1();
    teamValue2 = team->getTeamValue2();
    teamValue3 = team->getTeamValue3();
    teamValue4 = team->getTeamValue4();
    teamValue5 = team->getTeamValue5();
    teamValue6 = team->getTeamValue6();
    teamValue7 = team->getTeamValue7();
    teamMessage = team->getTeamMessage();
}

void ModelChangeUserInfo::copyToCurrent() const
{
    UserInfo* user = UserInfo::shared();
    user->setUserId(userId);
    user->setUserName(userName);
    user->setTransferCode(transferCode);
    user->setTransferPassword(transferPassword);
    user->setSignalKey(signalKey);
    user->setFriendId(friendId);
    user->setContactId(contactId);
    user->setTransferSourceValue(transferSourceValue);
    user->setModelChangeCount(modelChangeCount);
    user->setPurchaseStep(purchaseStep);
    user->setPurchaseSettled(purchaseSettled);
    user->setPurchaseResult(purchaseResult);
    user->setPurchaseReceipt(purchaseReceipt);
    user->setPurchaseExtra(purchaseExtra);
    user->setPurchaseTransactionId(purchaseTransactionId);
    user->setLoggedIn(loggedIn);

    UserTeamInfo* team = UserTeamInfo::shared();
    team->setLevel(level);
    team->setExp(exp);
    team->setGil(gil);
    team->setFriendPoints(friendPoints);
    team->setEnergy(energy);
    team->setMaxEnergy(maxEnergy);
    team->setEnergyUpdatedAt(energyUpdatedAt);
    team->setEnergyRemainSeconds(energyRemainSeconds);
    UserPointBase* orbs = team->getColosseumOrbs();
    orbs->setCount(colosseumOrbs);
    orbs->setMaxCount(colosseumOrbMax);
    orbs->setRemainSeconds(colosseumOrbRemainSeconds);
    orbs->setUpdatedAt(colosseumOrbUpdatedAt);
    team->setTeamValue1(teamValue1);
    team->setTeamValue2(teamValue2);
    team->setTeamValue3(teamValue3);
    team->setTeamValue4(teamValue4);
    team->setTeamValue5(teamValue5);
    team->setTeamValue6(teamValue6);
    team->setTeamValue7(teamValue7);
    team->setTeamMessage(teamMessage);
}

void ModelChangeUserInfo::applyTransfer(bool startedFromTitle)
{
    SaveData* save = SaveData::shared();
    UserInfo* user = UserInfo::shared();
    previousUserId = startedFromTitle ? save->getUserId() : user->getUserId();
    save->deleteAccountBackup();
    user->setUserId(userId);
    user->setModelChangeCount(modelChangeCount);
    user->setUserName(userName);
    user->setContactId(contactId);
    user->setTransferSourceValue(transferSourceValue);
    save->saveAccountBackup();
}

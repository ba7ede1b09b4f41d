#pragma once
// A second, complete copy of the player's account values for the account-transfer screens:
// taken from UserInfo and UserTeamInfo before the transfer check, shown while the player
// confirms (name and level), copied back when the player backs out, and the source of the new
// identity when the transfer succeeds. The transfer password stays in memory only and is
// registered with the log sink. Main thread only.

#include "engine/CCObject.h"

#include <cstdint>
#include <string>

// Declares the field, its getter (string getters return a copy) and its setter.
#define MODEL_CHANGE_FIELD(Type, name, Name, start)                \
public:                                                             \
    virtual Type get##Name() const { return name; }                 \
    virtual void set##Name(const Type& value) { name = value; }     \
                                                                    \
private:                                                            \
    Type name = start;

class ModelChangeUserInfo : public engine::CCObject {
public:
    static ModelChangeUserInfo* shared();

    MODEL_CHANGE_FIELD(std::string, userId, UserId, "")
    MODEL_CHANGE_FIELD(std::string, userName, UserName, "")
    MODEL_CHANGE_FIELD(std::string, transferCode, TransferCode, "")
public:
    virtual std::string getTransferPassword() const { return transferPassword; }
    virtual void setTransferPassword(const std::string& value);

private:
    std::string transferPassword;
    MODEL_CHANGE_FIELD(std::string, signalKey, SignalKey, "")
    MODEL_CHANGE_FIELD(std::string, friendId, FriendId, "")
    MODEL_CHANGE_FIELD(std::string, contactId, ContactId, "")
    MODEL_CHANGE_FIELD(std::string, transferSourceValue, TransferSourceValue, "")
    MODEL_CHANGE_FIELD(int, modelChangeCount, ModelChangeCount, 0)
    MODEL_CHANGE_FIELD(int, purchaseStep, PurchaseStep, 0)
    MODEL_CHANGE_FIELD(int, purchaseSettled, PurchaseSettled, 0)
    MODEL_CHANGE_FIELD(int, purchaseResult, PurchaseResult, 0)
    MODEL_CHANGE_FIELD(std::string, purchaseReceipt, PurchaseReceipt, "")
    MODEL_CHANGE_FIELD(std::string, purchaseExtra, PurchaseExtra, "")
    MODEL_CHANGE_FIELD(std::string, purchaseTransactionId, PurchaseTransactionId, "")
    MODEL_CHANGE_FIELD(bool, loggedIn, LoggedIn, false)
    MODEL_CHANGE_FIELD(bool, snapshotFlag, SnapshotFlag, false)
    MODEL_CHANGE_FIELD(int, level, Level, 0)
    MODEL_CHANGE_FIELD(int, exp, Exp, 0)
    MODEL_CHANGE_FIELD(int, gil, Gil, 0)
    MODEL_CHANGE_FIELD(int, friendPoints, FriendPoints, 0)
    MODEL_CHANGE_FIELD(int, energy, Energy, 0)
    MODEL_CHANGE_FIELD(int, maxEnergy, MaxEnergy, 0)
    MODEL_CHANGE_FIELD(std::int64_t, energyUpdatedAt, EnergyUpdatedAt, 0)
    MODEL_CHANGE_FIELD(int, energyRemainSeconds, EnergyRemainSeconds, 0)
    MODEL_CHANGE_FIELD(int, colosseumOrbs, ColosseumOrbs, 0)
    MODEL_CHANGE_FIELD(int, colosseumOrbMax, ColosseumOrbMax, 0)
    MODEL_CHANGE_FIELD(int, colosseumOrbRemainSeconds, ColosseumOrbRemainSeconds, 0)
    MODEL_CHANGE_FIELD(int, colosseumOrbUpdatedAt, ColosseumOrbUpdatedAt, 0)
    MODEL_CHANGE_FIELD(int, teamValue1, TeamValue1, 0)
    MODEL_CHANGE_FIELD(int, teamValue2, TeamValue2, 0)
    MODEL_CHANGE_FIELD(int, teamValue3, TeamValue3, 0)
    MODEL_CHANGE_FIELD(int, teamValue4, TeamValue4, 0)
    MODEL_CHANGE_FIELD(int, teamValue5, TeamValue5, 0)
    MODEL_CHANGE_FIELD(int, teamValue6, TeamValue6, 0)
    MODEL_CHANGE_FIELD(int, teamValue7, TeamValue7, 0)
    MODEL_CHANGE_FIELD(std::string, teamMessage, TeamMessage, "")
    MODEL_CHANGE_FIELD(std::string, previousUserId, PreviousUserId, "")

public:
    // Every field from UserInfo and UserTeamInfo (snapshotFlag and previousUserId excepted).
    void copyFromCurrent();
    // Every copied field back into UserInfo and UserTeamInfo.
    void copyToCurrent() const;
    // The accepted transfer, in this order: previousUserId (the save data's stored user id when
    // the transfer started from the title, else UserInfo's), the account backup deleted, user
    // id, device-change count, name, contact id and transfer source value copied into
    // UserInfo, a new account backup written.
    void applyTransfer(bool startedFromTitle);
    // The confirmation window's level line: "Lv." followed by the level.
    std::string getLevelText() const { return "Lv." + std::to_string(level); }

private:
    ModelChangeUserInfo() = default;
};

#undef MODEL_CHANGE_FIELD

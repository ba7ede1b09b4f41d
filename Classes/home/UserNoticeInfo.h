#pragma once
// The player's read flags of notices as the server keeps them: one record per group (the
// first number of a notice's update date), the flags a text of hex digits, four flags a
// digit, the first flag of a digit its most significant bit; flags past the end are not set.
// The list keeps them in order of arrival, a group received again taking its old place.
// Main thread only.

#include "Classes/data/GenericArray.h"
#include "Classes/net/BaseResponse.h"

#include "engine/CCArray.h"
#include "engine/CCObject.h"

#include <string>

class UserNoticeInfo : public engine::CCObject {
public:
    // Autoreleased.
    static UserNoticeInfo* create(int groupId, const std::string& readFlags = std::string());

    virtual int getGroupId() const { return m_groupId; }
    virtual void setGroupId(int groupId) { m_groupId = groupId; }
    virtual const std::string& getReadFlags() const { return m_readFlags; }
    virtual void setReadFlags(const std::string& flags) { m_readFlags = flags; }

    bool isFlagSet(int index) const;

private:
    UserNoticeInfo() = default;

    int m_groupId = 0;
    std::string m_readFlags;
};

class UserNoticeInfoList : public engine::CCObject {
public:
    static UserNoticeInfoList* shared();
    ~UserNoticeInfoList() override;

    // Replaces the entry of the same group in place, else appends. Null is ignored.
    void setInfo(UserNoticeInfo* info);
    // True when an entry of the group has the flag set.
    bool isRead(int groupId, int flagIndex) const;
    GenericArray<UserNoticeInfo*>* getInfos() const { return m_infos; }
    // Tests and the full data reset.
    void clear();

private:
    UserNoticeInfoList();

    GenericArray<UserNoticeInfo*>* m_infos;  // retained
};

// "Z53gL0RU": "Gs6BT8n5" group, "goAiX84L" flags; each record goes to the list.
class UserNoticeInfoResponse : public BaseResponse {
public:
    ~UserNoticeInfoResponse() override;
    bool readParam(int recordIndex, int fieldIndex, const char* key, const char* value, bool last) override;

    static void registerTag();

private:
    UserNoticeInfo* m_info = nullptr;  // retained while read
};

// The first entry of the list with the group id; null when none or the list is empty.
UserNoticeInfo* findNoticeById(engine::CCArray* notices, int groupId);

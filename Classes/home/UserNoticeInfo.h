#pragma once
// One notice the player has been sent, in the least form the lookups need: its id.

#include "engine/CCArray.h"
#include "engine/CCObject.h"

class UserNoticeInfo : public engine::CCObject {
public:
    // Autoreleased.
    static UserNoticeInfo* create(int id);

    virtual int getId() const { return m_id; }

private:
    UserNoticeInfo() = default;

    int m_id = 0;
};

// The first notice of the list with the id; null when none or the list is empty.
UserNoticeInfo* findNoticeById(engine::CCArray* notices, int id);

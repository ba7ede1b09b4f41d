#pragma once
// The summoned beasts' master in the least form the beast screens need: per beast id its icon
// file name; the display name is the master text of the id. A record stored under an id already
// used replaces the older one. Filled by the master reader or directly by tests. Main thread only.

#include "Classes/data/IdRecordTable.h"
#include "engine/CCObject.h"

#include <string>

class BeastMst : public engine::CCObject {
public:
    // Autoreleased.
    static BeastMst* create(int id, const std::string& iconName);

    virtual int getKey() const { return getId(); }
    virtual int getId() const { return m_id; }
    // The master text "MST_BEAST_NAME_" + the id (the key itself when the text is missing).
    virtual std::string getName() const;
    virtual const std::string& getIconName() const { return m_iconName; }

private:
    BeastMst() = default;

    int m_id = 0;
    std::string m_iconName;
};

// By beast id.
class BeastMstList : public IdRecordTable<BeastMst, int, RecordIdKey> {
public:
    static BeastMstList* shared();
};

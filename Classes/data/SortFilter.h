#pragma once
// One list screen's sort and filter choice: which list (type and sub), the sort key and
// order, and one bit mask per filter group. Kept in the shared SortFilterList and stored as
// text, one record as "type:sub:sortKey:order:v0_v1_...:flag".

#include "engine/CCObject.h"

#include <array>
#include <string>
#include <vector>

class SortFilter : public engine::CCObject {
public:
    // A record of that list: flag, sort key and order 0, no values.
    SortFilter(int type, int sub);
    // A record read from its text form; with any number of ":"-fields but six, every field is
    // 0 and the values are empty (such a record is of type 0, which no list keeps).
    explicit SortFilter(const std::string& text);

    static SortFilter* create(int type, int sub);
    static SortFilter* createFromText(const std::string& text);

    virtual int getType() const { return m_type; }
    virtual void setType(int type) { m_type = type; }
    virtual int getSub() const { return m_sub; }
    virtual void setSub(int sub) { m_sub = sub; }
    virtual int getSortKey() const { return m_sortKey; }
    virtual void setSortKey(int sortKey) { m_sortKey = sortKey; }
    virtual int getOrder() const { return m_order; }
    virtual void setOrder(int order) { m_order = order; }
    virtual std::vector<int>& getValues() { return m_values; }

    // 1 while at least one group value is non-zero (as of the last updateFlag).
    int getFlag() const { return m_flag; }
    void setFlag(int flag) { m_flag = flag; }

    // The group's value; 0 past the end.
    int getValueAt(int index) const;
    // Grows the values with zeros up to the index when needed; a negative index is ignored.
    void setValueAt(int value, int index);
    void setFirstValue(int value) { setValueAt(value, 0); }
    void addBits(int bits, int index);
    void removeBits(int bits, int index);
    void clearFirstBits(int bits) { removeBits(bits, 0); }
    // Every group value 0; the groups stay.
    void clearValues();
    void updateFlag();
    // Clears the flag and saves the shared list; nothing for a null record.
    static void resetFlagAndSave(SortFilter* filter);

    // The sort key and order a new record of its type starts with.
    void applyDefaultSort();

    // Appends the record's text form.
    void toText(std::string& text) const;

    // Group 1 against the record's kind (kinds 1..5 by bits 1, 2, 4, 8, 16); passes while
    // the flag is 0 or group 1 is 0.
    bool matchesKindBits(int kind) const;
    // Group 0 against kinds 2 (bit 1) and 3 (bit 2) only; passes while the flag is 0 or
    // group 0 is 0.
    bool matchesKindTwoOrThree(int kind) const;

    // Three groups in turn, stopping at the first that refuses: group 1 against kind (1..4),
    // group 2 against the second kind (1..5), group 3 against the eight numbers (a selected
    // position whose number is above 0 passes; bit 256 passes when none is above 0). Passes
    // while the flag is 0; a group of value 0 passes.
    bool matchesThreeValues(int kind, int secondKind, const std::array<int, 8>& numbers) const;
    bool matchesKindValue(int kind) const;
    bool matchesSecondKindValue(int secondKind) const;
    bool matchesListValue(const std::array<int, 8>& numbers) const;

private:
    int m_flag = 0;
    int m_type = 0;
    int m_sub = 0;
    int m_sortKey = 0;
    int m_order = 0;
    std::vector<int> m_values;
};

// One option as a settings panel shows it: its value and name.
class FilterInfo : public engine::CCObject {
public:
    static FilterInfo* create()
    {
        auto* info = new FilterInfo();
        info->autorelease();
        return info;
    }
    virtual int getValue() const { return m_value; }
    virtual void setValue(int value) { m_value = value; }
    virtual std::string getName() const { return m_name; }
    virtual void setName(const std::string& name) { m_name = name; }

private:
    int m_value = 0;
    std::string m_name;
};

// Kind k (1..count) selected by bit k - 1 of the mask.
bool isKindBitSelected(int mask, int kind, int count);
// Eight numbers against a mask: a selected position (bit 1 << i) whose number is above 0
// passes; with `noneBit`, bit 0x100 passes numbers none of which is above 0.
bool matchesPositiveEntryBits(int mask, const std::array<int, 8>& numbers, bool noneBit);

// The shared records of the friend lists (401) and the supporter choice (10015).
SortFilter* getFriendListFilter();
SortFilter* getSupporterListFilter();

#pragma once
// Which tab each item list with an ability tab showed last, one list for the process. Stored
// under the user-defaults key "tab_data" as the records' texts ("type:subKind:tab") joined by
// ",".

#include "Classes/data/GenericArray.h"
#include "engine/CCObject.h"

#include <string>

// One list's remembered tab.
class ItemListTabData : public engine::CCObject {
public:
    ItemListTabData(int type, int subKind) : m_type(type), m_subKind(subKind) {}
    // Three ":"-separated decimal numbers (type, sub kind, tab); any other number of parts
    // leaves all three at 0.
    explicit ItemListTabData(const std::string& text);

    static ItemListTabData* create(int type, int subKind);
    static ItemListTabData* createFromText(const std::string& text);

    virtual int getType() const { return m_type; }
    virtual void setType(int type) { m_type = type; }
    virtual int getSubKind() const { return m_subKind; }
    virtual void setSubKind(int subKind) { m_subKind = subKind; }
    virtual int getTab() const { return m_tab; }
    virtual void setTab(int tab) { m_tab = tab; }

    // Appends "type:subKind:tab".
    void appendText(std::string& text) const;

private:
    int m_type = 0;
    int m_subKind = 0;
    int m_tab = 0;
};

class ItemListTabDataList : public GenericArray<ItemListTabData*> {
public:
    static constexpr const char* kDefaultsKey = "tab_data";

    // The process-wide list, created on first use.
    static ItemListTabDataList* shared();
    static void purgeShared();

    // The record of (type, sub kind); a new one on tab 0 is appended when none exists.
    static ItemListTabData* find(int type, int subKind);
    // Empties the list and appends each ","-separated record whose type is not 0.
    static void loadFromText(ItemListTabDataList* list, const std::string& text);
    // Rebuilds the shared list from "tab_data" when the key holds a text.
    static void load();
    static std::string toText(ItemListTabDataList* list);
    // Writes the shared list under "tab_data".
    static void save();
};

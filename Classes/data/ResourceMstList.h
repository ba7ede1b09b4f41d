#pragma once
// The resource table ("F_RESOURCE_MST"): resource records by id, plus two indexes from a
// grouping text to the ids of that group in row order (the group, such as "resources" or a
// screen's group, and a second grouping). A row with an empty grouping text is in no group.

#include "Classes/data/MstDataDictionary.h"
#include "Classes/data/MstDataLoader.h"
#include "Classes/data/ResourceMstBase.h"

#include "engine/CCArray.h"

#include <functional>
#include <map>
#include <string>
#include <vector>

class ResourceMstList : public MstDataDictionary<int, ResourceMst*>, public MstDataLoader {
public:
    // The index selectors of getGroupIds.
    enum GroupIndex { kGroup = 0, kSecondGroup = 1 };

    // The one table, made on first use with the writable directory as its base directory.
    static ResourceMstList* shared();

    const char* getMstKey() override;
    const char* getFileName() override;
    const char* getDecodeKey() override;
    // Row keys: "9ZCEWn0z" id, "dX0SkK3j" type, "pJ56sAEo" file name, "3LHdc6Qa" sub-folder,
    // "drE35YcF" group, "81fTkEDP" second grouping. A later row with the same id replaces.
    void readRecord(const picojson::object& row) override;
    // Removes every record and empties both indexes.
    void clearData() override;
    virtual const std::string& getBaseDirectory() const { return m_baseDirectory; }
    virtual void setBaseDirectory(const std::string& directory) { m_baseDirectory = directory; }

    // Null when absent.
    ResourceMst* getResourceMst(int id) const { return objectForKey(id); }
    // The ids of a grouping text in one index; a text not yet present gets an empty entry.
    const std::vector<int>& getGroupIds(int index, const std::string& text);
    const std::vector<int>& getGroupResourceIds(const std::string& group) { return getGroupIds(kGroup, group); }
    // A copy of the group's ids; empty (and nothing added) for a group the table lacks.
    std::vector<int> getGroupIds(const std::string& group) const;
    // A new autoreleased array of the group's records in the order of its ids, skipping ids
    // without a record; with a filter only the records it accepts (isResourceMissing).
    engine::CCArray* getGroupResources(const std::string& group,
                                       const std::function<bool(ResourceMstBase*)>& filter = nullptr) const;
    // The first record of the group whose file name equals `fileName`; null when none.
    ResourceMst* findResource(const std::string& fileName, const std::string& group);
    ResourceMst* findResourceInGroup(const std::string& fileName, const std::string& group)
    {
        return findResource(fileName, group);
    }

    ResourceMstList() = default;

private:
    std::map<std::string, std::vector<int>> m_groups[2];
    std::string m_baseDirectory;
};

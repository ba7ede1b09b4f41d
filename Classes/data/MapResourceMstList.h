#pragma once
// The map resources (field-map images and music), read row by row from "F_RESOURCE_MAP_MST"
// when asked for. Rows have the resource table's fields.

#include "Classes/data/ResourceMstBase.h"
#include "Classes/data/SeekableMstDataList.h"

#include <string>

class MapResourceMstList : public SeekableMstDataList<int, MapResourceMst> {
public:
    static MapResourceMstList* shared();

    const char* getMstKey() override;
    const char* getFileName() override;
    const char* getDecodeKey() override;
    // "9ZCEWn0z".
    int getKey(const picojson::object& row) override;
    // "9ZCEWn0z" id, "dX0SkK3j" type, "pJ56sAEo" file name, "3LHdc6Qa" sub-folder.
    void setupObject(MapResourceMst* resource, const picojson::object& row) override;

    // The record of an id; null when the table has none.
    MapResourceMst* getResourceMst(int id) { return getObject(id); }
    // The record of the n-th id in ascending order; null when n is not below the number of ids.
    MapResourceMst* getObjectAt(std::size_t n);

    void setDirectory(const std::string& directory) { m_directory = directory; }
    const std::string& getDirectory() const { return m_directory; }

private:
    MapResourceMstList() = default;
    std::string m_directory;
};

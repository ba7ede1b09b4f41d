#pragma once
// The map resources (field-map archives, event files and music), read row by row from
// "F_RESOURCE_MAP_MST" when asked for. Rows have the resource table's fields under the map
// table's id key. The files of a resource live below the base directory (the writable
// directory) in the folders that ResourceMstBase::getDirectoryPath names.

#include "Classes/data/ResourceMstBase.h"
#include "Classes/data/SeekableMstDataList.h"

#include <string>

class MapResourceMstList : public SeekableMstDataList<int, MapResourceMst> {
public:
    static MapResourceMstList* shared();

    const char* getMstKey() override;
    const char* getFileName() override;
    const char* getDecodeKey() override;
    // "Xtg01gcC".
    int getKey(const picojson::object& row) override;
    // "Xtg01gcC" id, "dX0SkK3j" type, "pJ56sAEo" file name, "3LHdc6Qa" sub-folder.
    void setupObject(MapResourceMst* resource, const picojson::object& row) override;

    // The record of an id; null when the table has none.
    MapResourceMst* getResourceMst(int id) { return getObject(id); }
    // The record of the n-th id in ascending order; null when n is not below the number of ids.
    MapResourceMst* getObjectAt(std::size_t n);

    // The directory the resources' folders are joined to: the writable directory unless one was
    // set (asked each time, so that the list follows the writable directory it is used with).
    virtual std::string getBasePath() const;
    virtual void setBasePath(const std::string& path) { m_basePath = path; }

    // The forced re-download, once the table is loaded and the save data's flag is set: every
    // resource with a stored version gets version 0 and loses its versioned files in the
    // current language folder and in "common_lang" (where downloads are put); then the flag is
    // cleared and saved. Names or sub-folders that would leave the base directory delete nothing.
    void onLoaded() override;

private:
    MapResourceMstList() = default;
    std::string m_basePath;
};

#pragma once
// One downloadable resource file (sprite sheet, layout, sound bank, movie, archive): its id,
// type, plain file name and the sub-folder below the language and quality folders. Type 400
// marks sound resources, which exist only in the common folder, in quality "sd", under a
// folder ending in "/ios/". `ResourceMst` rows come from the resource table, `MapResourceMst`
// rows from the map-resource table; code tells the two apart by their dynamic type.

#include "engine/CCObject.h"

#include <string>

class ResourceMstBase : public engine::CCObject {
public:
    static constexpr int kSoundType = 400;

    virtual int getKey() const { return getId(); }
    virtual int getId() const { return m_id; }
    virtual void setId(int id) { m_id = id; }
    virtual int getType() const { return m_type; }
    virtual void setType(int type) { m_type = type; }
    virtual const std::string& getFileName() const { return m_fileName; }
    virtual void setFileName(const std::string& name) { m_fileName = name; }
    virtual const std::string& getSubFolder() const { return m_subFolder; }
    virtual void setSubFolder(const std::string& folder) { m_subFolder = folder; }

    // The plain file name for version 0, else "Ver<version>_<file name>". Empty for a file
    // name that may not be joined to a folder (one holding "/" or "..").
    static std::string getVersionedFileName(const ResourceMstBase* resource, int version);
    // The folder below the writable directory: "" when folder or quality is empty;
    // "<folder>/<sub-folder>/ios/" for type 400; "<folder>/<quality>/<sub-folder>/" otherwise.
    // Empty too when the sub-folder starts with "/" or holds "..".
    static std::string getDirectoryPath(const ResourceMstBase* resource, const std::string& folder,
                                        const std::string& quality);
    // Whether the file of the resource's current version (the common folder first, then the
    // current language) is absent from the writable directory. False when the version is 0.
    static bool isCurrentVersionMissing(const ResourceMstBase* resource);
    // Whether the resource's file is on the device for the current language and quality: the
    // language folder, then "common_lang", is looked up in the resource's version record (only
    // resource-table rows have one, so a map resource is never available); the first folder
    // with a version decides: downloaded into the writable directory, or shipped in the bundle
    // (the plain sub-folder path for sound, "cpk/" + folder otherwise).
    virtual bool isAvailable() const;

protected:
    ResourceMstBase() = default;

private:
    int m_id = 0;
    int m_type = 0;
    std::string m_fileName;
    std::string m_subFolder;
};

// The filter of the start-up road's group queries ("PRE_TUTO", "TUTO"): a resource that is
// not null and not available.
bool isResourceMissing(ResourceMstBase* resource);

class ResourceMst : public ResourceMstBase {
public:
    // Autoreleased.
    static ResourceMst* create();
};

class MapResourceMst : public ResourceMstBase {
public:
    // Autoreleased.
    static MapResourceMst* create();
};

#pragma once
// Where a resource file lives and whether the client must fetch it. A resource that has any
// version in the common folder is always taken from there; otherwise from the current
// language's folder. Sound resources (type 400) always use quality "sd".

#include <string>

class FileDownloadManager;
class ResourceMstBase;
class ResourceVersionMstLocalizeBase;

// The file of a resource chosen for the current language and quality.
struct ResourceFileChoice {
    std::string folder;          // "common_lang" or a language folder
    std::string quality;         // "sd" or "hd"
    int version = 0;
    std::string fileName;        // the versioned file name
    std::string relativeFolder;  // below the writable directory and the content base, ends in "/"
};

// The per-language version record of a resource (resource or map-resource table by its
// class); null for a null resource, another class or a resource without a record.
ResourceVersionMstLocalizeBase* findResourceVersions(const ResourceMstBase* resource);

// The scene's download decision without the queueing: false for a null resource, a class
// other than the two resource classes, no version record, a version of 0 in the chosen folder,
// a name or sub-folder that would leave the writable directory, and (with `skipIfPresent`) a
// file that is already on disk. True with `choice` filled otherwise; the scene then hands it
// to its install queue.
bool decideResourceDownload(const ResourceMstBase* resource, bool skipIfPresent, ResourceFileChoice& choice);

// The content path of the game settings ("P_GS_CDN_PATH").
std::string getCdnPath();
// The scheme of the URL settings + "://" + the content path + "/".
std::string getResourceBaseUrl();
// The writable directory + relative folder + file name; the folder is created when missing.
std::string getResourceLocalPath(const ResourceFileChoice& choice);
// The content base + relative folder + file name.
std::string getResourceRemoteUrl(const ResourceFileChoice& choice);

// A single banner-category file (category 2): when `fileName` is absent from the writable
// folder of the category, its download from the content folder is queued on `manager` and
// true returned. False for an empty name, a name holding "/", "\\" or "..", a missing manager,
// and a file already present.
bool queueFileIfMissing(FileDownloadManager* manager, const std::string& fileName);

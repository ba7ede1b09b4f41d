// The master-data answer parts and table rows. Input: one byte, then a JSON text. Modulo 7:
// 0 to 4 read it as the value of the version, application-version, changed-resource,
// changed-map-resource or dungeon-resource tag; 5 as the per-language versions of an answer;
// 6 as rows of the resource, resource-version and URL tables, after which every resource is
// put through the download decision and every name through the URL completion.
// Checked after each input: no download list holds a key twice, the changed-resource lists
// hold only ids and versions above 0, and no chosen path leaves the writable directory.

#include "fuzz/FuzzSupport.h"

#include "Classes/data/DataResponseParts.h"
#include "Classes/data/DownloadMstFile.h"
#include "Classes/data/DownloadMstFileList.h"
#include "Classes/data/DownloadResourceList.h"
#include "Classes/data/DungeonResourceLoadMst.h"
#include "Classes/data/MstDataLoader.h"
#include "Classes/data/ResourceDownload.h"
#include "Classes/data/ResourceMstList.h"
#include "Classes/data/ResourceVersionMstLocalizeList.h"
#include "Classes/data/ResourceVersionMstLocalizeResponse.h"
#include "Classes/data/UrlMst.h"
#include "engine/CCArray.h"
#include "engine/CCInteger.h"

#include <picojson.h>

#include <cstdio>
#include <cstdlib>
#include <set>
#include <string>

namespace {

const char* const kDataPartsTags[] = {"v9eXq07H", "hcD0ej1v", "Y6j0NJho", "XTz8dp5A", "1IfDqR4n"};

void dataPartsFail(const char* what)
{
    std::fprintf(stderr, "data parts: %s\n", what);
    std::abort();
}

void dataPartsCheckLists()
{
    for (bool background : {true, false}) {
        std::set<std::string> keys;
        for (engine::CCObject* o : *DownloadMstFileList::shared()->getFiles(background))
            if (!keys.insert(static_cast<DownloadMstFile*>(o)->getKey()).second) dataPartsFail("a key listed twice");
    }
    for (engine::CCDictionary* dict :
         {DownloadResourceList::shared()->getPending(), DownloadResourceList::shared()->getMapPending()}) {
        engine::CCArray* ids = dict->allKeys();
        if (ids == nullptr) continue;
        for (engine::CCObject* o : *ids) {
            auto* record = static_cast<ResourceVersionMstBase*>(
                dict->objectForIntKey(static_cast<engine::CCInteger*>(o)->getValue()));
            if (record->getId() <= 0 || record->getVersion() <= 0) dataPartsFail("a row without id or version queued");
        }
    }
}

void dataPartsReadRows(const picojson::value& value)
{
    if (!value.is<picojson::array>()) return;
    for (const picojson::value& row : value.get<picojson::array>()) {
        if (!row.is<picojson::object>()) continue;
        ResourceMstList::shared()->readRecord(row.get<picojson::object>());
        ResourceVersionMstLocalizeList::shared()->readRecord(row.get<picojson::object>());
        UrlMst::shared()->readRecord(row.get<picojson::object>());
    }
    if (engine::CCArray* ids = ResourceMstList::shared()->allKeys()) {
        for (engine::CCObject* o : *ids) {
            ResourceFileChoice choice;
            ResourceMst* resource = ResourceMstList::shared()->getResourceMst(static_cast<engine::CCInteger*>(o)->getValue());
            if (!decideResourceDownload(resource, false, choice)) continue;
            const std::string path = choice.relativeFolder + choice.fileName;
            if (path.find("..") != std::string::npos || path[0] == '/') dataPartsFail("a path leaves the directory");
        }
    }
    if (engine::CCArray* names = UrlMst::shared()->allKeys())
        for (engine::CCObject* o : *names) UrlMst::shared()->getUrl(static_cast<engine::CCString*>(o)->getCString());
}

void dataPartsReset()
{
    DownloadMstFileList::shared()->clear(true);
    DownloadMstFileList::shared()->clear(false);
    DownloadResourceList::shared()->clear();
    DungeonResourceLoadMstList::shared()->removeAllObjects();
    ResourceMstList::shared()->clearData();
    ResourceVersionMstLocalizeList::shared()->clearData();
    UrlMst::shared()->clearData();
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    fuzzsupport::scratchFolder();
    registerDataResponseParts();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    if (size < 1) return 0;
    fuzzsupport::InputScope scope;
    const unsigned selector = data[0] % 7;
    picojson::value value;
    const std::string text(reinterpret_cast<const char*>(data + 1), size - 1);
    if (!parseMstJson(text, "fuzz", value)) return 0;
    if (selector < 5) {
        picojson::object body;
        body[kDataPartsTags[selector]] = value;
        parseBodyTag(body, kDataPartsTags[selector], false, (data[0] & 0x80) != 0);
    } else if (selector == 5) {
        auto* part = new ResourceVersionMstLocalizeResponse();
        part->autorelease();
        ResponseData::parseTagValue(part, value);
    } else {
        dataPartsReadRows(value);
    }
    dataPartsCheckLists();
    dataPartsReset();
    return 0;
}

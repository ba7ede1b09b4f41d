#pragma once
// MstFixture plus empty download lists, resource tables, URL table and settings before and
// after each test.

#include "Classes/data/AppVersionInfo.h"
#include "Classes/data/DownloadMstFileList.h"
#include "Classes/data/DownloadResourceList.h"
#include "Classes/data/DungeonResourceLoadMst.h"
#include "Classes/data/GameSettingInfo.h"
#include "Classes/data/ResourceLocale.h"
#include "Classes/data/ResourceMapVersionMstLocalizeList.h"
#include "Classes/data/ResourceMstList.h"
#include "Classes/data/ResourceVersionMstLocalizeList.h"
#include "Classes/data/UrlMst.h"
#include "Classes/net/UrlSettings.h"
#include "platform/idle_timer/IdleTimer.h"
#include "tests/Classes/data/MstFixture.h"

class DownloadFixture : public MstFixture {
protected:
    void SetUp() override
    {
        MstFixture::SetUp();
        resetShared();
    }
    void TearDown() override
    {
        resetShared();
        MstFixture::TearDown();
    }

    static void resetShared()
    {
        DownloadMstFileList::shared()->clear(true);
        DownloadMstFileList::shared()->clear(false);
        DownloadResourceList::shared()->clear();
        DungeonResourceLoadMstList::shared()->removeAllObjects();
        ResourceMstList::shared()->clearData();
        ResourceVersionMstLocalizeList::shared()->clearData();
        ResourceMapVersionMstLocalizeList::shared()->clearData();
        UrlMst::shared()->clearData();
        GameSettingInfo::clear();
        ResourceLocale::setLanguageFolderSource(nullptr);
        ResourceLocale::setHDSource(nullptr);
        setResourceRefreshGate(nullptr);
        UrlSettings::reset();
        AppVersionInfo::shared()->reset();
        platform::IdleTimer::shared().reset();
    }

    // The row of a resource-version record: id and the versions given as folder -> {sd, hd}.
    static std::string versionRow(const char* idKey, int id, const std::map<std::string, std::pair<int, int>>& versions)
    {
        picojson::object row;
        row[idKey] = picojson::value(std::to_string(id));
        std::size_t count = 0;
        const LocalizedVersionKeys* keys = localizedVersionKeys(count);
        for (std::size_t i = 0; i < count; ++i) {
            auto it = versions.find(keys[i].folder);
            if (it == versions.end()) continue;
            row[keys[i].sdKey] = picojson::value(std::to_string(it->second.first));
            row[keys[i].hdKey] = picojson::value(std::to_string(it->second.second));
        }
        return picojson::value(row).serialize();
    }

    static picojson::object parseRow(const std::string& json)
    {
        picojson::value v;
        picojson::parse(v, json);
        return v.get<picojson::object>();
    }
};

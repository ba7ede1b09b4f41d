#include "Classes/home/NoticeMst.h"

#include "Classes/data/text/LocalizationManager.h"
#include "Classes/home/InformationParameter.h"
#include "Classes/home/UserNoticeInfo.h"
#include "Classes/net/ResponseTagTable.h"
#include "Classes/net/ServerTimeInfo.h"
#include "Classes/util/text/ConvertHelpers.h"
#include "Classes/util/text/DateText.h"

#include <cstdlib>
#include <cstring>
#include <map>

NoticeMst* NoticeMst::create()
{
    auto* notice = new NoticeMst();
    notice->autorelease();
    return notice;
}

bool NoticeMst::setField(const char* key, const char* value)
{
    struct TextField {
        const char* key;
        void (NoticeMst::*set)(const std::string&);
    };
    static const TextField kTexts[] = {
        {"15Y3fBmF", &NoticeMst::setTitle},      {"1d8R5ajV", &NoticeMst::setUpdateDate},
        {"VjJQ51uG", &NoticeMst::setSecondText}, {"m8ivD4NX", &NoticeMst::setThirdText},
        {"o6n5aQ8C", &NoticeMst::setNewStart},   {"9miE75sp", &NoticeMst::setNewEnd},
        {"5r8HSq1N", &NoticeMst::setFourthText}, {"M9ZKJY3w", &NoticeMst::setFifthText},
        {"DSJpb89M", &NoticeMst::setPeriodText}, {"1X65WPLU", &NoticeMst::setPageUrl},
        {"I2PbiZ1f", &NoticeMst::setPopupStart}, {"GTESVt57", &NoticeMst::setPopupEnd},
    };
    struct IntField {
        const char* key;
        void (NoticeMst::*set)(int);
    };
    static const IntField kInts[] = {
        {"td06MKEX", &NoticeMst::setId},       {"5GNraZM0", &NoticeMst::setCategory},
        {"w7VR6ypY", &NoticeMst::setPriority}, {"oIra47LK", &NoticeMst::setLinkType},
        {"QLfe23bu", &NoticeMst::setReadFlagIndex},
    };
    for (const TextField& field : kTexts) {
        if (std::strcmp(key, field.key) == 0) {
            (this->*field.set)(value);
            return true;
        }
    }
    for (const IntField& field : kInts) {
        if (std::strcmp(key, field.key) == 0) {
            (this->*field.set)(std::atoi(value));
            return true;
        }
    }
    if (std::strcmp(key, "8amsKpQ2") == 0) {
        setPopup(std::atoi(value) > 0);
        return true;
    }
    return false;
}

bool NoticeMst::isListedBefore(const NoticeMst* a, const NoticeMst* b)
{
    if (a->getPriority() != b->getPriority())
        return a->getPriority() > b->getPriority();
    return a->getCategory() < b->getCategory();
}

NoticeMstList* NoticeMstList::shared()
{
    static NoticeMstList* list = new NoticeMstList();
    return list;
}

NoticeMstList::~NoticeMstList()
{
    for (auto& kind : m_kinds)
        kind.second->release();
}

GenericArray<NoticeMst*>* NoticeMstList::getNoticeList(int kind)
{
    for (auto& held : m_kinds)
        if (held.first == kind)
            return held.second;
    GenericArray<NoticeMst*>* list = GenericArray<NoticeMst*>::create();
    list->retain();
    m_kinds.emplace_back(kind, list);
    return list;
}

NoticeMst* NoticeMstList::findNotice(int id)
{
    for (auto& held : m_kinds)
        for (unsigned int i = 0; i < held.second->count(); ++i)
            if (held.second->objectAtIndex(i)->getId() == id)
                return held.second->objectAtIndex(i);
    return nullptr;
}

NoticeMstResponse::~NoticeMstResponse()
{
    if (m_notice)
        m_notice->release();
}

void NoticeMstResponse::onParseBegin(const picojson::value&)
{
    m_list = NoticeMstList::shared()->getNoticeList(m_kind);
    if (option == 0)
        m_list->removeAllObjects();
}

bool NoticeMstResponse::readParam(int, int fieldIndex, const char* key, const char* value, bool last)
{
    if (fieldIndex == 0 || !m_notice) {
        if (m_notice)
            m_notice->release();
        m_notice = NoticeMst::create();
        m_notice->retain();
    }
    m_notice->setField(key, value);
    if (last) {
        if (!m_list)
            m_list = NoticeMstList::shared()->getNoticeList(m_kind);
        m_list->addObject(m_notice);
        m_notice->release();
        m_notice = nullptr;
    }
    return true;
}

void NoticeMstResponse::registerTags()
{
    // The tag table gives each of the four tags its kind as the row's value.
    ResponseTagTable::registerFactory("NoticeMstResponse", [](const ResponseTagRow& row, bool) -> ResponseData* {
        return new NoticeMstResponse(row.valueCount > 0 ? row.values[0] : 0, 0);
    });
}

int getNoticeGroup(const NoticeMst* notice)
{
    const std::vector<int> pieces = splitToInts(notice->getUpdateDate(), "-");
    return pieces.empty() ? 0 : pieces.front();
}

bool isNoticeReadOnServer(const NoticeMst* notice)
{
    return UserNoticeInfoList::shared()->isRead(getNoticeGroup(notice), notice->getReadFlagIndex());
}

bool isNoticeRead(const NoticeMst* notice)
{
    return isNoticeReadOnServer(notice) || InformationParameter::shared()->hasReadNotice(notice->getId());
}

void markNoticeRead(const NoticeMst* notice)
{
    if (notice && !isNoticeReadOnServer(notice))
        InformationParameter::shared()->addReadNotice(notice->getId());
}

int countUnreadNotices()
{
    std::map<int, NoticeMst*> byId;
    for (int kind : {1, 3}) {
        GenericArray<NoticeMst*>* list = NoticeMstList::shared()->getNoticeList(kind);
        for (unsigned int i = 0; i < list->count(); ++i)
            byId[list->objectAtIndex(i)->getId()] = list->objectAtIndex(i);
    }
    int unread = 0;
    for (const auto& entry : byId)
        if (!isNoticeRead(entry.second))
            ++unread;
    return unread;
}

NoticeMst* findPopupNotice(std::int64_t now)
{
    for (int kind : {1, 3, 4}) {
        GenericArray<NoticeMst*>* list = NoticeMstList::shared()->getNoticeList(kind);
        for (unsigned int i = 0; i < list->count(); ++i) {
            NoticeMst* notice = list->objectAtIndex(i);
            if (!notice->isPopup() || isNoticeRead(notice))
                continue;
            if (parseDateTime(notice->getPopupStart().c_str()) <= now &&
                now < parseDateTime(notice->getPopupEnd().c_str()))
                return notice;
        }
    }
    return nullptr;
}

NoticeMst* findPopupNotice()
{
    return findPopupNotice(getDeviceTime());
}

namespace {

// The title's members; false when the title is not a JSON object.
bool noticeTitleObject(const NoticeMst* notice, picojson::object& members)
{
    picojson::value value;
    if (!notice || !picojson::parse(value, notice->getTitle()).empty() || !value.is<picojson::object>())
        return false;
    members = value.get<picojson::object>();
    return true;
}

// The current language code when it is one of the language table's codes; else empty.
std::string noticeCurrentLanguageCode()
{
    LocalizationManager* localization = LocalizationManager::shared();
    const std::string& code = localization->getLanguageCode();
    for (const auto& language : localization->getLanguages())
        if (language.second.code == code)
            return code;
    return std::string();
}

}  // namespace

std::string getNoticeTitle(const NoticeMst* notice)
{
    picojson::object members;
    if (!noticeTitleObject(notice, members))
        return std::string();
    for (const std::string& code : {noticeCurrentLanguageCode(), std::string("en")}) {
        auto it = members.find(code);
        if (!code.empty() && it != members.end() && it->second.is<std::string>())
            return it->second.get<std::string>();
    }
    return std::string();
}

std::string getNoticeLanguageCode(const NoticeMst* notice)
{
    picojson::object members;
    const std::string code = noticeCurrentLanguageCode();
    if (!code.empty() && noticeTitleObject(notice, members) && members.count(code) != 0)
        return code;
    return "en";
}

std::string getNoticePageUrl(const NoticeMst* notice, const std::string& url)
{
    if (url.compare(0, 7, "http://") != 0 && url.compare(0, 8, "https://") != 0)
        return std::string();
    std::string page = url;
    const std::size_t tag = page.find("[@@]");
    if (tag != std::string::npos)
        page.replace(tag, 4, getNoticeLanguageCode(notice));
    return page;
}

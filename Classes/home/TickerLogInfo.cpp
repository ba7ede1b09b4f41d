#include "Classes/home/TickerLogInfo.h"

#include "Classes/net/ResponseTagTable.h"
#include "Classes/ui/FooterTicker.h"

#include <cstdlib>
#include <cstring>

TickerLogInfo* TickerLogInfo::create()
{
    auto* entry = new TickerLogInfo();
    entry->autorelease();
    return entry;
}

TickerLogInfoList* TickerLogInfoList::shared()
{
    static TickerLogInfoList* list = [] {
        auto* made = new TickerLogInfoList();
        made->init();
        return made;
    }();
    return list;
}

TickerLogInfo* TickerLogInfoList::getNext()
{
    const int size = static_cast<int>(count());
    if (size == 0 || m_cursor < 0 || m_cursor >= size)
        return nullptr;
    TickerLogInfo* entry = objectAtIndex(static_cast<unsigned int>(m_cursor));
    m_cursor = m_cursor + 1 >= size ? 0 : m_cursor + 1;
    return entry;
}

void TickerLogInfoList::installTickerSources()
{
    FooterTicker::Sources sources;
    sources.nextLogEntry = [](TickerLogEntry& line) {
        TickerLogInfo* entry = shared()->getNext();
        if (!entry)
            return false;
        line.playerName = entry->getPlayerName();
        line.category = entry->getLogType();
        line.kind = entry->getLogType();
        line.value = entry->getValue();
        return true;
    };
    sources.logCount = [] { return static_cast<int>(shared()->count()); };
    FooterTicker::setSources(std::move(sources));
}

TickerLogInfoResponse::~TickerLogInfoResponse()
{
    if (m_entry)
        m_entry->release();
}

void TickerLogInfoResponse::onParseBegin(const picojson::value&)
{
    if (option != 0)
        return;
    TickerLogInfoList::shared()->removeAllObjects();
    TickerLogInfoList::shared()->setCursor(0);
}

bool TickerLogInfoResponse::readParam(int, int fieldIndex, const char* key, const char* value, bool last)
{
    if (fieldIndex == 0 || !m_entry) {
        if (m_entry)
            m_entry->release();
        m_entry = TickerLogInfo::create();
        m_entry->retain();
    }
    if (std::strcmp(key, "6TtGBmA9") == 0)
        m_entry->setLogType(std::atoi(value));
    else if (std::strcmp(key, "m3Wghr1j") == 0)
        m_entry->setFriendId(value);
    else if (std::strcmp(key, "9qh17ZUf") == 0)
        m_entry->setPlayerName(value);
    else if (std::strcmp(key, "xHZj7Va5") == 0)
        m_entry->setValue(value);
    if (last) {
        TickerLogInfoList::shared()->addObject(m_entry);
        m_entry->release();
        m_entry = nullptr;
    }
    return true;
}

void TickerLogInfoResponse::registerTag()
{
    ResponseTagTable::registerFactory("TickerLogInfoResponse",
                                      [](const ResponseTagRow&, bool) -> ResponseData* { return new TickerLogInfoResponse(0); });
}

#include "Classes/home/zvHomeMarqueeInfo.h"

#include "Classes/util/LogSink.h"
#include "Classes/util/text/DateText.h"

#include <cstdlib>

zvHomeMarqueeInfo* zvHomeMarqueeInfo::create()
{
    auto* info = new zvHomeMarqueeInfo();
    info->autorelease();
    return info;
}

void zvHomeMarqueeInfo::parseStartTime(const std::string& text)
{
    m_startTime = parseServerDateTime(text.c_str());
}

void zvHomeMarqueeInfo::parseEndTime(const std::string& text)
{
    m_endTime = parseServerDateTime(text.c_str());
}

bool zvHomeMarqueeInfo::isWaitingForImage(std::int64_t now) const
{
    return m_startTime <= now && now < m_endTime - 30 && m_state != 2;
}

bool zvHomeMarqueeInfo::isDisplayable(std::int64_t now) const
{
    return m_state == 2 && m_startTime <= now && now < m_endTime - 30;
}

std::string zvHomeMarqueeInfo::getLocalImagePath() const
{
    const std::size_t dot = m_imageUrl.rfind('.');
    const std::string extension = dot == std::string::npos ? m_imageUrl : m_imageUrl.substr(dot + 1);
    // The name comes from server data: only a picture extension of our own list may end it,
    // so it can name no other folder or kind of file.
    if (extension != "png" && extension != "jpg" && extension != "webp") {
        static bool logged = false;
        LogSink::writeOnce(logged, "zvHomeMarqueeInfo: a marquee picture address without a png, jpg or webp "
                                   "extension is refused");
        return std::string();
    }
    return std::string(kFolder) + "/HomeBanner_" + std::to_string(m_id) + "." + extension;
}

void zvHomeMarqueeInfo::setLinkText(const std::string& text)
{
    const std::size_t first = text.find(':');
    m_linkType = std::atoi(text.substr(0, first).c_str());
    if (first == std::string::npos) {
        m_linkParam1 = text;
        m_linkParam2.clear();
        return;
    }
    const std::string rest = text.substr(first + 1);
    const std::size_t second = rest.find(':');
    m_linkParam1 = rest.substr(0, second);
    m_linkParam2 = second == std::string::npos ? std::string() : rest.substr(second + 1);
}

bool zvHomeMarqueeInfo::compareMarqueeRecords(const zvHomeMarqueeInfo* a, const zvHomeMarqueeInfo* b)
{
    return a->getEndTime() - a->getStartTime() < b->getEndTime() - b->getStartTime();
}

zvHomeGenericInfo* zvHomeGenericInfo::create()
{
    auto* info = new zvHomeGenericInfo();
    info->m_id = -1;
    info->m_state = 2;
    info->m_builtIn = true;
    info->autorelease();
    return info;
}

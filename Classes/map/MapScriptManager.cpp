#include "Classes/map/MapScriptManager.h"

#include "Classes/data/mst/NpcMst.h"
#include "Classes/data/mst/NpcMstList.h"
#include "Classes/data/text/TextManager.h"
#include "Classes/map/MapManager.h"
#include "Classes/ui/StringLabelList.h"
#include "Classes/util/text/TextSplit.h"

#include <cstdlib>

namespace {

std::function<int()>& mapScriptTouchWaitOption()
{
    static std::function<int()> reader;
    return reader;
}

bool mapScriptHas(const std::string& text, const char* word) { return text.find(word) != std::string::npos; }

// The text between the keyword's "=" and the closing ">" of a tag.
std::string mapScriptTagValue(const std::string& tag, const char* word)
{
    const size_t at = tag.find(word);
    if (at == std::string::npos) return std::string();
    const size_t from = at + std::char_traits<char>::length(word);
    const size_t end = tag.size() > from && tag.back() == '>' ? tag.size() - 1 : tag.size();
    return from < end ? tag.substr(from, end - from) : std::string();
}

long mapScriptNumber(const std::string& text)
{
    const char* begin = text.c_str();
    char* end = nullptr;
    const long value = std::strtol(begin, &end, 10);
    return end == begin ? 0 : value;
}

} // namespace

MapScriptManager::~MapScriptManager()
{
    if (m_textLabel) m_textLabel->release();
    if (m_nameLabel) m_nameLabel->release();
}

void MapScriptManager::setTouchWaitOptionReader(std::function<int()> reader)
{
    mapScriptTouchWaitOption() = std::move(reader);
}

void MapScriptManager::setTextLabel(StringLabelList* label)
{
    if (label) label->retain();
    if (m_textLabel) m_textLabel->release();
    m_textLabel = label;
}

void MapScriptManager::setNameLabel(StringLabelList* label)
{
    if (label) label->retain();
    if (m_nameLabel) m_nameLabel->release();
    m_nameLabel = label;
}

void MapScriptManager::startMessage(const std::string& text)
{
    chars = splitUtf8Characters(text);
    charIndex = -1;
    shownText.clear();
    openColorTags = openSizeTags = 0;
    state = 0;
    m_tag.clear();
    m_tagOpen = false;
}

bool MapScriptManager::needsTouchWait() const
{
    if (touchWaitDisabled) return false;
    const std::function<int()>& option = mapScriptTouchWaitOption();
    if (option && option() != 0) return false;
    return MapManager::shared()->hasRunningEffectOfType(7);
}

bool MapScriptManager::hasTextBeforePage() const
{
    bool inTag = false;
    std::string tag;
    for (size_t i = static_cast<size_t>(charIndex + 1); i < chars.size(); ++i) {
        const std::string& c = chars[i];
        if (c == "\r") continue;
        if (c == "<") {
            inTag = true;
            tag.clear();
            continue;
        }
        if (c == ">") {
            if (inTag && mapScriptHas(tag, "page")) return false;
            inTag = false;
            continue;
        }
        if (inTag) tag += c;
        else return true;
    }
    return false;
}

void MapScriptManager::showText(const std::string& text)
{
    m_displayedText = text;
    if (m_textLabel) m_textLabel->setString(text);
}

void MapScriptManager::showName()
{
    if (m_nameLabel) m_nameLabel->setString(nameText);
}

bool MapScriptManager::applyTag(const std::string& tag)
{
    if (mapScriptHas(tag, "/color")) {
        --openColorTags;
        shownText += tag;
    } else if (mapScriptHas(tag, "/size")) {
        --openSizeTags;
        shownText += tag;
    } else if (mapScriptHas(tag, "color=")) {
        ++openColorTags;
        shownText += tag;
    } else if (mapScriptHas(tag, "size=")) {
        ++openSizeTags;
        shownText += tag;
    } else if (mapScriptHas(tag, "keywait")) {
        if (touched || skipToEnd) showText(shownText);
        state = 1;
        nextState = 0;
        return true;
    } else if (mapScriptHas(tag, "wait=")) {
        waitCounter = static_cast<int>(mapScriptNumber(mapScriptTagValue(tag, "wait=")));
        const bool touchWait = needsTouchWait();
        const bool textBeforePage = hasTextBeforePage();
        if (touchWait && !textBeforePage) waitCounter = 0;
        if (skipToEnd) {
            showText(shownText);
            if (!touchWait && !textBeforePage) skipToEnd = false;
        }
        state = 3;
        return true;
    } else if (mapScriptHas(tag, "speed=")) {
        speed = static_cast<int>(mapScriptNumber(mapScriptTagValue(tag, "speed=")));
        state = 3;
        return true;
    } else if (mapScriptHas(tag, "page")) {
        if (!needsTouchWait() || confirmed) {
            shownText.clear();
        } else {
            state = 2;
            nextState = 0;
        }
        brAllowed = false;
        if (skipToEnd) showText(shownText);
        return true;
    } else if (mapScriptHas(tag, "choice")) {
        showText(shownText);
        state = 4;
        return true;
    } else if (mapScriptHas(tag, "name_npc=")) {
        const int id = static_cast<int>(mapScriptNumber(mapScriptTagValue(tag, "name_npc=")));
        if (NpcMst* npc = NpcMstList::shared()->objectForKey(id)) nameText = npc->getName();
        showName();
        brAllowed = false;
    } else if (mapScriptHas(tag, "name")) {
        std::string id = mapScriptTagValue(tag, "name=");
        if (mapScriptNumber(id) > 299999) id = namePrefix + id;
        const std::string name = TextManager::shared()->getMapTellerText(id);
        nameText = name == "none" ? std::string() : name;
        showName();
        brAllowed = false;
    } else if (mapScriptHas(tag, "br")) {
        if (brAllowed) shownText += tag;
        else brAllowed = true;
    } else if (mapScriptHas(tag, "invalid_touchwait")) {
        touchWaitDisabled = true;
        brAllowed = false;
    } else if (mapScriptHas(tag, "valid_touchwait")) {
        touchWaitDisabled = false;
        brAllowed = false;
    } else if (mapScriptHas(tag, "param=")) {
        // Variables are numbered from 1; anything outside the table reads 0.
        const long number = mapScriptNumber(mapScriptTagValue(tag, "param="));
        const int value = number >= 1 && number <= 1000000 ? MapManager::shared()->getScriptVariable(static_cast<int>(number - 1)) : 0;
        shownText += std::to_string(value);
    } else {
        shownText += tag;
    }
    return false;
}

void MapScriptManager::stepMessage()
{
    if (skipToEnd) {
        waitCounter = 0;
    } else if (waitCounter > 0) {
        if (waitCounter-- != 1) return;
    }
    for (;;) {
        ++charIndex;
        if (charIndex < 0 || static_cast<size_t>(charIndex) >= chars.size()) {
            // A tag still open here is dropped with the message.
            charIndex = static_cast<int>(chars.size());
            m_tagOpen = false;
            showText(shownText);
            if (!needsTouchWait() || confirmed) {
                state = 6;
            } else {
                state = 1;
                nextState = 6;
            }
            return;
        }
        const std::string& c = chars[static_cast<size_t>(charIndex)];
        if (c == "<") {
            m_tag = c;
            m_tagOpen = true;
            continue;
        }
        if (m_tagOpen && c != ">") {
            m_tag += c;
            continue;
        }
        if (m_tagOpen) {
            m_tag += c;
            m_tagOpen = false;
            if (applyTag(m_tag)) return;
            continue;
        }
        waitCounter = skipToEnd ? 0 : speed;
        shownText += c;
        brAllowed = true;
        confirmed = false;
        std::string display = shownText;
        if (openColorTags > 0) display += "</color>";
        if (openSizeTags > 0) display += "</size>";
        if (!skipToEnd) {
            showText(display);
            return;
        }
    }
}

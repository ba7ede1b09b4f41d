#pragma once
// One home marquee record as the server lists it: a banner picture with its version, display
// period (server epoch seconds), where it shows (4 or 6 in the strip, 3 or 5 as the home's
// information message) and its link. The picture lives in the writable folder under
// "homeMarquee/HomeBanner_<id>.<extension>". Main thread only.

#include "engine/CCObject.h"

#include <cstdint>
#include <string>

namespace engine {
class CCNode;
}

class zvHomeMarqueeInfo : public engine::CCObject {
public:
    static constexpr const char* kFolder = "homeMarquee";
    // Autoreleased.
    static zvHomeMarqueeInfo* create();

    virtual int getId() const { return m_id; }
    virtual void setId(int id) { m_id = id; }
    virtual int getVersion() const { return m_version; }
    virtual void setVersion(int version) { m_version = version; }
    virtual const std::string& getImageUrl() const { return m_imageUrl; }
    virtual void setImageUrl(const std::string& url) { m_imageUrl = url; }
    // 0 new, 1 downloading, 2 ready, 3 failed.
    virtual int getState() const { return m_state; }
    virtual void setState(int state) { m_state = state; }
    virtual engine::CCNode* getNode() const { return m_node; }
    virtual void setNode(engine::CCNode* node) { m_node = node; }
    virtual const std::string& getLinkParam1() const { return m_linkParam1; }
    virtual void setLinkParam1(const std::string& text) { m_linkParam1 = text; }
    virtual const std::string& getLinkParam2() const { return m_linkParam2; }
    virtual void setLinkParam2(const std::string& text) { m_linkParam2 = text; }
    virtual bool isViewed() const { return m_viewed; }
    virtual void setViewed(bool viewed) { m_viewed = viewed; }
    virtual void setTarget(int target) { m_target = target; }
    virtual void setLinkType(int type) { m_linkType = type; }
    virtual int getTarget() const { return m_target; }
    virtual int getLinkType() const { return m_linkType; }
    virtual bool hasNoLink() const { return m_linkType == 9; }
    virtual void parseStartTime(const std::string& text);
    virtual void setStartTime(std::int64_t time) { m_startTime = time; }
    virtual std::int64_t getStartTime() const { return m_startTime; }
    virtual void parseEndTime(const std::string& text);
    virtual void setEndTime(std::int64_t time) { m_endTime = time; }
    virtual std::int64_t getEndTime() const { return m_endTime; }
    // Inside its period (less the last 30 s) and its picture not ready.
    virtual bool isWaitingForImage(std::int64_t now) const;
    virtual bool isExpired(std::int64_t now) const { return m_endTime < now; }
    // Ready, started and more than 30 s before its end.
    virtual bool isDisplayable(std::int64_t now) const;
    // "homeMarquee/HomeBanner_<id>.<extension of the URL>", relative to the writable folder.
    // Empty (logged once) when the extension is not png, jpg or webp.
    virtual std::string getLocalImagePath() const;
    virtual bool isBuiltIn() const { return m_builtIn; }

    // The link text: the type before the first ":", then the first and second parameters
    // split at the next ":". Without ":" the whole text gives the type and the first parameter.
    void setLinkText(const std::string& text);
    // Shorter display period first.
    static bool compareMarqueeRecords(const zvHomeMarqueeInfo* a, const zvHomeMarqueeInfo* b);

protected:
    zvHomeMarqueeInfo() = default;

    int m_id = 0;
    int m_version = 0;
    std::string m_imageUrl;
    int m_state = 0;
    engine::CCNode* m_node = nullptr;  // not retained: the strip owns the sprite
    std::string m_linkParam1, m_linkParam2;
    bool m_viewed = false;
    int m_target = 0;
    int m_linkType = 9;
    std::int64_t m_startTime = 0;
    std::int64_t m_endTime = 0;
    bool m_builtIn = false;
};

// The built-in default banner: always displayable, its picture an application resource.
class zvHomeGenericInfo : public zvHomeMarqueeInfo {
public:
    static zvHomeGenericInfo* create();

    bool isWaitingForImage(std::int64_t) const override { return false; }
    bool isExpired(std::int64_t) const override { return false; }
    bool isDisplayable(std::int64_t) const override { return true; }
    std::string getLocalImagePath() const override { return "image/ui/slider/zvHomeMarquee_defaultbanner.png"; }

private:
    zvHomeGenericInfo() = default;
};

#pragma once
// One page of a picture story of "F_PICTURE_STORY_MST": its id (whose master text is the page
// title), the value pages are sorted by, the switches that show it, and the story it belongs to.

#include "engine/CCObject.h"

#include <string>

class PictureStoryMst : public engine::CCObject {
public:
    PictureStoryMst() = default;

    int getId() const { return m_id; }
    void setId(int value) { m_id = value; }
    // The master text "MST_PICTURE_STORY_NAME_" + the id (the key itself when it is missing).
    std::string getName() const;
    int getOrder() const { return m_order; }
    void setOrder(int value) { m_order = value; }
    // Pages are listed by this value, ascending.
    int getSortKey() const { return m_sortKey; }
    void setSortKey(int value) { m_sortKey = value; }
    const std::string& getPageText() const { return m_pageText; }
    void setPageText(const std::string& value) { m_pageText = value; }
    // The switch that must be on for the page to show, and the one that must be off.
    int getOpenSwitch() const { return m_openSwitch; }
    void setOpenSwitch(int value) { m_openSwitch = value; }
    int getCloseSwitch() const { return m_closeSwitch; }
    void setCloseSwitch(int value) { m_closeSwitch = value; }
    const std::string& getStoryName() const { return m_storyName; }
    void setStoryName(const std::string& value) { m_storyName = value; }

private:
    int m_id = 0;
    int m_order = 0;
    int m_sortKey = 0;
    std::string m_pageText;
    int m_openSwitch = 0;
    int m_closeSwitch = 0;
    std::string m_storyName;
};

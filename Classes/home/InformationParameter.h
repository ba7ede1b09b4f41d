#pragma once
// The shared state of the information screens: the mode they were opened in (0 the list in the
// game, 1 the list from the title's information menu, 2 a notice popup of the home screen, 3 a
// page popup of the home screen) and the notices opened since the last read report that the
// server had not marked read, each once, in order of reading. One record for the process.
// Main thread only.

#include <string>
#include <vector>

namespace engine {
class CCNode;
}

class GameScene;
class GameSprite;

class InformationParameter {
public:
    static InformationParameter* shared();

    virtual int getMode() const { return m_mode; }
    virtual void setMode(int mode) { m_mode = mode; }

    // Appends the id unless it is there.
    void addReadNotice(int id);
    bool hasReadNotice(int id) const;
    int getReadNoticeCount() const { return static_cast<int>(m_readNotices.size()); }
    void clearReadNotices() { m_readNotices.clear(); }
    // The ids in reading order, decimal, joined by "," ("" for none).
    std::string joinReadNotices() const;

private:
    InformationParameter() = default;
    virtual ~InformationParameter() = default;

    int m_mode = 0;
    std::vector<int> m_readNotices;
};

// The news list's sub-header picture under the parent, from the layout table: in a mode other
// than 0 "info_list_title_subheader_offset", and the scene's content layer 4 then stays out of
// slide animations; in mode 0 "info_list_subheader_bg". Null when the entry or its image is
// missing.
GameSprite* addInfoListSubHeader(GameScene* scene, engine::CCNode* parent);

#pragma once
// The parameters the news screens are opened with: the mode they show (0, the plain list, by
// default). One shared record for the process. Main thread only.

namespace engine {
class CCNode;
}

class GameScene;
class GameSprite;

class InformationParameter {
public:
    static InformationParameter* shared();

    int getMode() const { return m_mode; }
    void setMode(int mode) { m_mode = mode; }

private:
    InformationParameter() = default;

    int m_mode = 0;
};

// The news list's sub-header picture under the parent, from the layout table: in a mode other
// than 0 "info_list_title_subheader_offset", and the scene's content layer 4 then stays out of
// slide animations; in mode 0 "info_list_subheader_bg". Null when the entry or its image is
// missing.
GameSprite* addInfoListSubHeader(GameScene* scene, engine::CCNode* parent);

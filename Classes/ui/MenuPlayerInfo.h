#pragma once
// The player-information screen: the player's name and team comment in input fields, rank and
// friend id. A changed name asks for a confirmation first; the yes answer hands the name to the
// one queued `UpdateUserInfoRequest`, which the step scene sends on the way out. The player's
// stored name stays the old one until the server's answer replaces it (and is put back when
// the request fails, notice -4000).

#include "Classes/ui/EditBoxGameScene.h"

#include <functional>
#include <string>

class UpdateUserInfoRequest;

// What the screen shows of the active party's leader. The unit feature fills it; the limit
// burst only when the unit's master record names one that exists.
struct PlayerInfoLeader {
    int unitId = 0;
    std::string name;
    int rarity = 0;
    int level = 0;
    int hp = 0;
    int atk = 0;
    int intelligence = 0;
    int mp = 0;
    int def = 0;
    int mnd = 0;
    bool hasLimitBurst = false;
    std::string limitBurstName;
    int limitBurstLevel = 0;
};

class MenuPlayerInfo : public EditBoxGameScene {
public:
    static constexpr int kSceneId = 1220;
    static constexpr int kConfirmPopupId = 8;
    static constexpr int kMaxNameLength = 8;
    static constexpr int kNameClass = 5;
    static constexpr int kCommentButtonId = 0;
    static constexpr int kNameButtonId = 1;
    static constexpr int kCommentTouchTag = 4;
    static constexpr int kBackButtonId = -2000;

    static constexpr int kLayer = 2;
    static constexpr int kCaptionLayer = 3;
    static constexpr int kNumberFont = 4;

    static MenuPlayerInfo* create();
    static void registerWithFactory();
    // Fills the leader of the active party and answers true; false when there is none. Without
    // a source the screen shows no leader.
    using LeaderSource = std::function<bool(PlayerInfoLeader& leader)>;
    static void setLeaderSource(LeaderSource source);
    // The registered source's answer; false without a source.
    static bool readLeader(PlayerInfoLeader& leader);
    // The x of star `index` of `count` stars of width `width` in a row centred on the
    // entry that starts at `x` and is `width` wide.
    static float rarityStarX(float x, float width, int count, int index);
    // "123,456,789" for a friend id of exactly nine characters; otherwise the localised
    // "FRIEND_ID_NOT_FOUND".
    static std::string formatFriendId(const std::string& friendId);

    ~MenuPlayerInfo() override;

    void initialize() override;
    void loadSceneResources() override;
    void sendInitialRequest() override;
    void checkResourceDownload() override;
    void setupHeader() override;
    void updateEvent() override;
    bool onTouchBegan(engine::CCTouch* touch, engine::CCEvent* event) override;
    bool onTouchEnded(engine::CCTouch* touch, engine::CCEvent* event) override;
    void onButtonPressed(SpriteButton* button) override;
    void onEditBoxEnd(int index, const std::string& text) override;
    void onConfirmYes(int popupId) override;
    void onConfirmNo(int popupId) override;
    void onNoticeClosed(int popupId) override;
    void onBack() override;

    // The window, the name and comment fields, rank, friend id and the two buttons.
    void createProfile();
    // The leader's stand plate, picture, level, name, rarity stars, stats and limit burst.
    void createLeader(const PlayerInfoLeader& leader);
    bool hasLeader() const { return m_hasLeader; }
    // The field shows the text and keeps it as its value.
    void setEditText(int index, const std::string& text);

    int getNameIndex() const { return m_nameIndex; }
    int getCommentIndex() const { return m_commentIndex; }
    UpdateUserInfoRequest* getPendingRequest() const { return m_request; }
    const std::string& getPreviousName() const { return m_previousName; }
    const std::string& getEditedName() const { return m_editedName; }

private:
    bool m_hasLeader = false;
    int m_commentIndex = -1;
    int m_nameIndex = -1;
    // Held by the request queue while queued; forgotten when it is taken out.
    UpdateUserInfoRequest* m_request = nullptr;
    std::string m_previousName;
    std::string m_editedName;
};

// The first UpdateUserInfoRequest of the connect-request queue, else a new one appended to it.
UpdateUserInfoRequest* getOrAddUpdateUserInfoRequest();

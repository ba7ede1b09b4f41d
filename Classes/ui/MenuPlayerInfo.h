#pragma once
// The player-information screen: the player's name and team comment in input fields, rank and
// friend id. A changed name asks for a confirmation first; the yes answer hands the name to the
// one queued `UpdateUserInfoRequest`, which the step scene sends on the way out. The player's
// stored name stays the old one until the server's answer replaces it (and is put back when
// the request fails, notice -4000).

#include "Classes/ui/EditBoxGameScene.h"

#include <string>

class UpdateUserInfoRequest;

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

    static MenuPlayerInfo* create();
    static void registerWithFactory();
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
    // The field shows the text and keeps it as its value.
    void setEditText(int index, const std::string& text);

    int getNameIndex() const { return m_nameIndex; }
    int getCommentIndex() const { return m_commentIndex; }
    UpdateUserInfoRequest* getPendingRequest() const { return m_request; }
    const std::string& getPreviousName() const { return m_previousName; }
    const std::string& getEditedName() const { return m_editedName; }

private:
    int m_commentIndex = -1;
    int m_nameIndex = -1;
    // Held by the request queue while queued; forgotten when it is taken out.
    UpdateUserInfoRequest* m_request = nullptr;
    std::string m_previousName;
    std::string m_editedName;
};

// The first UpdateUserInfoRequest of the connect-request queue, else a new one appended to it.
UpdateUserInfoRequest* getOrAddUpdateUserInfoRequest();

#pragma once
// The field map's script runner, as far as its message window types out a message: the
// prepared characters, the text shown so far with its tags, and the window state the step
// sets (1 wait for a touch then `nextState`; 2 the same and empty the text; 3 timed wait;
// 4 choice; 6 message finished). Main thread only.

#include "engine/CCObject.h"

#include <functional>
#include <string>
#include <vector>

class StringLabelList;

class MapScriptManager : public engine::CCObject {
public:
    MapScriptManager() = default;
    ~MapScriptManager() override;

    // Starts a message: its characters (one UTF-8 character a element), nothing shown, state 0.
    void startMessage(const std::string& text);
    // One typing step, run each frame in state 0.
    void stepMessage();
    bool needsTouchWait() const;
    bool hasTextBeforePage() const;

    // The player setting that turns touch waits off (non-zero = off); none is set by default.
    static void setTouchWaitOptionReader(std::function<int()> reader);

    void setTextLabel(StringLabelList* label);
    void setNameLabel(StringLabelList* label);

    std::vector<std::string> chars;
    int charIndex = -1;
    int waitCounter = 0;
    int speed = 0;
    std::string shownText;
    std::string nameText;
    int openColorTags = 0;
    int openSizeTags = 0;
    int state = 0;
    int nextState = 0;
    bool skipToEnd = false;
    bool touched = false;
    bool confirmed = false;
    bool brAllowed = true;
    bool touchWaitDisabled = false;
    std::string namePrefix;

    // The text last handed to each label (also without labels, for headless runs).
    const std::string& getDisplayedText() const { return m_displayedText; }

private:
    void showText(const std::string& text);
    void showName();
    // Applies a closed tag; answers true when it ends the step.
    bool applyTag(const std::string& tag);

    StringLabelList* m_textLabel = nullptr; // retained
    StringLabelList* m_nameLabel = nullptr; // retained
    std::string m_tag;
    bool m_tagOpen = false;
    std::string m_displayedText;
};

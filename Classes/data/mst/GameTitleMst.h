#pragma once
// One game title: its id, a text and the id of its series icon. Its name is the master text
// "MST_GAME_TITLE_NAME_" + id; the file's name field is not kept.

#include "engine/CCObject.h"

#include <string>

class GameTitleMst : public engine::CCObject {
public:
    GameTitleMst() = default;

    const int& getId() const { return id; }
    void setId(int value) { id = value; }
    std::string getName() const;
    // The file's name field is not kept.
    void setName(const std::string& value) { (void)value; }
    const std::string& getText() const { return text; }
    void setText(const std::string& value) { text = value; }
    const int& getIconId() const { return iconId; }
    void setIconId(int value) { iconId = value; }

private:
    int id = 0;
    std::string text;
    int iconId = 0;
};

#pragma once
// One capture of "F_CAPTURE_MST": its id, the parent id the table groups captures by, a text
// and a number. Its information text is the master text "MST_CAPTURE_INFO_" + id.

#include "engine/CCObject.h"

#include <string>

class CaptureMst : public engine::CCObject {
public:
    CaptureMst() = default;

    int getId() const { return id; }
    void setId(int value) { id = value; }
    int getParentId() const { return parentId; }
    void setParentId(int value) { parentId = value; }
    const std::string& getText() const { return text; }
    void setText(const std::string& value) { text = value; }
    int getNumber() const { return number; }
    void setNumber(int value) { number = value; }

    std::string getInfoText() const;

private:
    int id = 0;
    int parentId = 0;
    std::string text;
    int number = 0;
};

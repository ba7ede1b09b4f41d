#pragma once
// One ticket of "F_TICKET_MST": its id, group, two numbers and the ids of the targets (gachas)
// it serves; an empty target list serves every target.

#include "engine/CCObject.h"

#include <string>
#include <vector>

class TicketMst : public engine::CCObject {
public:
    TicketMst() = default;

    int getId() const { return id; }
    void setId(int value) { id = value; }
    int getFirstNumber() const { return firstNumber; }
    void setFirstNumber(int value) { firstNumber = value; }
    int getGroup() const { return group; }
    void setGroup(int value) { group = value; }
    int getSecondNumber() const { return secondNumber; }
    void setSecondNumber(int value) { secondNumber = value; }
    const std::vector<int>& getTargets() const { return targets; }
    // The ids of a ","-separated text; an empty text empties the list.
    void setTargets(const std::string& text);

    // True when the list is empty or holds the id.
    bool isTargetOf(int targetId) const;

private:
    int id = 0;
    int firstNumber = 0;
    int group = 0;
    int secondNumber = 0;
    std::vector<int> targets;
};

#pragma once
// One reduction campaign rule: its id, rule type, candidate kind and the ids it names (a
// ","-separated text). Filled by its response part only.

#include "engine/CCObject.h"

#include <string>

class ReductionExtMst : public engine::CCObject {
public:
    ReductionExtMst() = default;

    int getId() const { return id; }
    void setId(int value) { id = value; }
    int getRuleType() const { return ruleType; }
    void setRuleType(int value) { ruleType = value; }
    int getCandidateKind() const { return candidateKind; }
    void setCandidateKind(int value) { candidateKind = value; }
    const std::string& getIdList() const { return idList; }
    void setIdList(const std::string& value) { idList = value; }

private:
    int id = 0;
    int ruleType = 0;
    int candidateKind = 0;
    std::string idList;
};

#pragma once
// An explanation record: the keys of its short and long master texts (towns, important items,
// units and the explanation tables keep them). The texts are looked up when shown.

#include "engine/CCObject.h"

#include <string>

class ExplainMst : public engine::CCObject {
public:
    ExplainMst() = default;

    // shortKey = shortPrefix + "_" + decimal id, longKey = longPrefix + "_" + decimal id.
    virtual void setKeys(const std::string& shortPrefix, const std::string& longPrefix, int id);

    const std::string& getShortKey() const { return shortKey; }
    const std::string& getLongKey() const { return longKey; }
    std::string getShortText() const;
    std::string getLongText() const;

private:
    std::string shortKey;
    std::string longKey;
};

#pragma once
// One battle effect of "F_EFFECT_MST": its id, kind (1 a cell animation, 5 an effect file of
// the effect runtime, 10 a mirroring marker), scale in percent and its ":"-separated resource
// text.

#include "engine/CCObject.h"

#include <string>

class EffectMst : public engine::CCObject {
public:
    EffectMst() = default;

    int getKey() const { return id; }
    int getId() const { return id; }
    void setId(int value) { id = value; }
    int getKind() const { return kind; }
    void setKind(int value) { kind = value; }
    float getScale() const { return scale; }
    void setScale(float value) { scale = value; }
    std::string getName() const { return name; }
    void setName(const std::string& value) { name = value; }

private:
    int id = 0;
    int kind = 0;
    float scale = 0.0f;
    std::string name;
};

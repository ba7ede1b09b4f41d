#pragma once
// One timed group of effects, sounds and screen shakes of "F_EFFECT_GROUP_MST": its id and
// three ","-separated lists of ":"-separated items, read by the battle effect scheduler.

#include "engine/CCObject.h"

#include <string>

class EffectGroupMst : public engine::CCObject {
public:
    EffectGroupMst() = default;

    int getKey() const { return id; }
    int getId() const { return id; }
    void setId(int value) { id = value; }
    std::string getEffectList() const { return effectList; }
    void setEffectList(const std::string& value) { effectList = value; }
    std::string getSoundList() const { return soundList; }
    void setSoundList(const std::string& value) { soundList = value; }
    std::string getShakeList() const { return shakeList; }
    void setShakeList(const std::string& value) { shakeList = value; }

private:
    int id = 0;
    std::string effectList;
    std::string soundList;
    std::string shakeList;
};

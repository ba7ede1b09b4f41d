#pragma once

// The keyframes of one property of one node in one sequence; also the callback and sound
// channels of a sequence.

#include "engine/CCObject.h"

#include <string>

namespace engine {
class CCArray;
}

namespace engine::extension {

class CCBSequenceProperty : public CCObject {
public:
    CCBSequenceProperty();
    ~CCBSequenceProperty() override;
    static CCBSequenceProperty* create();
    virtual bool init();

    const char* getName() const { return m_name.c_str(); }
    void setName(const char* name) { m_name = name != nullptr ? name : ""; }
    int getType() const { return m_type; }
    void setType(int type) { m_type = type; }
    CCArray* getKeyframes() const { return m_keyframes; }

private:
    std::string m_name;
    int m_type = 0;
    CCArray* m_keyframes = nullptr;  // owned
};

}  // namespace engine::extension

#include "extensions/scene_file/CCBSequenceProperty.h"

#include "engine/CCArray.h"

namespace engine::extension {

CCBSequenceProperty::CCBSequenceProperty() { init(); }

CCBSequenceProperty::~CCBSequenceProperty() { CC_SAFE_RELEASE(m_keyframes); }

CCBSequenceProperty* CCBSequenceProperty::create()
{
    CCBSequenceProperty* property = new CCBSequenceProperty();
    property->autorelease();
    return property;
}

bool CCBSequenceProperty::init()
{
    if (m_keyframes == nullptr) {
        m_keyframes = new CCArray();
        m_keyframes->init();
    }
    return true;
}

}  // namespace engine::extension

#include "extensions/armature/display/CCDecorativeDisplay.h"

#include "extensions/armature/datas/CCDatas.h"
#include "extensions/armature/physics/CCColliderDetector.h"

namespace engine::extension {

namespace {
template <typename T>
void decorativeDisplayAssign(T*& field, T* value)
{
    if (field == value)
        return;
    if (value)
        value->retain();
    if (field)
        field->release();
    field = value;
}
}  // namespace

CCDecorativeDisplay* CCDecorativeDisplay::create()
{
    auto* deco = new CCDecorativeDisplay();
    deco->init();
    deco->autorelease();
    return deco;
}

CCDecorativeDisplay::~CCDecorativeDisplay()
{
    decorativeDisplayAssign<CCNode>(m_display, nullptr);
    decorativeDisplayAssign<CCDisplayData>(m_displayData, nullptr);
    decorativeDisplayAssign<CCColliderDetector>(m_colliderDetector, nullptr);
}

void CCDecorativeDisplay::setDisplay(CCNode* display)
{
    decorativeDisplayAssign(m_display, display);
}

void CCDecorativeDisplay::setDisplayData(CCDisplayData* data)
{
    decorativeDisplayAssign(m_displayData, data);
}

void CCDecorativeDisplay::setColliderDetector(CCColliderDetector* detector)
{
    decorativeDisplayAssign(m_colliderDetector, detector);
}

}  // namespace engine::extension

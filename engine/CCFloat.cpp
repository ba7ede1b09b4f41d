#include "engine/CCFloat.h"

#include "engine/CCDataVisitor.h"

namespace engine {

CCFloat::~CCFloat() = default;

void CCFloat::acceptVisitor(CCDataVisitor& visitor)
{
    visitor.visit(this);
}

CCFloat* CCFloat::create(float v)
{
    CCFloat* pRet = new CCFloat(v);
    pRet->autorelease();
    return pRet;
}

} // namespace engine

#include "engine/CCDouble.h"

#include "engine/CCDataVisitor.h"

namespace engine {

CCDouble::~CCDouble() = default;

void CCDouble::acceptVisitor(CCDataVisitor& visitor)
{
    visitor.visit(this);
}

CCDouble* CCDouble::create(double v)
{
    CCDouble* pRet = new CCDouble(v);
    pRet->autorelease();
    return pRet;
}

} // namespace engine

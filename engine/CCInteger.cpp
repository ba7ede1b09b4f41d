#include "engine/CCInteger.h"

#include "engine/CCDataVisitor.h"

namespace engine {

CCInteger::~CCInteger() = default;

void CCInteger::acceptVisitor(CCDataVisitor& visitor)
{
    visitor.visit(this);
}

CCInteger* CCInteger::create(int v)
{
    CCInteger* pRet = new CCInteger(v);
    pRet->autorelease();
    return pRet;
}

} // namespace engine

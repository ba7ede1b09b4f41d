#include "engine/CCBool.h"

#include "engine/CCDataVisitor.h"

namespace engine {

CCBool::~CCBool() = default;

void CCBool::acceptVisitor(CCDataVisitor& visitor)
{
    visitor.visit(this);
}

CCBool* CCBool::create(bool v)
{
    CCBool* pRet = new CCBool(v);
    pRet->autorelease();
    return pRet;
}

} // namespace engine

#include "engine/CCDataVisitor.h"

#include "engine/CCArray.h"
#include "engine/CCSet.h"

namespace engine {

void CCDataVisitor::visit(const CCArray* p)
{
    visitObject(p);
}

void CCDataVisitor::visit(const CCSet* p)
{
    visitObject(p);
}

} // namespace engine

#include "extensions/physics_nodes/CCPhysicsDebugNode.h"

#include "engine/platform/CCCommon.h"

// The body's idle time and the shape's kind are read from chipmunk's own structure layout.
#include <chipmunk/chipmunk_structs.h>

#include <algorithm>
#include <vector>

namespace engine::extension {

namespace {

const ccColor4F kDebugSleepingColour = {0.5f, 0.5f, 0.5f, 0.5f};
const ccColor4F kDebugIdleColour = {0.33f, 0.33f, 0.33f, 0.5f};
const ccColor4F kDebugActiveColour = {1.0f, 0.0f, 0.0f, 0.5f};
const ccColor4F kDebugConstraintColour = {0.0f, 1.0f, 0.0f, 0.5f};

CCPoint debugPoint(cpVect v) { return CCPoint(static_cast<float>(v.x), static_cast<float>(v.y)); }

void DrawShape(cpShape* shape, void* node) { static_cast<CCPhysicsDebugNode*>(node)->drawShape(shape); }

void DrawConstraint(cpConstraint* constraint, void* node)
{
    static_cast<CCPhysicsDebugNode*>(node)->drawConstraint(constraint);
}

} // namespace

CCPhysicsDebugNode* CCPhysicsDebugNode::create(cpSpace* space)
{
    CCPhysicsDebugNode* node = new CCPhysicsDebugNode();
    if (!node->init()) {
        delete node;
        return nullptr;
    }
    node->m_space = space;
    node->autorelease();
    return node;
}

ccColor4F CCPhysicsDebugNode::colorForBody(cpBody* body)
{
    cpSpace* space = cpBodyGetSpace(body);
    if (!space || cpBodyIsSleeping(body))
        return kDebugSleepingColour;
    if (body->sleeping.idleTime > cpSpaceGetSleepTimeThreshold(space))
        return kDebugIdleColour;
    return kDebugActiveColour;
}

void CCPhysicsDebugNode::drawShape(cpShape* shape)
{
    cpBody* body = cpShapeGetBody(shape);
    const ccColor4F colour = colorForBody(body);
    switch (shape->klass->type) {
    case CP_CIRCLE_SHAPE: {
        const cpVect centre = cpBodyLocalToWorld(body, cpCircleShapeGetOffset(shape));
        const cpFloat radius = cpCircleShapeGetRadius(shape);
        drawDot(debugPoint(centre), static_cast<float>(std::max(radius, 1.0)), colour);
        drawSegment(debugPoint(centre), debugPoint(cpvadd(centre, cpvmult(cpBodyGetRotation(body), radius))), 1.0f,
                    colour);
        break;
    }
    case CP_SEGMENT_SHAPE: {
        const cpVect a = cpBodyLocalToWorld(body, cpSegmentShapeGetA(shape));
        const cpVect b = cpBodyLocalToWorld(body, cpSegmentShapeGetB(shape));
        drawSegment(debugPoint(a), debugPoint(b), static_cast<float>(std::max(cpSegmentShapeGetRadius(shape), 2.0)),
                    colour);
        break;
    }
    case CP_POLY_SHAPE: {
        const int count = cpPolyShapeGetCount(shape);
        std::vector<CCPoint> points;
        points.reserve(static_cast<size_t>(count));
        for (int i = 0; i < count; ++i)
            points.push_back(debugPoint(cpBodyLocalToWorld(body, cpPolyShapeGetVert(shape, i))));
        const ccColor4F border = {colour.r, colour.g, colour.b, 0.75f};
        drawPolygon(points.data(), static_cast<unsigned int>(points.size()), colour, 1.0f, border);
        break;
    }
    default:
        // A shape kind this node does not know is left out rather than stopping the program.
        logMessage("CCPhysicsDebugNode: skipped a shape of unknown type %d", static_cast<int>(shape->klass->type));
        break;
    }
}

void CCPhysicsDebugNode::drawConstraint(cpConstraint* constraint)
{
    cpBody* a = cpConstraintGetBodyA(constraint);
    cpBody* b = cpConstraintGetBodyB(constraint);
    const ccColor4F& colour = kDebugConstraintColour;
    if (cpConstraintIsPinJoint(constraint) || cpConstraintIsSlideJoint(constraint)) {
        const bool pin = cpConstraintIsPinJoint(constraint);
        const cpVect pa = cpBodyLocalToWorld(a, pin ? cpPinJointGetAnchorA(constraint) : cpSlideJointGetAnchorA(constraint));
        const cpVect pb = cpBodyLocalToWorld(b, pin ? cpPinJointGetAnchorB(constraint) : cpSlideJointGetAnchorB(constraint));
        drawDot(debugPoint(pa), 3.0f, colour);
        drawDot(debugPoint(pb), 3.0f, colour);
        drawSegment(debugPoint(pa), debugPoint(pb), 1.0f, colour);
    } else if (cpConstraintIsPivotJoint(constraint)) {
        drawDot(debugPoint(cpBodyLocalToWorld(a, cpPivotJointGetAnchorA(constraint))), 3.0f, colour);
        drawDot(debugPoint(cpBodyLocalToWorld(b, cpPivotJointGetAnchorB(constraint))), 3.0f, colour);
    } else if (cpConstraintIsGrooveJoint(constraint)) {
        const cpVect start = cpBodyLocalToWorld(a, cpGrooveJointGetGrooveA(constraint));
        const cpVect end = cpBodyLocalToWorld(a, cpGrooveJointGetGrooveB(constraint));
        drawDot(debugPoint(cpBodyLocalToWorld(b, cpGrooveJointGetAnchorB(constraint))), 3.0f, colour);
        drawSegment(debugPoint(start), debugPoint(end), 1.0f, colour);
    }
}

void CCPhysicsDebugNode::draw()
{
    if (!m_space)
        return;
    cpSpaceEachShape(m_space, DrawShape, this);
    cpSpaceEachConstraint(m_space, DrawConstraint, this);
    CCDrawNode::draw();
    clear();
}

} // namespace engine::extension

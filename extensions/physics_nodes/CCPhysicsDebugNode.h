#pragma once
// A draw node that, each time it is drawn, draws every shape and the main joint kinds of a
// chipmunk space as coloured primitives: sleeping bodies grey, idle ones dark grey, active
// ones red, joints green.

#include "engine/draw_nodes/CCDrawNode.h"

#include <chipmunk/chipmunk.h>

namespace engine::extension {

class CCPhysicsDebugNode : public CCDrawNode {
public:
    static CCPhysicsDebugNode* create(cpSpace* space);

    void draw() override;

    cpSpace* getSpace() const { return m_space; }
    void setSpace(cpSpace* space) { m_space = space; }

    // The colour a shape of this body is drawn in.
    static ccColor4F colorForBody(cpBody* body);

    // Called for each shape and constraint of the space while drawing.
    void drawShape(cpShape* shape);
    void drawConstraint(cpConstraint* constraint);

private:
    cpSpace* m_space = nullptr;  // not owned
};

} // namespace engine::extension

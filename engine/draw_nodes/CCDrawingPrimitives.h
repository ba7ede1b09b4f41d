#pragma once
// Immediate drawing of untextured points, lines, rectangles and polygons in a current
// colour, straight from client memory. Meant for debug drawing and for code inside a
// node's draw: the current model-view and projection matrices apply. Main thread only.

#include "engine/CCGeometry.h"
#include "engine/ccTypes.h"

namespace engine {

void ccDrawPoint(const CCPoint& point);
void ccDrawLine(const CCPoint& origin, const CCPoint& destination);
void ccDrawRect(CCPoint origin, CCPoint destination);
void ccDrawSolidRect(CCPoint origin, CCPoint destination, ccColor4F color);
// A convex polygon filled in the given colour; the current colour is left alone.
// Fewer than three points draw nothing.
void ccDrawSolidPoly(const CCPoint* poli, unsigned int numberOfPoints, ccColor4F color);
// The outline, closed back to the first point or left open. Fewer than two points draw
// nothing.
void ccDrawPoly(const CCPoint* vertices, unsigned int numOfVertices, bool closePolygon);

void ccDrawColor4F(float r, float g, float b, float a);
void ccDrawColor4B(unsigned char r, unsigned char g, unsigned char b, unsigned char a);
// In points: scaled by the content scale factor into pixels.
void ccPointSize(float pointSize);

// Releases the program and forgets the lazily built state; the next draw builds it again.
void ccDrawFree();

} // namespace engine

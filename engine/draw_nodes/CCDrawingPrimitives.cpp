#include "engine/draw_nodes/CCDrawingPrimitives.h"

#include "engine/CCDirector.h"
#include "engine/shaders/CCGLProgram.h"
#include "engine/shaders/CCShaderCache.h"
#include "engine/shaders/ccGLStateCache.h"

#include <GLES2/gl2.h>

namespace engine {

// Points go to GL as they lie in memory: two tightly packed floats each.
static_assert(sizeof(CCPoint) == 2 * sizeof(GLfloat), "CCPoint must be two packed floats");

namespace {

bool s_initialized = false;
CCGLProgram* s_shader = nullptr;
GLint s_colorLocation = -1;
GLint s_pointSizeLocation = -1;
ccColor4F s_color = {1.0f, 1.0f, 1.0f, 1.0f};
GLfloat s_pointSize = 1.0f;

void lazyInit()
{
    if (s_initialized)
        return;
    s_shader = CCShaderCache::sharedShaderCache()->programForKey(kCCShader_Position_uColor);
    CC_SAFE_RETAIN(s_shader);
    if (s_shader) {
        s_colorLocation = glGetUniformLocation(s_shader->getProgram(), "u_color");
        s_pointSizeLocation = glGetUniformLocation(s_shader->getProgram(), "u_pointSize");
    }
    s_initialized = true;
}

// Program, built-in uniforms, colour and the position attribute; the caller draws.
bool prepare(const ccColor4F& color, const CCPoint* points)
{
    lazyInit();
    if (!s_shader)
        return false;
    s_shader->use();
    s_shader->setUniformsForBuiltins();
    s_shader->setUniformLocationWith4fv(s_colorLocation, &color.r, 1);
    ccGLEnableVertexAttribs(kCCVertexAttribFlag_Position);
    glVertexAttribPointer(kCCVertexAttrib_Position, 2, GL_FLOAT, GL_FALSE, 0, points);
    return true;
}

void draw(GLenum mode, GLsizei count)
{
    glDrawArrays(mode, 0, count);
    ++g_uNumberOfDraws;
}

} // namespace

void ccDrawFree()
{
    CC_SAFE_RELEASE_NULL(s_shader);
    s_initialized = false;
}

void ccDrawPoint(const CCPoint& point)
{
    if (!prepare(s_color, &point))
        return;
    s_shader->setUniformLocationWith1f(s_pointSizeLocation, s_pointSize);
    draw(GL_POINTS, 1);
}

void ccDrawLine(const CCPoint& origin, const CCPoint& destination)
{
    const CCPoint vertices[2] = {origin, destination};
    if (prepare(s_color, vertices))
        draw(GL_LINES, 2);
}

void ccDrawRect(CCPoint origin, CCPoint destination)
{
    ccDrawLine(CCPoint(origin.x, origin.y), CCPoint(destination.x, origin.y));
    ccDrawLine(CCPoint(destination.x, origin.y), CCPoint(destination.x, destination.y));
    ccDrawLine(CCPoint(destination.x, destination.y), CCPoint(origin.x, destination.y));
    ccDrawLine(CCPoint(origin.x, destination.y), CCPoint(origin.x, origin.y));
}

void ccDrawSolidRect(CCPoint origin, CCPoint destination, ccColor4F color)
{
    const CCPoint vertices[4] = {origin, CCPoint(destination.x, origin.y), destination,
                                 CCPoint(origin.x, destination.y)};
    ccDrawSolidPoly(vertices, 4, color);
}

void ccDrawSolidPoly(const CCPoint* poli, unsigned int numberOfPoints, ccColor4F color)
{
    if (!poli || numberOfPoints < 3)
        return;
    if (prepare(color, poli))
        draw(GL_TRIANGLE_FAN, static_cast<GLsizei>(numberOfPoints));
}

void ccDrawPoly(const CCPoint* vertices, unsigned int numOfVertices, bool closePolygon)
{
    if (!vertices || numOfVertices < 2)
        return;
    if (prepare(s_color, vertices))
        draw(closePolygon ? GL_LINE_LOOP : GL_LINE_STRIP, static_cast<GLsizei>(numOfVertices));
}

void ccDrawColor4F(float r, float g, float b, float a)
{
    s_color = ccColor4F{r, g, b, a};
}

void ccDrawColor4B(unsigned char r, unsigned char g, unsigned char b, unsigned char a)
{
    s_color = ccColor4F{r / 255.0f, g / 255.0f, b / 255.0f, a / 255.0f};
}

void ccPointSize(float pointSize)
{
    s_pointSize = pointSize * CCDirector::sharedDirector()->getContentScaleFactor();
}

} // namespace engine

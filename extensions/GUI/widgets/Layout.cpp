#include "extensions/GUI/widgets/Layout.h"

#include "engine/CCArray.h"
#include "engine/CCDirector.h"
#include "engine/draw_nodes/CCDrawNode.h"
#include "engine/draw_nodes/CCDrawingPrimitives.h"
#include "engine/layers_scenes/CCLayerColor.h"
#include "engine/layers_scenes/CCLayerGradient.h"
#include "engine/math/GL/matrix.h"
#include "engine/platform/CCCommon.h"
#include "engine/platform/CCEGLView.h"
#include "engine/sprite_nodes/CCSprite.h"
#include "extensions/GUI/CCControlExtension/CCScale9Sprite.h"
#include "extensions/GUI/widgets/LayoutParameter.h"

#include <GLES2/gl2.h>

#include <algorithm>

namespace engine::ui {

namespace {

// Stencil clipping state shared by every layout of the process: the surface's stencil bits
// (read when stencil clipping is switched on), the bit the innermost clipping layout uses,
// and whether the too-deep warning was given.
GLint s_layoutStencilBits = -1;
GLint s_layoutStencilLayer = -1;
bool s_layoutStencilWarned = false;

void layoutSetScissorInPoints(const CCRect& rect)
{
    if (CCEGLView* view = CCDirector::sharedDirector()->getOpenGLView()) {
        view->setScissorInPoints(rect.origin.x, rect.origin.y, rect.size.width, rect.size.height);
        return;
    }
    glScissor(static_cast<GLint>(rect.origin.x), static_cast<GLint>(rect.origin.y),
              static_cast<GLsizei>(rect.size.width), static_cast<GLsizei>(rect.size.height));
}

ccColor4B layoutOpaque(const ccColor3B& color, uint8_t opacity)
{
    return ccColor4B{color.r, color.g, color.b, opacity};
}

} // namespace

Layout::Layout() { m_widgetType = WidgetTypeContainer; }

Layout::~Layout()
{
    if (m_clippingStencil)
        m_clippingStencil->release();
}

Layout* Layout::create()
{
    Layout* layout = new Layout();
    if (layout->init()) {
        layout->autorelease();
        return layout;
    }
    delete layout;
    return nullptr;
}

bool Layout::init()
{
    if (!Widget::init())
        return false;
    setBright(true);
    setIgnoreSize(false);
    setSize(CCSizeZero);
    setAnchorPoint(CCPointZero);
    return true;
}

// ---- children ---------------------------------------------------------------------------

void Layout::addChild(CCNode* child) { addChild(child, child->getZOrder(), child->getTag()); }

void Layout::addChild(CCNode* child, int zOrder) { addChild(child, zOrder, child->getTag()); }

void Layout::addChild(CCNode* child, int zOrder, int tag)
{
    if (!child)
        return;
    supplyTheLayoutParameterLackToChild(dynamic_cast<Widget*>(child));
    Widget::addChild(child, zOrder, tag);
    m_doLayoutDirty = true;
}

void Layout::removeChild(CCNode* child) { removeChild(child, true); }

void Layout::removeChild(CCNode* child, bool cleanup)
{
    Widget::removeChild(child, cleanup);
    m_doLayoutDirty = true;
}

void Layout::removeAllChildren() { removeAllChildrenWithCleanup(true); }

void Layout::removeAllChildrenWithCleanup(bool cleanup)
{
    Widget::removeAllChildrenWithCleanup(cleanup);
    m_doLayoutDirty = true;
}

void Layout::sortAllChildren()
{
    Widget::sortAllChildren();
    doLayout();
}

void Layout::onEnter()
{
    Widget::onEnter();
    if (m_clippingStencil)
        m_clippingStencil->onEnter();
    m_doLayoutDirty = true;
    m_clippingRectDirty = true;
}

void Layout::onExit()
{
    Widget::onExit();
    if (m_clippingStencil)
        m_clippingStencil->onExit();
}

bool Layout::hitTest(const CCPoint& point)
{
    const CCPoint local = convertToNodeSpace(point);
    return local.x >= 0.0f && local.x <= m_size.width && local.y >= 0.0f && local.y <= m_size.height;
}

std::string Layout::getDescription() const { return "Layout"; }

Widget* Layout::createCloneInstance() { return Layout::create(); }

void Layout::copyClonedWidgetChildren(Widget* model) { Widget::copyClonedWidgetChildren(model); }

void Layout::onSizeChanged()
{
    Widget::onSizeChanged();
    setContentSize(m_size);
    setStencilClippingSize(m_size);
    m_doLayoutDirty = true;
    m_clippingRectDirty = true;
    if (m_backGroundImage) {
        m_backGroundImage->setPosition(CCPoint(m_size.width / 2.0f, m_size.height / 2.0f));
        if (m_backGroundScale9Enabled)
            if (auto* nine = dynamic_cast<extension::CCScale9Sprite*>(m_backGroundImage))
                nine->setPreferredSize(m_size);
    }
    if (m_colorRender)
        m_colorRender->setContentSize(m_size);
    if (m_gradientRender)
        m_gradientRender->setContentSize(m_size);
}

// ---- clipping -----------------------------------------------------------------------------

void Layout::setClippingEnabled(bool enabled)
{
    if (enabled == m_clippingEnabled)
        return;
    m_clippingEnabled = enabled;
    if (m_clippingType != ClippingTypeStencil)
        return;
    if (enabled) {
        GLint bits = 0;
        glGetIntegerv(GL_STENCIL_BITS, &bits);
        s_layoutStencilBits = bits;
        m_clippingStencil = CCDrawNode::create();
        if (m_running)
            m_clippingStencil->onEnter();
        m_clippingStencil->retain();
        setStencilClippingSize(m_size);
    } else {
        if (m_running)
            m_clippingStencil->onExit();
        m_clippingStencil->release();
        m_clippingStencil = nullptr;
    }
}

void Layout::setClippingType(int type)
{
    if (type == m_clippingType)
        return;
    const bool enabled = m_clippingEnabled;
    setClippingEnabled(false);
    m_clippingType = type;
    setClippingEnabled(enabled);
}

void Layout::setStencilClippingSize(const CCSize& size)
{
    if (!m_clippingEnabled || m_clippingType != ClippingTypeStencil || !m_clippingStencil)
        return;
    const CCPoint corners[4] = {CCPoint(0, 0), CCPoint(size.width, 0), CCPoint(size.width, size.height),
                                CCPoint(0, size.height)};
    m_clippingStencil->clear();
    m_clippingStencil->drawPolygon(corners, 4, ccColor4F{0, 1, 0, 1}, 0, ccColor4F{0, 0, 0, 0});
}

const CCRect& Layout::getClippingRect()
{
    if (!m_clippingRectDirty)
        return m_clippingRect;
    m_handleScissor = true;
    m_clippingParent = nullptr;
    // The node-space origin of a layout is its bottom-left corner, whatever the anchor.
    const CCPoint worldOrigin = convertToWorldSpace(CCPointZero);
    const CCAffineTransform t = nodeToWorldTransform();
    const float width = m_size.width * t.a;
    const float height = m_size.height * t.d;
    for (CCNode* parent = m_parent; parent; parent = parent->getParent()) {
        auto* layout = dynamic_cast<Layout*>(parent);
        if (!layout)
            break;
        if (!layout->isClippingEnabled())
            continue;
        if (!m_clippingParent)
            m_clippingParent = layout;
        if (layout->getClippingType() == ClippingTypeScissor) {
            m_handleScissor = false;
            break;
        }
    }
    CCRect rect(worldOrigin.x, worldOrigin.y, width, height);
    if (m_clippingParent) {
        // The enclosing layout may have moved since its rectangle was cached.
        m_clippingParent->m_clippingRectDirty = true;
        const CCRect parentRect = m_clippingParent->getClippingRect();
        const float left = std::max(rect.getMinX(), parentRect.getMinX());
        const float right = std::min(rect.getMaxX(), parentRect.getMaxX());
        const float bottom = std::max(rect.getMinY(), parentRect.getMinY());
        const float top = std::min(rect.getMaxY(), parentRect.getMaxY());
        rect = CCRect(left, bottom, std::max(0.0f, right - left), std::max(0.0f, top - bottom));
    }
    m_clippingRect = rect;
    m_clippingRectDirty = false;
    return m_clippingRect;
}

void Layout::visit()
{
    if (!m_enabled)
        return;
    if (!m_clippingEnabled) {
        CCNodeRGBA::visit();
        return;
    }
    if (m_clippingType == ClippingTypeStencil)
        stencilClippingVisit();
    else
        scissorClippingVisit();
}

void Layout::scissorClippingVisit()
{
    // Taken afresh each draw: the layout or an ancestor (a scrolled container, say) may have
    // moved since the last one.
    m_clippingRectDirty = true;
    const CCRect rect = getClippingRect();
    if (m_handleScissor) {
        glEnable(GL_SCISSOR_TEST);
        layoutSetScissorInPoints(rect);
        CCNodeRGBA::visit();
        glDisable(GL_SCISSOR_TEST);
        return;
    }
    // Inside another scissor layout: the enclosing box comes back for the siblings drawn
    // after this one.
    GLint saved[4] = {0, 0, 0, 0};
    glGetIntegerv(GL_SCISSOR_BOX, saved);
    layoutSetScissorInPoints(rect);
    CCNodeRGBA::visit();
    glScissor(saved[0], saved[1], saved[2], saved[3]);
}

void Layout::stencilClippingVisit()
{
    if (!m_clippingStencil || !m_clippingStencil->isVisible() || s_layoutStencilBits <= 0) {
        CCNodeRGBA::visit();
        return;
    }
    const GLint layer = s_layoutStencilLayer + 1;
    if (layer >= s_layoutStencilBits) {
        if (!s_layoutStencilWarned) {
            s_layoutStencilWarned = true;
            logMessage("Nesting more than %d stencils is not supported. Everything will be drawn without "
                       "stencil for this node and its childs.",
                       static_cast<int>(s_layoutStencilBits));
        }
        CCNodeRGBA::visit();
        return;
    }
    s_layoutStencilLayer = layer;
    const GLuint maskLayer = 1u << layer;
    const GLuint maskLayerL = maskLayer - 1;
    const GLuint maskLayerLe = maskLayer | maskLayerL;

    const GLboolean savedTestEnabled = glIsEnabled(GL_STENCIL_TEST);
    GLint savedWriteMask = 0, savedFunc = 0, savedRef = 0, savedValueMask = 0;
    GLint savedFail = 0, savedDepthFail = 0, savedPass = 0;
    glGetIntegerv(GL_STENCIL_WRITEMASK, &savedWriteMask);
    glGetIntegerv(GL_STENCIL_FUNC, &savedFunc);
    glGetIntegerv(GL_STENCIL_REF, &savedRef);
    glGetIntegerv(GL_STENCIL_VALUE_MASK, &savedValueMask);
    glGetIntegerv(GL_STENCIL_FAIL, &savedFail);
    glGetIntegerv(GL_STENCIL_PASS_DEPTH_FAIL, &savedDepthFail);
    glGetIntegerv(GL_STENCIL_PASS_DEPTH_PASS, &savedPass);

    glEnable(GL_STENCIL_TEST);
    glStencilMask(maskLayer);
    GLboolean savedDepthWrite = GL_TRUE;
    glGetBooleanv(GL_DEPTH_WRITEMASK, &savedDepthWrite);
    glDepthMask(GL_FALSE);

    // Clear this layer's bit over the whole surface; the test never passes, so only the
    // stencil changes.
    glStencilFunc(GL_NEVER, static_cast<GLint>(maskLayer), maskLayer);
    glStencilOp(GL_ZERO, GL_KEEP, GL_KEEP);
    kmGLMatrixMode(KM_GL_MODELVIEW);
    kmGLPushMatrix();
    kmGLLoadIdentity();
    kmGLMatrixMode(KM_GL_PROJECTION);
    kmGLPushMatrix();
    kmGLLoadIdentity();
    ccDrawSolidRect(CCPoint(-1, -1), CCPoint(1, 1), ccColor4F{1, 1, 1, 1});
    kmGLMatrixMode(KM_GL_PROJECTION);
    kmGLPopMatrix();
    kmGLMatrixMode(KM_GL_MODELVIEW);
    kmGLPopMatrix();

    // Set the bit where the layout's rectangle lies. The rectangle is filled exactly: the
    // stencil node's antialiased rim would reach half a point past the edge.
    glStencilFunc(GL_NEVER, static_cast<GLint>(maskLayer), maskLayer);
    glStencilOp(GL_REPLACE, GL_KEEP, GL_KEEP);
    kmGLPushMatrix();
    transform();
    ccDrawSolidRect(CCPointZero, CCPoint(m_size.width, m_size.height), ccColor4F{0, 1, 0, 1});
    kmGLPopMatrix();

    // Draw where this bit and every enclosing layout's bit are set.
    glDepthMask(savedDepthWrite);
    glStencilFunc(GL_EQUAL, static_cast<GLint>(maskLayerLe), maskLayerLe);
    glStencilOp(GL_KEEP, GL_KEEP, GL_KEEP);
    CCNodeRGBA::visit();

    glStencilFunc(static_cast<GLenum>(savedFunc), savedRef, static_cast<GLuint>(savedValueMask));
    glStencilOp(static_cast<GLenum>(savedFail), static_cast<GLenum>(savedDepthFail), static_cast<GLenum>(savedPass));
    glStencilMask(static_cast<GLuint>(savedWriteMask));
    if (!savedTestEnabled)
        glDisable(GL_STENCIL_TEST);
    s_layoutStencilLayer = layer - 1;
}

// ---- backgrounds ----------------------------------------------------------------------------

void Layout::removeBackGroundImageRenderer()
{
    if (!m_backGroundImage)
        return;
    CCNodeRGBA::removeChild(m_backGroundImage, true);
    m_backGroundImage = nullptr;
}

void Layout::addBackGroundImage()
{
    CCNode* renderer = nullptr;
    if (m_backGroundScale9Enabled) {
        extension::CCScale9Sprite* nine = extension::CCScale9Sprite::create();
        nine->setPreferredSize(m_size);
        renderer = nine;
    } else {
        renderer = CCSprite::create();
    }
    m_backGroundImage = renderer;
    CCNodeRGBA::addChild(renderer, -1, -1);
    renderer->setPosition(CCPoint(m_size.width / 2.0f, m_size.height / 2.0f));
}

void Layout::setBackGroundImageScale9Enabled(bool enabled)
{
    if (enabled == m_backGroundScale9Enabled)
        return;
    removeBackGroundImageRenderer();
    m_backGroundScale9Enabled = enabled;
    addBackGroundImage();
    if (!m_backGroundImageFileName.empty()) {
        const std::string name = m_backGroundImageFileName;
        setBackGroundImage(name.c_str(), m_bgImageTexType);
    }
    setBackGroundImageCapInsets(m_backGroundImageCapInsets);
}

void Layout::setBackGroundImage(const char* fileName, int texType)
{
    if (!fileName || fileName[0] == '\0')
        return;
    if (!m_backGroundImage)
        addBackGroundImage();
    m_backGroundImageFileName = fileName;
    m_bgImageTexType = texType;
    // The renderer is made again from the image; when the image cannot be had an empty one
    // stays, as before.
    CCNode* loaded = nullptr;
    if (m_backGroundScale9Enabled) {
        extension::CCScale9Sprite* nine = nullptr;
        if (texType == TextureResTypeLocal)
            nine = extension::CCScale9Sprite::create(fileName);
        else if (texType == TextureResTypeSpriteFrame)
            nine = extension::CCScale9Sprite::createWithSpriteFrameName(fileName);
        if (nine) {
            nine->setCapInsets(m_backGroundImageCapInsets);
            nine->setPreferredSize(m_size);
        }
        loaded = nine;
    } else {
        CCSprite* sprite = nullptr;
        if (texType == TextureResTypeLocal)
            sprite = CCSprite::create(fileName);
        else if (texType == TextureResTypeSpriteFrame)
            sprite = CCSprite::createWithSpriteFrameName(fileName);
        loaded = sprite;
    }
    if (loaded) {
        removeBackGroundImageRenderer();
        m_backGroundImage = loaded;
        CCNodeRGBA::addChild(loaded, -1, -1);
    }
    m_backGroundImageTextureSize = m_backGroundImage->getContentSize();
    m_backGroundImage->setPosition(CCPoint(m_size.width / 2.0f, m_size.height / 2.0f));
    updateBackGroundImageColor();
    updateBackGroundImageOpacity();
}

void Layout::setBackGroundImageCapInsets(const CCRect& capInsets)
{
    m_backGroundImageCapInsets = capInsets;
    if (m_backGroundScale9Enabled && m_backGroundImage)
        if (auto* nine = dynamic_cast<extension::CCScale9Sprite*>(m_backGroundImage))
            nine->setCapInsets(capInsets);
}

void Layout::setBackGroundColorType(int type)
{
    if (type == m_colorType)
        return;
    auto dropColor = [this] {
        if (m_colorRender) {
            CCNodeRGBA::removeChild(m_colorRender, true);
            m_colorRender = nullptr;
        }
    };
    auto dropGradient = [this] {
        if (m_gradientRender) {
            CCNodeRGBA::removeChild(m_gradientRender, true);
            m_gradientRender = nullptr;
        }
    };
    switch (m_colorType) {
    case BackGroundColorNone:
        dropColor();
        dropGradient();
        break;
    case BackGroundColorSolid:
        dropColor();
        break;
    case BackGroundColorGradient:
        dropGradient();
        break;
    default:
        break;
    }
    m_colorType = type;
    if (type == BackGroundColorSolid) {
        m_colorRender = CCLayerColor::create(layoutOpaque(m_cColor, m_cOpacity));
        m_colorRender->setContentSize(m_size);
        m_colorRender->setOpacity(m_cOpacity);
        m_colorRender->setColor(m_cColor);
        CCNodeRGBA::addChild(m_colorRender, -2, -1);
    } else if (type == BackGroundColorGradient) {
        m_gradientRender = CCLayerGradient::create(layoutOpaque(m_gStartColor, 255), layoutOpaque(m_gEndColor, 255),
                                                   m_alongVector);
        m_gradientRender->setContentSize(m_size);
        m_gradientRender->setOpacity(m_cOpacity);
        m_gradientRender->setStartColor(m_gStartColor);
        m_gradientRender->setEndColor(m_gEndColor);
        m_gradientRender->setVector(m_alongVector);
        CCNodeRGBA::addChild(m_gradientRender, -2, -1);
    }
}

void Layout::setBackGroundColor(const ccColor3B& color)
{
    m_cColor = color;
    if (m_colorRender)
        m_colorRender->setColor(color);
}

void Layout::setBackGroundColor(const ccColor3B& startColor, const ccColor3B& endColor)
{
    m_gStartColor = startColor;
    m_gEndColor = endColor;
    if (m_gradientRender) {
        m_gradientRender->setStartColor(startColor);
        m_gradientRender->setEndColor(endColor);
    }
}

void Layout::setBackGroundColorOpacity(uint8_t opacity)
{
    m_cOpacity = opacity;
    if (m_colorType == BackGroundColorSolid && m_colorRender)
        m_colorRender->setOpacity(opacity);
    else if (m_colorType == BackGroundColorGradient && m_gradientRender)
        m_gradientRender->setOpacity(opacity);
}

void Layout::setBackGroundColorVector(const CCPoint& vector)
{
    m_alongVector = vector;
    if (m_gradientRender)
        m_gradientRender->setVector(vector);
}

void Layout::setBackGroundImageColor(const ccColor3B& color)
{
    m_backGroundImageColor = color;
    updateBackGroundImageColor();
}

void Layout::setBackGroundImageOpacity(uint8_t opacity)
{
    m_backGroundImageOpacity = opacity;
    updateBackGroundImageOpacity();
}

void Layout::updateBackGroundImageColor()
{
    if (auto* rgba = dynamic_cast<CCRGBAProtocol*>(m_backGroundImage))
        rgba->setColor(m_backGroundImageColor);
}

void Layout::updateBackGroundImageOpacity()
{
    if (auto* rgba = dynamic_cast<CCRGBAProtocol*>(m_backGroundImage))
        rgba->setOpacity(m_backGroundImageOpacity);
}

void Layout::copySpecialProperties(Widget* model)
{
    auto* layout = dynamic_cast<Layout*>(model);
    if (!layout)
        return;
    setBackGroundImageScale9Enabled(layout->m_backGroundScale9Enabled);
    setBackGroundImage(layout->m_backGroundImageFileName.c_str(), layout->m_bgImageTexType);
    setBackGroundImageCapInsets(layout->m_backGroundImageCapInsets);
    setBackGroundColorType(layout->m_colorType);
    setBackGroundColor(layout->m_cColor);
    setBackGroundColor(layout->m_gStartColor, layout->m_gEndColor);
    setBackGroundColorOpacity(layout->m_cOpacity);
    setBackGroundColorVector(layout->m_alongVector);
    setLayoutType(layout->getLayoutType());
    setClippingEnabled(layout->m_clippingEnabled);
    setClippingType(layout->m_clippingType);
}

// ---- placement ------------------------------------------------------------------------------

void Layout::setLayoutType(int type)
{
    m_layoutType = type;
    for (unsigned int i = 0; i < m_widgetChildren->count(); ++i)
        supplyTheLayoutParameterLackToChild(dynamic_cast<Widget*>(m_widgetChildren->objectAtIndex(i)));
    m_doLayoutDirty = true;
}

void Layout::supplyTheLayoutParameterLackToChild(Widget* child)
{
    if (!child)
        return;
    switch (m_layoutType) {
    case LayoutTypeLinearVertical:
    case LayoutTypeLinearHorizontal:
        if (!child->getLayoutParameter(LayoutParameterLinear))
            child->setLayoutParameter(LinearLayoutParameter::create());
        break;
    case LayoutTypeRelative:
        if (!child->getLayoutParameter(LayoutParameterRelative))
            child->setLayoutParameter(RelativeLayoutParameter::create());
        break;
    default:
        break;
    }
}

Widget* Layout::getRelativeWidget(const char* name)
{
    if (!name)
        return nullptr;
    for (unsigned int i = 0; i < m_widgetChildren->count(); ++i) {
        auto* child = dynamic_cast<Widget*>(m_widgetChildren->objectAtIndex(i));
        if (!child)
            continue;
        auto* parameter = dynamic_cast<RelativeLayoutParameter*>(child->getLayoutParameter(LayoutParameterRelative));
        if (parameter && std::string(parameter->getRelativeName()) == name)
            return child;
    }
    return nullptr;
}

void Layout::doLayout()
{
    if (!m_doLayoutDirty)
        return;
    switch (m_layoutType) {
    case LayoutTypeLinearVertical:
        doLinearVerticalLayout();
        break;
    case LayoutTypeLinearHorizontal:
        doLinearHorizontalLayout();
        break;
    case LayoutTypeRelative:
        doRelativeLayout();
        break;
    default:
        break;
    }
    m_doLayoutDirty = false;
}

void Layout::doLinearVerticalLayout()
{
    const CCSize layoutSize = m_size;
    float topBoundary = layoutSize.height;
    for (unsigned int i = 0; i < m_widgetChildren->count(); ++i) {
        auto* child = dynamic_cast<Widget*>(m_widgetChildren->objectAtIndex(i));
        if (!child)
            continue;
        auto* parameter = dynamic_cast<LinearLayoutParameter*>(child->getLayoutParameter(LayoutParameterLinear));
        if (!parameter)
            continue;
        const CCPoint anchor = child->getAnchorPoint();
        const CCSize size = child->getSize();
        float x = anchor.x * size.width;
        float y = topBoundary - (1.0f - anchor.y) * size.height;
        if (parameter->getGravity() == LinearGravityCenterHorizontal)
            x = layoutSize.width / 2.0f - size.width * (0.5f - anchor.x);
        else if (parameter->getGravity() == LinearGravityRight)
            x = layoutSize.width - (1.0f - anchor.x) * size.width;
        const Margin& margin = parameter->getMargin();
        child->setPosition(CCPoint(x + margin.left, y - margin.top));
        topBoundary = child->getBottomInParent() - margin.bottom;
    }
}

void Layout::doLinearHorizontalLayout()
{
    const CCSize layoutSize = m_size;
    float leftBoundary = 0.0f;
    for (unsigned int i = 0; i < m_widgetChildren->count(); ++i) {
        auto* child = dynamic_cast<Widget*>(m_widgetChildren->objectAtIndex(i));
        if (!child)
            continue;
        auto* parameter = dynamic_cast<LinearLayoutParameter*>(child->getLayoutParameter(LayoutParameterLinear));
        if (!parameter)
            continue;
        const CCPoint anchor = child->getAnchorPoint();
        const CCSize size = child->getSize();
        const float x = leftBoundary + anchor.x * size.width;
        float y = layoutSize.height - (1.0f - anchor.y) * size.height;
        if (parameter->getGravity() == LinearGravityBottom)
            y = anchor.y * size.height;
        else if (parameter->getGravity() == LinearGravityCenterVertical)
            y = layoutSize.height / 2.0f - size.height * (0.5f - anchor.y);
        const Margin& margin = parameter->getMargin();
        child->setPosition(CCPoint(x + margin.left, y - margin.top));
        leftBoundary = child->getRightInParent() + margin.right;
    }
}

void Layout::doRelativeLayout()
{
    const CCSize layoutSize = m_size;
    const float W = layoutSize.width;
    const float H = layoutSize.height;
    unsigned int unplaced = 0;
    for (unsigned int i = 0; i < m_widgetChildren->count(); ++i) {
        auto* child = dynamic_cast<Widget*>(m_widgetChildren->objectAtIndex(i));
        if (!child)
            continue;
        if (auto* p = dynamic_cast<RelativeLayoutParameter*>(child->getLayoutParameter(LayoutParameterRelative))) {
            p->setPut(false);
            ++unplaced;
        }
    }
    while (unplaced > 0) {
        unsigned int placedThisPass = 0;
        for (unsigned int i = 0; i < m_widgetChildren->count(); ++i) {
            auto* child = dynamic_cast<Widget*>(m_widgetChildren->objectAtIndex(i));
            if (!child)
                continue;
            auto* parameter =
                dynamic_cast<RelativeLayoutParameter*>(child->getLayoutParameter(LayoutParameterRelative));
            if (!parameter || parameter->isPut())
                continue;
            const int align = parameter->getAlign();
            Widget* sibling = nullptr;
            const char* toName = parameter->getRelativeToWidgetName();
            if (toName[0] != '\0')
                sibling = getRelativeWidget(toName);
            if (align >= RelativeLocationAboveLeftAlign && align <= RelativeLocationBelowRightAlign && sibling) {
                auto* siblingParameter =
                    dynamic_cast<RelativeLayoutParameter*>(sibling->getLayoutParameter(LayoutParameterRelative));
                if (siblingParameter && !siblingParameter->isPut())
                    continue;  // waits for a later pass
            }
            const CCPoint a = child->getAnchorPoint();
            const CCSize s = child->getSize();
            const float w = s.width, h = s.height;
            float x = 0.0f, y = 0.0f;
            float L = 0, R = 0, B = 0, T = 0, rw = 0, rh = 0;
            if (sibling) {
                L = sibling->getLeftInParent();
                R = sibling->getRightInParent();
                B = sibling->getBottomInParent();
                T = sibling->getTopInParent();
                rw = sibling->getSize().width;
                rh = sibling->getSize().height;
            }
            const bool toSibling = align >= RelativeLocationAboveLeftAlign && align <= RelativeLocationBelowRightAlign;
            const bool located = !toSibling || sibling;
            const float left = a.x * w, right = W - (1 - a.x) * w, centerX = W / 2 - w * (0.5f - a.x);
            const float top = H - (1 - a.y) * h, bottom = a.y * h, centerY = H / 2 - h * (0.5f - a.y);
            if (located) {
                switch (align) {
                case 0: case 1: x = left; y = top; break;
                case 2: x = centerX; y = top; break;
                case 3: x = right; y = top; break;
                case 4: x = left; y = centerY; break;
                case 5: x = centerX; y = centerY; break;
                case 6: x = right; y = centerY; break;
                case 7: x = left; y = bottom; break;
                case 8: x = centerX; y = bottom; break;
                case 9: x = right; y = bottom; break;
                case 10: x = L + a.x * w; y = T + a.y * h; break;
                case 11: x = L + rw / 2 + a.x * w - w / 2; y = T + a.y * h; break;
                case 12: x = R - (1 - a.x) * w; y = T + a.y * h; break;
                case 13: x = L - (1 - a.x) * w; y = T - (1 - a.y) * h; break;
                case 14: x = L - (1 - a.x) * w; y = B + rh / 2 + a.y * h - h / 2; break;
                case 15: x = L - (1 - a.x) * w; y = B + a.y * h; break;
                case 16: x = R + a.x * w; y = T - (1 - a.y) * h; break;
                case 17: x = R + a.x * w; y = B + rh / 2 + a.y * h - h / 2; break;
                case 18: x = R + a.x * w; y = B + a.y * h; break;
                case 19: x = L + a.x * w; y = B - (1 - a.y) * h; break;
                case 20: x = L + rw / 2 + a.x * w - w / 2; y = B - (1 - a.y) * h; break;
                case 21: x = R - (1 - a.x) * w; y = B - (1 - a.y) * h; break;
                default: break;
                }
            }
            const Margin& m = parameter->getMargin();
            switch (align) {
            case 0: case 1: case 16: case 19: x += m.left; y -= m.top; break;
            case 2: case 20: y -= m.top; break;
            case 3: case 13: case 21: x -= m.right; y -= m.top; break;
            case 4: case 17: x += m.left; break;
            case 6: case 14: x -= m.right; break;
            case 7: case 10: case 18: x += m.left; y += m.bottom; break;
            case 8: case 11: y += m.bottom; break;
            case 9: case 12: case 15: x -= m.right; y += m.bottom; break;
            default: break;  // 5 and values out of range take no margin
            }
            child->setPosition(CCPoint(x, y));
            parameter->setPut(true);
            --unplaced;
            ++placedThisPass;
        }
        // Children that wait on one another in a cycle, or on a sibling that never gets
        // placed, keep their positions.
        if (placedThisPass == 0)
            break;
    }
}

} // namespace engine::ui

#pragma once
// Shows part of a sprite by a percentage from 0 to 100: a pie sweeping around a centre
// point (radial) or a rectangle growing from a point along one or both axes (bar). It
// builds its own small vertex array from the sprite's quad and draws it with the sprite's
// texture, colour and blend function.

#include "engine/CCNodeRGBA.h"
#include "engine/ccVertexTypes.h"

namespace engine {

class CCSprite;

enum CCProgressTimerType {
    kCCProgressTimerTypeRadial = 0,
    kCCProgressTimerTypeBar = 1,
};

class CCProgressTimer : public CCNodeRGBA {
public:
    CCProgressTimer();
    ~CCProgressTimer() override;

    static CCProgressTimer* create(CCSprite* sprite);
    bool initWithSprite(CCSprite* sprite);

    // Added after the node-with-colour operations, in this order.
    const ccColor3B& getColor() override;
    uint8_t getOpacity() override;
    virtual CCPoint getMidpoint() { return m_tMidpoint; }
    // Each component clamped to 0..1.
    virtual void setMidpoint(const CCPoint& midpoint);
    virtual CCPoint getBarChangeRate() { return m_tBarChangeRate; }
    virtual void setBarChangeRate(const CCPoint& rate) { m_tBarChangeRate = rate; }

    void draw() override;
    void setColor(const ccColor3B& color) override;
    void setOpacity(uint8_t opacity) override;
    void setAnchorPoint(const CCPoint& anchorPoint) override { CCNodeRGBA::setAnchorPoint(anchorPoint); }

    // Clamped to 0..100; the shape is rebuilt when the value changes.
    void setPercentage(float percentage);
    float getPercentage() const { return m_fPercentage; }
    void setSprite(CCSprite* sprite);
    CCSprite* getSprite() const { return m_pSprite; }
    void setType(CCProgressTimerType type);
    CCProgressTimerType getType() const { return m_eType; }
    // Radial: anticlockwise; bar: the outside shows instead of the inside. Drops the built
    // shape, like a change of type.
    void setReverseProgress(bool reverse);
    bool isReverseDirection() const { return m_bReverseDirection; }

    int getVertexDataCount() const { return m_nVertexDataCount; }
    const ccV2F_C4B_T2F* getVertexData() const { return m_pVertexData; }

protected:
    void updateProgress();
    void updateRadial();
    void updateBar();
    void updateColor();
    void freeVertexData();
    // Allocates `count` zeroed vertices; false (no array) when memory runs out.
    bool allocateVertexData(int count);
    ccTex2F textureCoordFromAlphaPoint(CCPoint alpha);
    ccVertex2F vertexFromAlphaPoint(CCPoint alpha);
    CCPoint boundaryTexCoord(int index);

    CCProgressTimerType m_eType = kCCProgressTimerTypeRadial;
    float m_fPercentage = 0.0f;
    CCSprite* m_pSprite = nullptr;  // retained
    int m_nVertexDataCount = 0;
    ccV2F_C4B_T2F* m_pVertexData = nullptr;  // owned
    CCPoint m_tMidpoint;
    CCPoint m_tBarChangeRate;
    bool m_bReverseDirection = false;
};

} // namespace engine

#pragma once

// The 2D particle emitter: a node that emits particles at a steady rate, moves each one in
// gravity mode (velocity with gravity, radial and tangential acceleration) or radius mode (an
// orbit whose radius and angle change over time), blends colour, size and spin from start to
// end values over each particle's life, and hands every living particle with its drawing
// position to the drawing subclass (CCParticleSystemQuad).
//
// Emitters are described by particle property lists ("maxParticles", "angle", ...), read into
// a dictionary; the texture is named by file or embedded in the list as Base64 text of gzip or
// zlib data. A list is refused (initWithDictionary answers false and logs why) when its
// "maxParticles" is outside 1 .. kCCParticleSystemMaxParticles, its "particleLifespan" is not
// positive, its "emitterType" is unknown or its embedded texture cannot be decoded.
//
// Randomness comes from the C library's rand(): seed it with srand() for repeatable runs.

#include <cstdint>
#include <string>

#include "engine/CCNode.h"
#include "engine/ccTypes.h"

namespace engine {

class CCDictionary;
class CCImage;
class CCTexture2D;

/// One particle: 104 bytes, kept in one flat array with the living ones packed at the front.
struct tCCParticle {
    CCPoint pos;       ///< relative to the emitter's reference point
    CCPoint startPos;  ///< the reference point at birth (free and relative position types)
    ccColor4F color;
    ccColor4F deltaColor;  ///< per second
    float size;
    float deltaSize;
    float rotation;       ///< degrees
    float deltaRotation;  ///< degrees per second
    float timeToLive;     ///< seconds left
    std::uint32_t atlasIndex;

    struct {  // gravity mode
        CCPoint dir;  ///< velocity, points per second
        float radialAccel;
        float tangentialAccel;
    } modeA;

    struct {  // radius mode
        float angle;             ///< radians
        float degreesPerSecond;  ///< angular speed, radians per second
        float radius;
        float deltaRadius;
    } modeB;
};
static_assert(sizeof(tCCParticle) == 104, "a particle record is 104 bytes");

enum {
    kCCParticleDurationInfinity = -1,
    kCCParticleStartSizeEqualToEndSize = -1,
    kCCParticleStartRadiusEqualToEndRadius = -1,
};

enum {
    kCCParticleModeGravity = 0,
    kCCParticleModeRadius = 1,
};

enum tCCPositionType {
    kCCPositionTypeFree = 0,      ///< particles stay where they were born in the world
    kCCPositionTypeRelative = 1,  ///< particles follow the emitter's parent
    kCCPositionTypeGrouped = 2,   ///< particles move and turn with the emitter
};

/// The most particles one system may hold: what 16-bit vertex indices can address at four
/// corners a particle.
constexpr unsigned int kCCParticleSystemMaxParticles = 16384;

class CCParticleSystem : public CCNode {
public:
    CCParticleSystem();
    ~CCParticleSystem() override;

    bool init() override;
    void update(float dt) override;
    void setScale(float scale) override;
    void setScaleX(float scaleX) override;
    void setScaleY(float scaleY) override;
    void setRotation(float rotation) override;
    using CCNode::setScale;

    // Property accessors; those of one emitter mode work in either mode.
    virtual CCNode* getBatchNode();
    virtual void setBatchNode(CCNode* batchNode);
    virtual unsigned int getAtlasIndex();
    virtual void setAtlasIndex(unsigned int index);
    virtual unsigned int getParticleCount();
    virtual float getDuration();
    virtual void setDuration(float duration);
    virtual const CCPoint& getSourcePosition();
    virtual void setSourcePosition(const CCPoint& position);
    virtual const CCPoint& getPosVar();
    virtual void setPosVar(const CCPoint& variance);
    virtual float getLife();
    virtual void setLife(float life);
    virtual float getLifeVar();
    virtual void setLifeVar(float variance);
    virtual float getAngle();
    virtual void setAngle(float angle);
    virtual float getAngleVar();
    virtual void setAngleVar(float variance);
    virtual const CCPoint& getGravity();
    virtual void setGravity(const CCPoint& gravity);
    virtual float getSpeed();
    virtual void setSpeed(float speed);
    virtual float getSpeedVar();
    virtual void setSpeedVar(float variance);
    virtual float getTangentialAccel();
    virtual void setTangentialAccel(float accel);
    virtual float getTangentialAccelVar();
    virtual void setTangentialAccelVar(float variance);
    virtual float getRadialAccel();
    virtual void setRadialAccel(float accel);
    virtual float getRadialAccelVar();
    virtual void setRadialAccelVar(float variance);
    virtual bool getRotationIsDir();
    virtual void setRotationIsDir(bool value);
    virtual float getStartRadius();
    virtual void setStartRadius(float radius);
    virtual float getStartRadiusVar();
    virtual void setStartRadiusVar(float variance);
    virtual float getEndRadius();
    virtual void setEndRadius(float radius);
    virtual float getEndRadiusVar();
    virtual void setEndRadiusVar(float variance);
    virtual float getRotatePerSecond();
    virtual void setRotatePerSecond(float degrees);
    virtual float getRotatePerSecondVar();
    virtual void setRotatePerSecondVar(float variance);
    virtual bool isActive();
    virtual bool isBlendAdditive();
    virtual void setBlendAdditive(bool additive);
    virtual float getStartSize();
    virtual void setStartSize(float size);
    virtual float getStartSizeVar();
    virtual void setStartSizeVar(float variance);
    virtual float getEndSize();
    virtual void setEndSize(float size);
    virtual float getEndSizeVar();
    virtual void setEndSizeVar(float variance);
    virtual const ccColor4F& getStartColor();
    virtual void setStartColor(const ccColor4F& color);
    virtual const ccColor4F& getStartColorVar();
    virtual void setStartColorVar(const ccColor4F& variance);
    virtual const ccColor4F& getEndColor();
    virtual void setEndColor(const ccColor4F& color);
    virtual const ccColor4F& getEndColorVar();
    virtual void setEndColorVar(const ccColor4F& variance);
    virtual float getStartSpin();
    virtual void setStartSpin(float spin);
    virtual float getStartSpinVar();
    virtual void setStartSpinVar(float variance);
    virtual float getEndSpin();
    virtual void setEndSpin(float spin);
    virtual float getEndSpinVar();
    virtual void setEndSpinVar(float variance);
    virtual float getEmissionRate();
    virtual void setEmissionRate(float rate);
    virtual unsigned int getTotalParticles();
    virtual void setTotalParticles(unsigned int total);
    virtual CCTexture2D* getTexture();
    /// Retains the new texture, releases the old one and picks the blend function for it.
    virtual void setTexture(CCTexture2D* texture);
    virtual ccBlendFunc getBlendFunc();
    virtual void setBlendFunc(ccBlendFunc blendFunc);
    virtual bool getOpacityModifyRGB();
    virtual void setOpacityModifyRGB(bool value);
    virtual tCCPositionType getPositionType();
    virtual void setPositionType(tCCPositionType type);
    virtual bool isAutoRemoveOnFinish();
    virtual void setAutoRemoveOnFinish(bool value);
    virtual int getEmitterMode();
    virtual void setEmitterMode(int mode);

    /// Makes room for n particles (all dead). False when the records cannot be allocated; the
    /// caller then releases the system.
    virtual bool initWithTotalParticles(unsigned int numberOfParticles);
    /// Hands a living particle and its drawing position to the drawing subclass.
    virtual void updateQuadWithParticle(tCCParticle* particle, const CCPoint& newPosition);
    /// Runs after each update pass (the drawing subclass uploads its vertices).
    virtual void postStep();
    virtual void updateWithNoTime();
    /// Picks the blend function and colour premultiplication that suit the texture.
    virtual void updateBlendFunc();

    /// Reads the particle property list at the name's full path.
    bool initWithFile(const char* plistFile);
    /// Reads an emitter description; `directory` (may be null) is where texture names are
    /// looked up: the folder of the file the dictionary came from.
    bool initWithDictionary(CCDictionary* dictionary, const char* directory);

    bool addParticle();
    void initParticle(tCCParticle* particle);
    void stopSystem();
    void resetSystem();
    bool isFull();

    const std::string& getPlistFile() const { return m_sPlistFile; }
    /// The records of the living particles: getParticleCount() of them.
    const tCCParticle* getParticles() const { return m_pParticles; }

protected:
    /// Base64 text of a gzip or zlib stream of an encoded image, decoded into a new image
    /// (owned by the caller); null, with a log line, when a step fails.
    static CCImage* imageFromEmbeddedData(const std::string& base64Text);
    /// The texture steps of initWithDictionary: a named file, else the embedded image.
    bool initTextureFromDictionary(CCDictionary* dictionary, const char* directory);

    std::string m_sPlistFile;
    float m_fElapsed = 0.0f;

    struct {
        CCPoint gravity;
        float speed = 0.0f;
        float speedVar = 0.0f;
        float tangentialAccel = 0.0f;
        float tangentialAccelVar = 0.0f;
        float radialAccel = 0.0f;
        float radialAccelVar = 0.0f;
        bool rotationIsDir = false;
    } modeA;

    struct {
        float startRadius = 0.0f;
        float startRadiusVar = 0.0f;
        float endRadius = 0.0f;
        float endRadiusVar = 0.0f;
        float rotatePerSecond = 0.0f;
        float rotatePerSecondVar = 0.0f;
    } modeB;

    tCCParticle* m_pParticles = nullptr;  ///< owned, calloc'ed
    float m_fEmitCounter = 0.0f;
    unsigned int m_uParticleIdx = 0;
    CCNode* m_pBatchNode = nullptr;  ///< never set: systems always draw themselves
    unsigned int m_uAtlasIndex = 0;
    bool m_bTransformSystemDirty = false;
    unsigned int m_uAllocatedParticles = 0;
    bool m_bIsActive = true;
    unsigned int m_uParticleCount = 0;
    float m_fDuration = 0.0f;
    CCPoint m_tSourcePosition;
    CCPoint m_tPosVar;
    float m_fLife = 0.0f;
    float m_fLifeVar = 0.0f;
    float m_fAngle = 0.0f;
    float m_fAngleVar = 0.0f;
    float m_fStartSize = 0.0f;
    float m_fStartSizeVar = 0.0f;
    float m_fEndSize = 0.0f;
    float m_fEndSizeVar = 0.0f;
    ccColor4F m_tStartColor{0, 0, 0, 0};
    ccColor4F m_tStartColorVar{0, 0, 0, 0};
    ccColor4F m_tEndColor{0, 0, 0, 0};
    ccColor4F m_tEndColorVar{0, 0, 0, 0};
    float m_fStartSpin = 0.0f;
    float m_fStartSpinVar = 0.0f;
    float m_fEndSpin = 0.0f;
    float m_fEndSpinVar = 0.0f;
    float m_fEmissionRate = 0.0f;
    unsigned int m_uTotalParticles = 0;
    CCTexture2D* m_pTexture = nullptr;  ///< retained
    ccBlendFunc m_tBlendFunc;
    bool m_bOpacityModifyRGB = false;
    tCCPositionType m_ePositionType = kCCPositionTypeFree;
    bool m_bIsAutoRemoveOnFinish = false;
    int m_nEmitterMode = kCCParticleModeGravity;
};

}  // namespace engine

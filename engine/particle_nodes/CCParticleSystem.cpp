#include "engine/particle_nodes/CCParticleSystem.h"

#include <GLES2/gl2.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <cstring>

#include "engine/CCDictionary.h"
#include "engine/CCFileUtils.h"
#include "engine/CCImage.h"
#include "engine/CCString.h"
#include "engine/platform/CCCommon.h"
#include "engine/support/ZipUtils.h"
#include "engine/support/base64.h"
#include "engine/textures/CCTexture2D.h"
#include "engine/textures/CCTextureCache.h"

namespace engine {

namespace {

constexpr float kRadiansToDegrees = 57.29578f;

// A random number in [-1, 1] from the C library generator.
inline float randomMinus1To1()
{
    return 2.0f * (static_cast<float>(std::rand()) * 4.656612873e-10f) - 1.0f;  // 2^-31
}

inline float clamp01(float v) { return std::min(1.0f, std::max(0.0f, v)); }

void particleLog(const std::string& file, const char* message)
{
    logMessage("particle list %s refused: %s", file.empty() ? "(dictionary)" : file.c_str(), message);
}

float particleFloatFor(CCDictionary* d, const char* key) { return d->valueForKey(key)->floatValue(); }
int particleIntFor(CCDictionary* d, const char* key) { return d->valueForKey(key)->intValue(); }

}  // namespace

CCParticleSystem::CCParticleSystem() : m_tBlendFunc{GL_ONE, GL_ONE_MINUS_SRC_ALPHA} {}

CCParticleSystem::~CCParticleSystem()
{
    std::free(m_pParticles);
    m_pParticles = nullptr;
    CC_SAFE_RELEASE(m_pTexture);
}

bool CCParticleSystem::init() { return initWithTotalParticles(150); }

bool CCParticleSystem::initWithFile(const char* plistFile)
{
    if (plistFile == nullptr) return false;
    CCFileUtils* files = CCFileUtils::sharedFileUtils();
    m_sPlistFile = files->fullPathForFilename(plistFile);
    CCDictionary* dictionary = files->createCCDictionaryWithContentsOfFile(m_sPlistFile);
    if (dictionary == nullptr) {
        particleLog(m_sPlistFile, "not a readable property list");
        return false;
    }
    const std::string name = plistFile;
    const auto slash = name.find_last_of('/');
    const std::string directory = slash == std::string::npos ? std::string() : name.substr(0, slash + 1);
    const bool ok = initWithDictionary(dictionary, directory.c_str());
    dictionary->release();
    return ok;
}

bool CCParticleSystem::initWithDictionary(CCDictionary* dictionary, const char* directory)
{
    if (dictionary == nullptr) return false;
    const int maxParticles = particleIntFor(dictionary, "maxParticles");
    if (maxParticles < 1 || static_cast<unsigned int>(maxParticles) > kCCParticleSystemMaxParticles) {
        particleLog(m_sPlistFile, "\"maxParticles\" is outside 1 .. 16384");
        return false;
    }
    if (!initWithTotalParticles(static_cast<unsigned int>(maxParticles))) return false;

    m_fAngle = particleFloatFor(dictionary, "angle");
    m_fAngleVar = particleFloatFor(dictionary, "angleVariance");
    m_fDuration = particleFloatFor(dictionary, "duration");
    m_tBlendFunc.src = static_cast<std::uint32_t>(particleIntFor(dictionary, "blendFuncSource"));
    m_tBlendFunc.dst = static_cast<std::uint32_t>(particleIntFor(dictionary, "blendFuncDestination"));
    m_tStartColor = ccc4f(particleFloatFor(dictionary, "startColorRed"), particleFloatFor(dictionary, "startColorGreen"),
                          particleFloatFor(dictionary, "startColorBlue"), particleFloatFor(dictionary, "startColorAlpha"));
    m_tStartColorVar = ccc4f(particleFloatFor(dictionary, "startColorVarianceRed"), particleFloatFor(dictionary, "startColorVarianceGreen"),
                             particleFloatFor(dictionary, "startColorVarianceBlue"), particleFloatFor(dictionary, "startColorVarianceAlpha"));
    m_tEndColor = ccc4f(particleFloatFor(dictionary, "finishColorRed"), particleFloatFor(dictionary, "finishColorGreen"),
                        particleFloatFor(dictionary, "finishColorBlue"), particleFloatFor(dictionary, "finishColorAlpha"));
    m_tEndColorVar = ccc4f(particleFloatFor(dictionary, "finishColorVarianceRed"), particleFloatFor(dictionary, "finishColorVarianceGreen"),
                           particleFloatFor(dictionary, "finishColorVarianceBlue"), particleFloatFor(dictionary, "finishColorVarianceAlpha"));
    m_fStartSize = particleFloatFor(dictionary, "startParticleSize");
    m_fStartSizeVar = particleFloatFor(dictionary, "startParticleSizeVariance");
    m_fEndSize = particleFloatFor(dictionary, "finishParticleSize");
    m_fEndSizeVar = particleFloatFor(dictionary, "finishParticleSizeVariance");
    setPosition(CCPoint(particleFloatFor(dictionary, "sourcePositionx"), particleFloatFor(dictionary, "sourcePositiony")));
    m_tPosVar = CCPoint(particleFloatFor(dictionary, "sourcePositionVariancex"), particleFloatFor(dictionary, "sourcePositionVariancey"));
    m_fStartSpin = particleFloatFor(dictionary, "rotationStart");
    m_fStartSpinVar = particleFloatFor(dictionary, "rotationStartVariance");
    m_fEndSpin = particleFloatFor(dictionary, "rotationEnd");
    m_fEndSpinVar = particleFloatFor(dictionary, "rotationEndVariance");

    m_nEmitterMode = particleIntFor(dictionary, "emitterType");
    if (m_nEmitterMode == kCCParticleModeRadius) {
        modeB.startRadius = particleFloatFor(dictionary, "maxRadius");
        modeB.startRadiusVar = particleFloatFor(dictionary, "maxRadiusVariance");
        modeB.endRadius = particleFloatFor(dictionary, "minRadius");
        modeB.endRadiusVar = 0.0f;
        modeB.rotatePerSecond = particleFloatFor(dictionary, "rotatePerSecond");
        modeB.rotatePerSecondVar = particleFloatFor(dictionary, "rotatePerSecondVariance");
    } else if (m_nEmitterMode == kCCParticleModeGravity) {
        modeA.gravity = CCPoint(particleFloatFor(dictionary, "gravityx"), particleFloatFor(dictionary, "gravityy"));
        modeA.speed = particleFloatFor(dictionary, "speed");
        modeA.speedVar = particleFloatFor(dictionary, "speedVariance");
        modeA.radialAccel = particleFloatFor(dictionary, "radialAcceleration");
        modeA.radialAccelVar = particleFloatFor(dictionary, "radialAccelVariance");
        modeA.tangentialAccel = particleFloatFor(dictionary, "tangentialAcceleration");
        modeA.tangentialAccelVar = particleFloatFor(dictionary, "tangentialAccelVariance");
        modeA.rotationIsDir = dictionary->valueForKey("rotationIsDir")->boolValue();
    } else {
        particleLog(m_sPlistFile, "unknown \"emitterType\"");
        return false;
    }

    m_fLife = particleFloatFor(dictionary, "particleLifespan");
    m_fLifeVar = particleFloatFor(dictionary, "particleLifespanVariance");
    // Editors write a lifespan of 0 with a variance for particles that live on the variance
    // alone; the rate then follows the longest life a particle can have. A list whose
    // particles cannot live at all emits nothing rather than at an infinite rate.
    float rateLife = m_fLife;
    if (!(rateLife > 0.0f))
        rateLife = m_fLife + m_fLifeVar;
    m_fEmissionRate = rateLife > 0.0f && std::isfinite(rateLife) ? static_cast<float>(m_uTotalParticles) / rateLife : 0.0f;

    return initTextureFromDictionary(dictionary, directory);
}

bool CCParticleSystem::initTextureFromDictionary(CCDictionary* dictionary, const char* directory)
{
    m_bOpacityModifyRGB = false;
    const std::string named = dictionary->valueForKey("textureFileName")->m_sString;
    const auto slash = named.find_last_of('/');
    const std::string baseName = slash == std::string::npos ? named : named.substr(slash + 1);
    // With the list's folder known the texture is looked for beside the list, whatever
    // folder the name itself carries.
    const std::string textureName = directory != nullptr ? directory + baseName : named;

    CCTextureCache* cache = CCTextureCache::sharedTextureCache();
    if (!named.empty()) {
        // A name read from the list may not lead outside the resource and data folders.
        CCFileUtils* files = CCFileUtils::sharedFileUtils();
        const std::string fullPath = directory != nullptr
            ? files->fullPathFromRelativeFileConfined(baseName.c_str(), textureName.c_str())
            : files->fullPathFromRelativeFileConfined(named.c_str(), nullptr);
        if (fullPath.empty()) {
            logMessage("particle list %s: texture \"%s\" is not a file inside the resource folders",
                       m_sPlistFile.empty() ? "(dictionary)" : m_sPlistFile.c_str(), named.c_str());
        } else {
            // A missing file is no error here (the list may embed the image), so no popup.
            const bool notify = files->isPopupNotify();
            files->setPopupNotify(false);
            CCTexture2D* texture = cache->addImage(fullPath.c_str());
            files->setPopupNotify(notify);
            if (texture != nullptr) {
                setTexture(texture);
                return true;
            }
        }
    }

    const std::string& embedded = dictionary->valueForKey("textureImageData")->m_sString;
    if (embedded.empty()) return true;
    CCImage* image = imageFromEmbeddedData(embedded);
    if (image == nullptr) {
        particleLog(m_sPlistFile, "the embedded texture cannot be decoded");
        return false;
    }
    // Cached under the texture's name, so that other systems naming it share it. A nameless
    // image gets a texture of its own: under an empty key every nameless image would share
    // the first one's texture.
    CCTexture2D* texture = cache->addUIImage(image, textureName.empty() ? nullptr : textureName.c_str());
    image->release();
    if (texture == nullptr) {
        particleLog(m_sPlistFile, "the embedded texture cannot be uploaded");
        return false;
    }
    setTexture(texture);
    if (textureName.empty()) texture->release();  // owned by this call; the system holds it now
    return true;
}

CCImage* CCParticleSystem::imageFromEmbeddedData(const std::string& base64Text)
{
    unsigned char* decoded = nullptr;
    const unsigned int decodedLength =
        base64Decode(reinterpret_cast<const unsigned char*>(base64Text.data()), static_cast<unsigned int>(base64Text.size()), &decoded);
    if (decodedLength == 0) return nullptr;
    unsigned char* inflated = nullptr;
    const int inflatedLength = ZipUtils::inflateMemory(decoded, decodedLength, &inflated);
    std::free(decoded);
    if (inflatedLength <= 0) {
        std::free(inflated);
        return nullptr;
    }
    auto* image = new CCImage();
    const bool ok = image->initWithImageData(inflated, inflatedLength);
    std::free(inflated);
    if (!ok) {
        image->release();
        return nullptr;
    }
    return image;
}

bool CCParticleSystem::initWithTotalParticles(unsigned int numberOfParticles)
{
    m_uTotalParticles = numberOfParticles;
    std::free(m_pParticles);
    m_pParticles = static_cast<tCCParticle*>(std::calloc(numberOfParticles, sizeof(tCCParticle)));
    if (m_pParticles == nullptr) {
        m_uAllocatedParticles = 0;
        m_uTotalParticles = 0;
        return false;
    }
    m_uAllocatedParticles = numberOfParticles;
    m_uParticleCount = 0;
    m_bIsActive = true;
    m_tBlendFunc = ccBlendFunc{GL_ONE, GL_ONE_MINUS_SRC_ALPHA};
    m_ePositionType = kCCPositionTypeFree;
    m_nEmitterMode = kCCParticleModeGravity;
    m_bIsAutoRemoveOnFinish = false;
    m_bTransformSystemDirty = false;
    scheduleUpdateWithPriority(1);
    return true;
}

bool CCParticleSystem::isFull() { return m_uParticleCount == m_uTotalParticles; }

bool CCParticleSystem::addParticle()
{
    if (isFull()) return false;
    initParticle(&m_pParticles[m_uParticleCount]);
    ++m_uParticleCount;
    return true;
}

void CCParticleSystem::initParticle(tCCParticle* particle)
{
    particle->timeToLive = std::max(0.0f, m_fLife + m_fLifeVar * randomMinus1To1());

    particle->pos.x = m_tSourcePosition.x + m_tPosVar.x * randomMinus1To1();
    particle->pos.y = m_tSourcePosition.y + m_tPosVar.y * randomMinus1To1();

    ccColor4F start;
    start.r = clamp01(m_tStartColor.r + m_tStartColorVar.r * randomMinus1To1());
    start.g = clamp01(m_tStartColor.g + m_tStartColorVar.g * randomMinus1To1());
    start.b = clamp01(m_tStartColor.b + m_tStartColorVar.b * randomMinus1To1());
    start.a = clamp01(m_tStartColor.a + m_tStartColorVar.a * randomMinus1To1());
    ccColor4F end;
    end.r = clamp01(m_tEndColor.r + m_tEndColorVar.r * randomMinus1To1());
    end.g = clamp01(m_tEndColor.g + m_tEndColorVar.g * randomMinus1To1());
    end.b = clamp01(m_tEndColor.b + m_tEndColorVar.b * randomMinus1To1());
    end.a = clamp01(m_tEndColor.a + m_tEndColorVar.a * randomMinus1To1());
    const float ttl = particle->timeToLive;
    particle->color = start;
    particle->deltaColor = ccc4f((end.r - start.r) / ttl, (end.g - start.g) / ttl, (end.b - start.b) / ttl,
                                 (end.a - start.a) / ttl);

    const float startSize = std::max(0.0f, m_fStartSize + m_fStartSizeVar * randomMinus1To1());
    particle->size = startSize;
    if (m_fEndSize == kCCParticleStartSizeEqualToEndSize) {
        particle->deltaSize = 0.0f;
    } else {
        const float endSize = std::max(0.0f, m_fEndSize + m_fEndSizeVar * randomMinus1To1());
        particle->deltaSize = (endSize - startSize) / ttl;
    }

    const float startSpin = m_fStartSpin + m_fStartSpinVar * randomMinus1To1();
    const float endSpin = m_fEndSpin + m_fEndSpinVar * randomMinus1To1();
    particle->rotation = startSpin;
    particle->deltaRotation = (endSpin - startSpin) / ttl;

    if (m_ePositionType == kCCPositionTypeFree) particle->startPos = convertToWorldSpace(CCPoint(0, 0));
    else if (m_ePositionType == kCCPositionTypeRelative) particle->startPos = m_position;

    const float a = (m_fAngle + m_fAngleVar * randomMinus1To1()) * kCCDegreesToRadians;

    if (m_nEmitterMode == kCCParticleModeGravity) {
        const float speed = modeA.speed + modeA.speedVar * randomMinus1To1();
        particle->modeA.dir = CCPoint(std::cos(a) * speed, std::sin(a) * speed);
        particle->modeA.radialAccel = modeA.radialAccel + modeA.radialAccelVar * randomMinus1To1();
        particle->modeA.tangentialAccel = modeA.tangentialAccel + modeA.tangentialAccelVar * randomMinus1To1();
        if (modeA.rotationIsDir)
            particle->rotation = -(std::atan2(particle->modeA.dir.y, particle->modeA.dir.x) * kRadiansToDegrees);
    } else {
        const float startRadius = modeB.startRadius + modeB.startRadiusVar * randomMinus1To1();
        const float endRadius = modeB.endRadius + modeB.endRadiusVar * randomMinus1To1();
        particle->modeB.radius = startRadius;
        particle->modeB.deltaRadius =
            modeB.endRadius == kCCParticleStartRadiusEqualToEndRadius ? 0.0f : (endRadius - startRadius) / ttl;
        particle->modeB.angle = a;
        particle->modeB.degreesPerSecond =
            (modeB.rotatePerSecond + modeB.rotatePerSecondVar * randomMinus1To1()) * kCCDegreesToRadians;
    }
}

void CCParticleSystem::stopSystem()
{
    m_bIsActive = false;
    m_fElapsed = m_fDuration;
    m_fEmitCounter = 0.0f;
}

void CCParticleSystem::resetSystem()
{
    m_bIsActive = true;
    m_fElapsed = 0.0f;
    for (m_uParticleIdx = 0; m_uParticleIdx < m_uParticleCount; ++m_uParticleIdx)
        m_pParticles[m_uParticleIdx].timeToLive = 0.0f;
}

void CCParticleSystem::update(float dt)
{
    if (m_bIsActive && m_fEmissionRate != 0.0f) {
        const float rate = 1.0f / m_fEmissionRate;
        if (m_uParticleCount < m_uTotalParticles) m_fEmitCounter += dt;
        while (m_uParticleCount < m_uTotalParticles && m_fEmitCounter > rate) {
            addParticle();
            m_fEmitCounter -= rate;
        }
        m_fElapsed += dt;
        if (m_fDuration != kCCParticleDurationInfinity && m_fDuration < m_fElapsed) stopSystem();
    }

    m_uParticleIdx = 0;
    CCPoint currentPosition;
    if (m_ePositionType == kCCPositionTypeFree) currentPosition = convertToWorldSpace(CCPoint(0, 0));
    else if (m_ePositionType == kCCPositionTypeRelative) currentPosition = m_position;

    if (m_visible) {
        while (m_uParticleIdx < m_uParticleCount) {
            tCCParticle* p = &m_pParticles[m_uParticleIdx];
            p->timeToLive -= dt;
            if (p->timeToLive > 0.0f) {
                if (m_nEmitterMode == kCCParticleModeGravity) {
                    CCPoint radial;
                    if (p->pos.x != 0.0f || p->pos.y != 0.0f) {
                        const float length = std::sqrt(p->pos.x * p->pos.x + p->pos.y * p->pos.y);
                        radial = CCPoint(p->pos.x / length, p->pos.y / length);
                    }
                    CCPoint tangential(-radial.y, radial.x);
                    tangential = tangential * p->modeA.tangentialAccel;
                    radial = radial * p->modeA.radialAccel;
                    const CCPoint acceleration = radial + tangential + modeA.gravity;
                    p->modeA.dir = p->modeA.dir + acceleration * dt;
                    p->pos = p->pos + p->modeA.dir * dt;
                } else {
                    p->modeB.angle += p->modeB.degreesPerSecond * dt;
                    p->modeB.radius += p->modeB.deltaRadius * dt;
                    p->pos.x = -std::cos(p->modeB.angle) * p->modeB.radius;
                    p->pos.y = -std::sin(p->modeB.angle) * p->modeB.radius;
                }
                p->color.r += p->deltaColor.r * dt;
                p->color.g += p->deltaColor.g * dt;
                p->color.b += p->deltaColor.b * dt;
                p->color.a += p->deltaColor.a * dt;
                p->size = std::max(0.0f, p->size + p->deltaSize * dt);
                p->rotation += p->deltaRotation * dt;

                CCPoint newPosition;
                if (m_ePositionType == kCCPositionTypeFree || m_ePositionType == kCCPositionTypeRelative)
                    newPosition = p->pos - (currentPosition - p->startPos);
                else
                    newPosition = p->pos;
                updateQuadWithParticle(p, newPosition);
                ++m_uParticleIdx;
            } else {
                // Keep the living particles packed: the last one takes this place and is
                // processed next, at the same index.
                if (m_uParticleIdx != m_uParticleCount - 1) *p = m_pParticles[m_uParticleCount - 1];
                --m_uParticleCount;
                if (m_uParticleCount == 0 && m_bIsAutoRemoveOnFinish) {
                    unscheduleUpdate();
                    if (m_parent != nullptr) m_parent->removeChild(this, true);  // may destroy this system
                    return;
                }
            }
        }
        m_bTransformSystemDirty = false;
    }
    postStep();
}

void CCParticleSystem::updateWithNoTime() { update(0.0f); }
void CCParticleSystem::updateQuadWithParticle(tCCParticle*, const CCPoint&) {}
void CCParticleSystem::postStep() {}

void CCParticleSystem::updateBlendFunc()
{
    if (m_pTexture == nullptr) return;
    m_bOpacityModifyRGB = false;
    // Only the default function is adapted; one chosen by the list or the game stays.
    if (m_tBlendFunc.src == GL_ONE && m_tBlendFunc.dst == GL_ONE_MINUS_SRC_ALPHA) {
        if (m_pTexture->hasPremultipliedAlpha()) m_bOpacityModifyRGB = true;
        else m_tBlendFunc = ccBlendFunc{GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA};
    }
}

CCTexture2D* CCParticleSystem::getTexture() { return m_pTexture; }

void CCParticleSystem::setTexture(CCTexture2D* texture)
{
    if (m_pTexture == texture) return;
    CC_SAFE_RETAIN(texture);
    CC_SAFE_RELEASE(m_pTexture);
    m_pTexture = texture;
    updateBlendFunc();
}

void CCParticleSystem::setScale(float scale)
{
    m_bTransformSystemDirty = true;
    CCNode::setScale(scale);
}
void CCParticleSystem::setScaleX(float scaleX)
{
    m_bTransformSystemDirty = true;
    CCNode::setScaleX(scaleX);
}
void CCParticleSystem::setScaleY(float scaleY)
{
    m_bTransformSystemDirty = true;
    CCNode::setScaleY(scaleY);
}
void CCParticleSystem::setRotation(float rotation)
{
    m_bTransformSystemDirty = true;
    CCNode::setRotation(rotation);
}

CCNode* CCParticleSystem::getBatchNode() { return m_pBatchNode; }
void CCParticleSystem::setBatchNode(CCNode* batchNode) { m_pBatchNode = batchNode; }
unsigned int CCParticleSystem::getAtlasIndex() { return m_uAtlasIndex; }
void CCParticleSystem::setAtlasIndex(unsigned int index) { m_uAtlasIndex = index; }
unsigned int CCParticleSystem::getParticleCount() { return m_uParticleCount; }
float CCParticleSystem::getDuration() { return m_fDuration; }
void CCParticleSystem::setDuration(float duration) { m_fDuration = duration; }
const CCPoint& CCParticleSystem::getSourcePosition() { return m_tSourcePosition; }
void CCParticleSystem::setSourcePosition(const CCPoint& position) { m_tSourcePosition = position; }
const CCPoint& CCParticleSystem::getPosVar() { return m_tPosVar; }
void CCParticleSystem::setPosVar(const CCPoint& variance) { m_tPosVar = variance; }
float CCParticleSystem::getLife() { return m_fLife; }
void CCParticleSystem::setLife(float life) { m_fLife = life; }
float CCParticleSystem::getLifeVar() { return m_fLifeVar; }
void CCParticleSystem::setLifeVar(float variance) { m_fLifeVar = variance; }
float CCParticleSystem::getAngle() { return m_fAngle; }
void CCParticleSystem::setAngle(float angle) { m_fAngle = angle; }
float CCParticleSystem::getAngleVar() { return m_fAngleVar; }
void CCParticleSystem::setAngleVar(float variance) { m_fAngleVar = variance; }
const CCPoint& CCParticleSystem::getGravity() { return modeA.gravity; }
void CCParticleSystem::setGravity(const CCPoint& gravity) { modeA.gravity = gravity; }
float CCParticleSystem::getSpeed() { return modeA.speed; }
void CCParticleSystem::setSpeed(float speed) { modeA.speed = speed; }
float CCParticleSystem::getSpeedVar() { return modeA.speedVar; }
void CCParticleSystem::setSpeedVar(float variance) { modeA.speedVar = variance; }
float CCParticleSystem::getTangentialAccel() { return modeA.tangentialAccel; }
void CCParticleSystem::setTangentialAccel(float accel) { modeA.tangentialAccel = accel; }
float CCParticleSystem::getTangentialAccelVar() { return modeA.tangentialAccelVar; }
void CCParticleSystem::setTangentialAccelVar(float variance) { modeA.tangentialAccelVar = variance; }
float CCParticleSystem::getRadialAccel() { return modeA.radialAccel; }
void CCParticleSystem::setRadialAccel(float accel) { modeA.radialAccel = accel; }
float CCParticleSystem::getRadialAccelVar() { return modeA.radialAccelVar; }
void CCParticleSystem::setRadialAccelVar(float variance) { modeA.radialAccelVar = variance; }
bool CCParticleSystem::getRotationIsDir() { return modeA.rotationIsDir; }
void CCParticleSystem::setRotationIsDir(bool value) { modeA.rotationIsDir = value; }
float CCParticleSystem::getStartRadius() { return modeB.startRadius; }
void CCParticleSystem::setStartRadius(float radius) { modeB.startRadius = radius; }
float CCParticleSystem::getStartRadiusVar() { return modeB.startRadiusVar; }
void CCParticleSystem::setStartRadiusVar(float variance) { modeB.startRadiusVar = variance; }
float CCParticleSystem::getEndRadius() { return modeB.endRadius; }
void CCParticleSystem::setEndRadius(float radius) { modeB.endRadius = radius; }
float CCParticleSystem::getEndRadiusVar() { return modeB.endRadiusVar; }
void CCParticleSystem::setEndRadiusVar(float variance) { modeB.endRadiusVar = variance; }
float CCParticleSystem::getRotatePerSecond() { return modeB.rotatePerSecond; }
void CCParticleSystem::setRotatePerSecond(float degrees) { modeB.rotatePerSecond = degrees; }
float CCParticleSystem::getRotatePerSecondVar() { return modeB.rotatePerSecondVar; }
void CCParticleSystem::setRotatePerSecondVar(float variance) { modeB.rotatePerSecondVar = variance; }
bool CCParticleSystem::isActive() { return m_bIsActive; }

bool CCParticleSystem::isBlendAdditive() { return m_tBlendFunc.src == GL_SRC_ALPHA && m_tBlendFunc.dst == GL_ONE; }

void CCParticleSystem::setBlendAdditive(bool additive)
{
    if (additive) m_tBlendFunc = ccBlendFunc{GL_SRC_ALPHA, GL_ONE};
    else if (m_pTexture != nullptr && !m_pTexture->hasPremultipliedAlpha())
        m_tBlendFunc = ccBlendFunc{GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA};
    else m_tBlendFunc = ccBlendFunc{GL_ONE, GL_ONE_MINUS_SRC_ALPHA};
}

float CCParticleSystem::getStartSize() { return m_fStartSize; }
void CCParticleSystem::setStartSize(float size) { m_fStartSize = size; }
float CCParticleSystem::getStartSizeVar() { return m_fStartSizeVar; }
void CCParticleSystem::setStartSizeVar(float variance) { m_fStartSizeVar = variance; }
float CCParticleSystem::getEndSize() { return m_fEndSize; }
void CCParticleSystem::setEndSize(float size) { m_fEndSize = size; }
float CCParticleSystem::getEndSizeVar() { return m_fEndSizeVar; }
void CCParticleSystem::setEndSizeVar(float variance) { m_fEndSizeVar = variance; }
const ccColor4F& CCParticleSystem::getStartColor() { return m_tStartColor; }
void CCParticleSystem::setStartColor(const ccColor4F& color) { m_tStartColor = color; }
const ccColor4F& CCParticleSystem::getStartColorVar() { return m_tStartColorVar; }
void CCParticleSystem::setStartColorVar(const ccColor4F& variance) { m_tStartColorVar = variance; }
const ccColor4F& CCParticleSystem::getEndColor() { return m_tEndColor; }
void CCParticleSystem::setEndColor(const ccColor4F& color) { m_tEndColor = color; }
const ccColor4F& CCParticleSystem::getEndColorVar() { return m_tEndColorVar; }
void CCParticleSystem::setEndColorVar(const ccColor4F& variance) { m_tEndColorVar = variance; }
float CCParticleSystem::getStartSpin() { return m_fStartSpin; }
void CCParticleSystem::setStartSpin(float spin) { m_fStartSpin = spin; }
float CCParticleSystem::getStartSpinVar() { return m_fStartSpinVar; }
void CCParticleSystem::setStartSpinVar(float variance) { m_fStartSpinVar = variance; }
float CCParticleSystem::getEndSpin() { return m_fEndSpin; }
void CCParticleSystem::setEndSpin(float spin) { m_fEndSpin = spin; }
float CCParticleSystem::getEndSpinVar() { return m_fEndSpinVar; }
void CCParticleSystem::setEndSpinVar(float variance) { m_fEndSpinVar = variance; }
float CCParticleSystem::getEmissionRate() { return m_fEmissionRate; }
void CCParticleSystem::setEmissionRate(float rate) { m_fEmissionRate = rate; }
unsigned int CCParticleSystem::getTotalParticles() { return m_uTotalParticles; }
void CCParticleSystem::setTotalParticles(unsigned int total)
{
    // Only the records already allocated can be used: the drawing subclass grows them.
    if (total > m_uAllocatedParticles) {
        logMessage("a particle system with room for %u particles cannot take %u", m_uAllocatedParticles, total);
        return;
    }
    m_uTotalParticles = total;
}
ccBlendFunc CCParticleSystem::getBlendFunc() { return m_tBlendFunc; }

void CCParticleSystem::setBlendFunc(ccBlendFunc blendFunc)
{
    if (m_tBlendFunc == blendFunc) return;
    m_tBlendFunc = blendFunc;
    updateBlendFunc();
}

bool CCParticleSystem::getOpacityModifyRGB() { return m_bOpacityModifyRGB; }
void CCParticleSystem::setOpacityModifyRGB(bool value) { m_bOpacityModifyRGB = value; }
tCCPositionType CCParticleSystem::getPositionType() { return m_ePositionType; }
void CCParticleSystem::setPositionType(tCCPositionType type) { m_ePositionType = type; }
bool CCParticleSystem::isAutoRemoveOnFinish() { return m_bIsAutoRemoveOnFinish; }
void CCParticleSystem::setAutoRemoveOnFinish(bool value) { m_bIsAutoRemoveOnFinish = value; }
int CCParticleSystem::getEmitterMode() { return m_nEmitterMode; }
void CCParticleSystem::setEmitterMode(int mode) { m_nEmitterMode = mode; }

}  // namespace engine

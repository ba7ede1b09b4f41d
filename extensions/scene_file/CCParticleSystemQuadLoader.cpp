#include "extensions/scene_file/CCParticleSystemQuadLoader.h"

#include "engine/particle_nodes/CCParticleSystemQuad.h"

#include <cstring>

namespace engine::extension {

CCParticleSystemQuadLoader* CCParticleSystemQuadLoader::loader()
{
    CCParticleSystemQuadLoader* loader = new CCParticleSystemQuadLoader();
    loader->autorelease();
    return loader;
}

CCNode* CCParticleSystemQuadLoader::createNode(CCNode*, CCBReader*) { return CCParticleSystemQuad::create(); }

void CCParticleSystemQuadLoader::onHandlePropTypeIntegerLabeled(CCNode* node, CCNode* parent, const char* propName, int value, CCBReader* reader)
{
    if (std::strcmp(propName, "emitterMode") == 0) static_cast<CCParticleSystemQuad*>(node)->setEmitterMode(value);
    else CCNodeLoader::onHandlePropTypeIntegerLabeled(node, parent, propName, value, reader);
}

void CCParticleSystemQuadLoader::onHandlePropTypePoint(CCNode* node, CCNode* parent, const char* propName, CCPoint point, CCBReader* reader)
{
    CCParticleSystemQuad* system = static_cast<CCParticleSystemQuad*>(node);
    if (std::strcmp(propName, "posVar") == 0) system->setPosVar(point);
    else if (std::strcmp(propName, "gravity") == 0) system->setGravity(point);
    else CCNodeLoader::onHandlePropTypePoint(node, parent, propName, point, reader);
}

void CCParticleSystemQuadLoader::onHandlePropTypeFloat(CCNode* node, CCNode* parent, const char* propName, float value, CCBReader* reader)
{
    CCParticleSystemQuad* system = static_cast<CCParticleSystemQuad*>(node);
    if (std::strcmp(propName, "emissionRate") == 0) system->setEmissionRate(value);
    else if (std::strcmp(propName, "duration") == 0) system->setDuration(value);
    else CCNodeLoader::onHandlePropTypeFloat(node, parent, propName, value, reader);
}

void CCParticleSystemQuadLoader::onHandlePropTypeInteger(CCNode* node, CCNode* parent, const char* propName, int value, CCBReader* reader)
{
    // A negative count from the file is not a count: it is left to the base handler.
    if (std::strcmp(propName, "totalParticles") == 0 && value >= 0)
        static_cast<CCParticleSystemQuad*>(node)->setTotalParticles(static_cast<unsigned int>(value));
    else
        CCNodeLoader::onHandlePropTypeInteger(node, parent, propName, value, reader);
}

namespace {
using ParticleSetter = void (CCParticleSystem::*)(float);
struct ParticleFloatVar {
    const char* name;
    ParticleSetter value;
    ParticleSetter variance;
};
const ParticleFloatVar kParticleFloatVars[] = {
    {"life", &CCParticleSystem::setLife, &CCParticleSystem::setLifeVar},
    {"startSize", &CCParticleSystem::setStartSize, &CCParticleSystem::setStartSizeVar},
    {"endSize", &CCParticleSystem::setEndSize, &CCParticleSystem::setEndSizeVar},
    {"startSpin", &CCParticleSystem::setStartSpin, &CCParticleSystem::setStartSpinVar},
    {"endSpin", &CCParticleSystem::setEndSpin, &CCParticleSystem::setEndSpinVar},
    {"angle", &CCParticleSystem::setAngle, &CCParticleSystem::setAngleVar},
    {"speed", &CCParticleSystem::setSpeed, &CCParticleSystem::setSpeedVar},
    {"tangentialAccel", &CCParticleSystem::setTangentialAccel, &CCParticleSystem::setTangentialAccelVar},
    {"radialAccel", &CCParticleSystem::setRadialAccel, &CCParticleSystem::setRadialAccelVar},
    {"startRadius", &CCParticleSystem::setStartRadius, &CCParticleSystem::setStartRadiusVar},
    {"endRadius", &CCParticleSystem::setEndRadius, &CCParticleSystem::setEndRadiusVar},
    {"rotatePerSecond", &CCParticleSystem::setRotatePerSecond, &CCParticleSystem::setRotatePerSecondVar},
};
}  // namespace

void CCParticleSystemQuadLoader::onHandlePropTypeFloatVar(CCNode* node, CCNode* parent, const char* propName, CCPoint valueAndVariance, CCBReader* reader)
{
    CCParticleSystem* system = static_cast<CCParticleSystemQuad*>(node);
    for (const ParticleFloatVar& entry : kParticleFloatVars) {
        if (std::strcmp(propName, entry.name) == 0) {
            (system->*entry.value)(valueAndVariance.x);
            (system->*entry.variance)(valueAndVariance.y);
            return;
        }
    }
    CCNodeLoader::onHandlePropTypeFloatVar(node, parent, propName, valueAndVariance, reader);
}

void CCParticleSystemQuadLoader::onHandlePropTypeColor4FVar(CCNode* node, CCNode* parent, const char* propName, const ccColor4F* colorAndVariance, CCBReader* reader)
{
    CCParticleSystemQuad* system = static_cast<CCParticleSystemQuad*>(node);
    if (std::strcmp(propName, "startColor") == 0) {
        system->setStartColor(colorAndVariance[0]);
        system->setStartColorVar(colorAndVariance[1]);
    } else if (std::strcmp(propName, "endColor") == 0) {
        system->setEndColor(colorAndVariance[0]);
        system->setEndColorVar(colorAndVariance[1]);
    } else {
        CCNodeLoader::onHandlePropTypeColor4FVar(node, parent, propName, colorAndVariance, reader);
    }
}

void CCParticleSystemQuadLoader::onHandlePropTypeBlendFunc(CCNode* node, CCNode* parent, const char* propName, ccBlendFunc blendFunc, CCBReader* reader)
{
    if (std::strcmp(propName, "blendFunc") == 0) static_cast<CCParticleSystemQuad*>(node)->setBlendFunc(blendFunc);
    else CCNodeLoader::onHandlePropTypeBlendFunc(node, parent, propName, blendFunc, reader);
}

void CCParticleSystemQuadLoader::onHandlePropTypeTexture(CCNode* node, CCNode* parent, const char* propName, CCTexture2D* texture, CCBReader* reader)
{
    if (std::strcmp(propName, "texture") == 0) {
        if (texture != nullptr) static_cast<CCParticleSystemQuad*>(node)->setTexture(texture);
    } else {
        CCNodeLoader::onHandlePropTypeTexture(node, parent, propName, texture, reader);
    }
}

}  // namespace engine::extension

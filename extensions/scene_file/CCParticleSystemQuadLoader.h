#pragma once

// Loader of "CCParticleSystemQuad" records.

#include "extensions/scene_file/CCNodeLoader.h"

namespace engine::extension {

class CCParticleSystemQuadLoader : public CCNodeLoader {
public:
    static CCParticleSystemQuadLoader* loader();

protected:
    CCNode* createNode(CCNode* parent, CCBReader* reader) override;
    void onHandlePropTypeIntegerLabeled(CCNode* node, CCNode* parent, const char* propName, int value, CCBReader* reader) override;
    void onHandlePropTypePoint(CCNode* node, CCNode* parent, const char* propName, CCPoint point, CCBReader* reader) override;
    void onHandlePropTypeFloat(CCNode* node, CCNode* parent, const char* propName, float value, CCBReader* reader) override;
    void onHandlePropTypeInteger(CCNode* node, CCNode* parent, const char* propName, int value, CCBReader* reader) override;
    void onHandlePropTypeFloatVar(CCNode* node, CCNode* parent, const char* propName, CCPoint valueAndVariance, CCBReader* reader) override;
    void onHandlePropTypeColor4FVar(CCNode* node, CCNode* parent, const char* propName, const ccColor4F* colorAndVariance, CCBReader* reader) override;
    void onHandlePropTypeBlendFunc(CCNode* node, CCNode* parent, const char* propName, ccBlendFunc blendFunc, CCBReader* reader) override;
    void onHandlePropTypeTexture(CCNode* node, CCNode* parent, const char* propName, CCTexture2D* texture, CCBReader* reader) override;
};

}  // namespace engine::extension

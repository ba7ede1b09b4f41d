#pragma once

// Creates the node of one scene-file record and reads and applies its property block. Each
// property type has a parse operation (reads the value; position and scale already change
// the node) and a handler that applies it by name. The base handles what every node has;
// derived loaders override handlers for their node classes and pass other names up.

#include "engine/CCGeometry.h"
#include "engine/CCObject.h"
#include "engine/actions/CCActionInstant.h"
#include "engine/ccTypes.h"
#include "engine/menu_nodes/CCMenuItem.h"
#include "extensions/GUI/CCControlExtension/CCInvocation.h"

#include <string>

namespace engine {
class CCAnimation;
class CCDictionary;
class CCNode;
class CCSpriteFrame;
class CCTexture2D;
}

namespace engine::extension {

class CCBReader;

struct BlockData {
    SEL_MenuHandler mSELMenuHandler = nullptr;
    CCObject* mTarget = nullptr;
};

struct BlockControlData {
    SEL_CCControlHandler mSELControlHandler = nullptr;
    CCObject* mTarget = nullptr;
    int mControlEvents = 0;
};

class CCNodeLoader : public CCObject {
public:
    CCNodeLoader();
    ~CCNodeLoader() override;
    static CCNodeLoader* loader();

    virtual CCNode* loadNode(CCNode* parent, CCBReader* reader);
    virtual void parseProperties(CCNode* node, CCNode* parent, CCBReader* reader);
    virtual CCDictionary* getCustomProperties();

    // The frame of a sheet (added to the frame cache once per reader), or of a whole image
    // when the sheet is empty; null when it cannot be found. Names join the root path.
    static CCSpriteFrame* loadSpriteFrame(CCBReader* reader, const std::string& sheet, const std::string& name);

protected:
    virtual CCNode* createNode(CCNode* parent, CCBReader* reader);

    virtual CCPoint parsePropTypePosition(CCNode* node, CCNode* parent, CCBReader* reader, const char* propName);
    virtual CCPoint parsePropTypePoint(CCNode* node, CCNode* parent, CCBReader* reader);
    virtual CCPoint parsePropTypePointB(CCNode* node, CCNode* parent, CCBReader* reader);
    virtual CCSize parsePropTypeSize(CCNode* node, CCNode* parent, CCBReader* reader);
    virtual CCPoint parsePropTypeScale(CCNode* node, CCNode* parent, CCBReader* reader, const char* propName);
    virtual float parsePropTypeFloat(CCNode* node, CCNode* parent, CCBReader* reader);
    virtual float parsePropTypeDegrees(CCNode* node, CCNode* parent, CCBReader* reader, const char* propName);
    virtual float parsePropTypeFloatScale(CCNode* node, CCNode* parent, CCBReader* reader);
    virtual int parsePropTypeInteger(CCNode* node, CCNode* parent, CCBReader* reader);
    virtual int parsePropTypeIntegerLabeled(CCNode* node, CCNode* parent, CCBReader* reader);
    virtual CCPoint parsePropTypeFloatVar(CCNode* node, CCNode* parent, CCBReader* reader);
    virtual bool parsePropTypeBool(CCNode* node, CCNode* parent, CCBReader* reader, const char* propName);
    virtual CCSpriteFrame* parsePropTypeSpriteFrame(CCNode* node, CCNode* parent, CCBReader* reader, const char* propName);
    virtual CCAnimation* parsePropTypeAnimation(CCNode* node, CCNode* parent, CCBReader* reader);
    virtual CCTexture2D* parsePropTypeTexture(CCNode* node, CCNode* parent, CCBReader* reader);
    virtual unsigned char parsePropTypeByte(CCNode* node, CCNode* parent, CCBReader* reader, const char* propName);
    virtual ccColor3B parsePropTypeColor3(CCNode* node, CCNode* parent, CCBReader* reader, const char* propName);
    virtual void parsePropTypeColor4FVar(CCNode* node, CCNode* parent, CCBReader* reader, ccColor4F* out);
    virtual void parsePropTypeFlip(CCNode* node, CCNode* parent, CCBReader* reader, bool* out);
    virtual ccBlendFunc parsePropTypeBlendFunc(CCNode* node, CCNode* parent, CCBReader* reader);
    virtual std::string parsePropTypeFntFile(CCNode* node, CCNode* parent, CCBReader* reader);
    virtual std::string parsePropTypeText(CCNode* node, CCNode* parent, CCBReader* reader);
    virtual std::string parsePropTypeString(CCNode* node, CCNode* parent, CCBReader* reader);
    virtual std::string parsePropTypeFontTTF(CCNode* node, CCNode* parent, CCBReader* reader);
    virtual BlockData* parsePropTypeBlock(CCNode* node, CCNode* parent, CCBReader* reader);
    virtual BlockControlData* parsePropTypeBlockControl(CCNode* node, CCNode* parent, CCBReader* reader);
    virtual CCNode* parsePropTypeCCBFile(CCNode* node, CCNode* parent, CCBReader* reader);
    virtual CCPoint parsePropTypeFloatXY(CCNode* node, CCNode* parent, CCBReader* reader);

    virtual void onHandlePropTypePosition(CCNode* node, CCNode* parent, const char* propName, CCPoint position, CCBReader* reader);
    virtual void onHandlePropTypePoint(CCNode* node, CCNode* parent, const char* propName, CCPoint point, CCBReader* reader);
    virtual void onHandlePropTypePointB(CCNode* node, CCNode* parent, const char* propName, CCPoint point, CCBReader* reader);
    virtual void onHandlePropTypeSize(CCNode* node, CCNode* parent, const char* propName, CCSize size, CCBReader* reader);
    virtual void onHandlePropTypeScale(CCNode* node, CCNode* parent, const char* propName, CCPoint scale, CCBReader* reader);
    virtual void onHandlePropTypeFloat(CCNode* node, CCNode* parent, const char* propName, float value, CCBReader* reader);
    virtual void onHandlePropTypeDegrees(CCNode* node, CCNode* parent, const char* propName, float degrees, CCBReader* reader);
    virtual void onHandlePropTypeFloatScale(CCNode* node, CCNode* parent, const char* propName, float value, CCBReader* reader);
    virtual void onHandlePropTypeInteger(CCNode* node, CCNode* parent, const char* propName, int value, CCBReader* reader);
    virtual void onHandlePropTypeIntegerLabeled(CCNode* node, CCNode* parent, const char* propName, int value, CCBReader* reader);
    virtual void onHandlePropTypeFloatVar(CCNode* node, CCNode* parent, const char* propName, CCPoint valueAndVariance, CCBReader* reader);
    virtual void onHandlePropTypeFloatXY(CCNode* node, CCNode* parent, const char* propName, CCPoint value, CCBReader* reader);
    virtual void onHandlePropTypeBool(CCNode* node, CCNode* parent, const char* propName, bool value, CCBReader* reader);
    virtual void onHandlePropTypeSpriteFrame(CCNode* node, CCNode* parent, const char* propName, CCSpriteFrame* frame, CCBReader* reader);
    virtual void onHandlePropTypeAnimation(CCNode* node, CCNode* parent, const char* propName, CCAnimation* animation, CCBReader* reader);
    virtual void onHandlePropTypeTexture(CCNode* node, CCNode* parent, const char* propName, CCTexture2D* texture, CCBReader* reader);
    virtual void onHandlePropTypeByte(CCNode* node, CCNode* parent, const char* propName, unsigned char value, CCBReader* reader);
    virtual void onHandlePropTypeColor3(CCNode* node, CCNode* parent, const char* propName, ccColor3B color, CCBReader* reader);
    virtual void onHandlePropTypeColor4FVar(CCNode* node, CCNode* parent, const char* propName, const ccColor4F* colorAndVariance, CCBReader* reader);
    virtual void onHandlePropTypeFlip(CCNode* node, CCNode* parent, const char* propName, const bool* flip, CCBReader* reader);
    virtual void onHandlePropTypeBlendFunc(CCNode* node, CCNode* parent, const char* propName, ccBlendFunc blendFunc, CCBReader* reader);
    virtual void onHandlePropTypeFntFile(CCNode* node, CCNode* parent, const char* propName, const char* fntFile, CCBReader* reader);
    virtual void onHandlePropTypeText(CCNode* node, CCNode* parent, const char* propName, const char* text, CCBReader* reader);
    virtual void onHandlePropTypeString(CCNode* node, CCNode* parent, const char* propName, const char* text, CCBReader* reader);
    virtual void onHandlePropTypeFontTTF(CCNode* node, CCNode* parent, const char* propName, const char* fontTTF, CCBReader* reader);
    virtual void onHandlePropTypeBlock(CCNode* node, CCNode* parent, const char* propName, BlockData* blockData, CCBReader* reader);
    virtual void onHandlePropTypeBlockControl(CCNode* node, CCNode* parent, const char* propName, BlockControlData* blockData, CCBReader* reader);
    virtual void onHandlePropTypeCCBFile(CCNode* node, CCNode* parent, const char* propName, CCNode* fileNode, CCBReader* reader);

    CCDictionary* m_customProperties = nullptr;  // owned

private:
    // Whether the property is animated on the node being read; only then is its base value
    // recorded.
    static bool isAnimated(CCBReader* reader, const char* propName);
    static void recordBaseValue(CCBReader* reader, CCObject* value, CCNode* node, const char* propName);
};

}  // namespace engine::extension

#pragma once
// The field map's on-screen stick: a base image and a stick image on a shared layer, the pad's
// owner, kind and tag, two size values, and its centre and origin points. What the pad does with
// touches belongs to the field map; this record holds what its factory sets. Main thread only.

#include "engine/CCGeometry.h"
#include "engine/CCObject.h"

namespace engine {
class CCNode;
class CCSprite;
} // namespace engine

class VirtualPad : public engine::CCObject {
public:
    VirtualPad() = default;
    ~VirtualPad() override;
    // Autoreleased.
    static VirtualPad* create();

    void setOwner(engine::CCObject* owner) { m_owner = owner; }
    engine::CCObject* getOwner() const { return m_owner; }
    void setKind(int kind) { m_kind = kind; }
    int getKind() const { return m_kind; }
    void setPadTag(int tag) { m_tag = tag; }
    int getPadTag() const { return m_tag; }
    // The images are retained.
    void setBaseImage(engine::CCSprite* image);
    engine::CCSprite* getBaseImage() const { return m_baseImage; }
    void setStickImage(engine::CCSprite* image);
    engine::CCSprite* getStickImage() const { return m_stickImage; }
    void setSize1(int value) { m_size1 = value; }
    int getSize1() const { return m_size1; }
    void setSize2(int value) { m_size2 = value; }
    int getSize2() const { return m_size2; }
    void setCentre(const engine::CCPoint& point) { m_centre = point; }
    const engine::CCPoint& getCentre() const { return m_centre; }
    void setOrigin(const engine::CCPoint& point) { m_origin = point; }
    const engine::CCPoint& getOrigin() const { return m_origin; }
    // The two further images some kinds show (plain references; null when none).
    void setExtraImages(engine::CCNode* first, engine::CCNode* second);
    engine::CCNode* getExtraImage(int index) const { return index == 0 ? m_extra[0] : index == 1 ? m_extra[1] : nullptr; }

private:
    engine::CCObject* m_owner = nullptr;  // not retained
    int m_kind = 0;
    int m_tag = 0;
    engine::CCSprite* m_baseImage = nullptr;
    engine::CCSprite* m_stickImage = nullptr;
    int m_size1 = 0;
    int m_size2 = 0;
    engine::CCPoint m_centre;
    engine::CCPoint m_origin;
    engine::CCNode* m_extra[2] = {nullptr, nullptr};
};

// The pad of the kind with the owner, tag and both images, which are anchored at their centre,
// added to the shared layer at the z-order (0 for -1) and placed at the layout point (x, y);
// the two size values are set. Kind 1: the base image takes the tag and the pad's centre and
// origin are (x, y); any other kind hides the pad's extra images. Null without both images.
VirtualPad* createVirtualPad(engine::CCObject* owner, engine::CCSprite* stickImage, engine::CCSprite* baseImage,
                             int layerIndex, int kind, float x, float y, int tag, int size1, int size2, int zOrder);

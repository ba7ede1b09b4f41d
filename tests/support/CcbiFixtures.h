#pragma once

// Scene documents written with CcbiWriter, shared by the scene-file tests, the fuzz seeds and
// the benchmark. Image names are "red.png", "green.png" and "white.png" (16 x 16, solid),
// nested documents "cell.ccbi".

#include "tests/support/CcbiWriter.h"

#include <string>

namespace testsupport {

namespace ccbifixtures {

// Property helpers: each writes one whole property record.
inline void position(CcbiWriter& w, float x, float y, int kind = 0) { w.prop(0, "position").f(x).f(y).u(kind); }
inline void size(CcbiWriter& w, const char* name, float width, float height) { w.prop(1, name).f(width).f(height).u(0); }
inline void tag(CcbiWriter& w, int value) { w.prop(6, "tag").s(value); }
inline void frame(CcbiWriter& w, const char* name, const std::string& image) { w.prop(10, name).str("").str(image); }
inline void color(CcbiWriter& w, const char* name, unsigned char r, unsigned char g, unsigned char b)
{
    w.prop(13, name).byte(r).byte(g).byte(b);
}

}  // namespace ccbifixtures

// A 16 x 16 yellow colour layer: the nested document.
inline CcbiWriter::Bytes ccbiCellDocument()
{
    using namespace ccbifixtures;
    CcbiWriter w;
    w.noSequences();
    w.nodeHead("CCLayerColor").u(0).u(3).u(0);
    size(w, "contentSize", 16, 16);
    color(w, "color", 255, 255, 0);
    w.prop(12, "opacity").byte(255);
    w.u(0);
    return w.finish();
}

// A 64 x 64 blue layer holding a sprite (red, at 16, 48), a label, a menu with an image item
// (white, at 48, 16), a button, a nine-slice sprite (green, at 16, 12), a scroll view whose
// container is the cell document (at 44, 44, 16 x 16) and the cell document embedded at
// (0, 24). Sequence "intro" (1 s, auto-play) fades the sprite in, calls the owner's "ping" at
// 0.5 s, has a sound keyframe, and chains "idle" (0.5 s), which calls "idle" at its start.
inline CcbiWriter::Bytes ccbiSceneDocument()
{
    using namespace ccbifixtures;
    CcbiWriter w;
    // Sequences.
    w.u(2);
    w.f(1).str("intro").u(0).s(1);
    w.u(1).f(0.5f).str("ping").u(2);
    w.u(1).rawFloat(0.25f).str("none.wav").f(1).f(0).f(1);
    w.f(0.5f).str("idle").u(1).s(-1);
    w.u(1).f(0).str("idle").u(2);
    w.u(0);
    w.s(0);

    // Root layer.
    w.nodeHead("CCLayerColor").u(0).u(4).u(0);
    size(w, "contentSize", 64, 64);
    color(w, "color", 0, 0, 255);
    w.prop(12, "opacity").byte(255);
    w.prop(9, "isTouchEnabled").byte(0);
    w.u(7);

    // Sprite, animated in "intro".
    w.nodeHead("CCSprite", 2, "sprite").u(1).u(0).u(1).str("opacity").u(12).u(2);
    w.f(0).u(1).byte(0);
    w.f(1).u(1).byte(255);
    w.u(3).u(0);
    position(w, 16, 48);
    frame(w, "displayFrame", "red.png");
    tag(w, 1);
    w.u(0);

    // Label.
    w.nodeHead("CCLabelTTF").u(0).u(5).u(0);
    position(w, 32, 32);
    w.prop(19, "fontName").str("sans");
    w.prop(26, "fontSize").f(8).u(0);
    w.prop(18, "string").str("hi");
    tag(w, 2);
    w.u(0);

    // Menu with one image item.
    w.nodeHead("CCMenu").u(0).u(2).u(0);
    position(w, 0, 0);
    tag(w, 3);
    w.u(1);
    w.nodeHead("CCMenuItemImage").u(0).u(4).u(0);
    position(w, 48, 16);
    frame(w, "normalSpriteFrame", "white.png");
    w.prop(21, "block").str("tap").u(2);
    tag(w, 4);
    w.u(0);

    // Button.
    w.nodeHead("CCControlButton", 2, "button").u(0).u(6).u(0);
    position(w, 32, 8);
    w.prop(24, "title|1").str("go");
    w.prop(24, "title|2").str("going");
    color(w, "titleColor|3", 1, 2, 3);
    w.prop(25, "ccControl").str("pressed").u(2).u(32);
    tag(w, 5);
    w.u(0);

    // Nine-slice sprite.
    w.nodeHead("CCScale9Sprite").u(0).u(4).u(0);
    position(w, 16, 12);
    frame(w, "spriteFrame", "green.png");
    size(w, "preferedSize", 12, 12);
    tag(w, 6);
    w.u(0);

    // Scroll view over the cell document.
    w.nodeHead("CCScrollView").u(0).u(6).u(0);
    w.prop(2, "anchorPoint").f(0).f(0);
    position(w, 44, 44);
    size(w, "contentSize", 16, 16);
    w.prop(23, "container").str("cell.ccb");
    w.prop(9, "clipsToBounds").byte(1);
    tag(w, 7);
    w.u(0);

    // The cell document embedded.
    w.nodeHead("CCBFile").u(0).u(3).u(0);
    w.prop(23, "ccbFile").str("cell.ccb");
    position(w, 0, 24);
    tag(w, 8);
    w.u(0);
    return w.finish();
}

}  // namespace testsupport

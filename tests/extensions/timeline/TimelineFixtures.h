#pragma once

// Small node-file animations, written as the editor writes them; the tests and the fuzz seeds
// share them.

#include <string>

namespace timelinetest {

// Tag 1: position 0 -> (60, 30) over frames 0..60 and a rotation 0 -> 90 over 0..30 (both
// tweened); tag 2: visible from frame 0, hidden at 20. No "speed" member. One timeline of an
// unknown frame type, one without a type.
inline std::string walkAnimation()
{
    return R"({"action":{"duration":60,"timelines":[
{"frameType":"PositionFrame","actionTag":1,"frames":[
  {"frameIndex":0,"tween":true,"x":0,"y":0},{"frameIndex":60,"tween":true,"x":60,"y":30}]},
{"frameType":"RotationFrame","actionTag":1,"frames":[
  {"frameIndex":0,"tween":true,"rotation":0},{"frameIndex":30,"tween":true,"rotation":90}]},
{"frameType":"VisibleFrame","actionTag":2,"frames":[
  {"frameIndex":0,"value":true},{"frameIndex":20,"value":false}]},
{"frameType":"WobbleFrame","actionTag":1,"frames":[{"frameIndex":0}]},
{"actionTag":1,"frames":[{"frameIndex":0}]}]}})";
}

// Every frame type once, with the members left out where the reader's defaults matter.
inline std::string everyFrameAnimation()
{
    return R"({"action":{"duration":10,"speed":0.5,"timelines":[
{"frameType":"VisibleFrame","actionTag":3,"frames":[{"frameIndex":0,"value":true}]},
{"frameType":"PositionFrame","actionTag":3,"frames":[{"frameIndex":0,"x":4,"y":5}]},
{"frameType":"ScaleFrame","actionTag":3,"frames":[{"frameIndex":0}]},
{"frameType":"RotationFrame","actionTag":3,"frames":[{"frameIndex":0,"rotation":12}]},
{"frameType":"SkewFrame","actionTag":3,"frames":[{"frameIndex":0,"x":7,"y":8}]},
{"frameType":"RotationSkewFrame","actionTag":4,"frames":[{"frameIndex":0,"x":30,"y":40}]},
{"frameType":"AnchorFrame","actionTag":3,"frames":[{"frameIndex":0,"x":0.25,"y":0.75}]},
{"frameType":"InnerActionFrame","actionTag":3,"frames":[{"frameIndex":0,"innerActionType":2,"startFrame":6}]},
{"frameType":"ColorFrame","actionTag":3,"frames":[{"frameIndex":0,"red":300,"green":20,"blue":30}]},
{"frameType":"TextureFrame","actionTag":3,"frames":[{"frameIndex":0,"value":"../../outside.png"}]},
{"frameType":"EventFrame","actionTag":3,"frames":[{"frameIndex":0,"value":"ping"}]},
{"frameType":"ZOrderFrame","actionTag":3,"frames":[{"frameIndex":0,"value":9}]}]}})";
}

// Key frames out of order and far apart: the searches must still end.
inline std::string disorderedAnimation()
{
    return R"({"action":{"duration":2147483647,"speed":3e38,"timelines":[
{"frameType":"PositionFrame","actionTag":1,"frames":[
  {"frameIndex":50,"tween":true,"x":1},{"frameIndex":-2147483648,"tween":true,"x":2},
  {"frameIndex":2147483647,"tween":true,"x":3},{"frameIndex":10,"tween":true,"x":4}]}]}})";
}

// A node file (beside "sheet.plist" with a frame "leaf"): a root with a plain hidden node, a
// visible one with rotation skew and colours, an unknown class with a child, two sprites, a
// button and a "Text"; tag 2 moves from x 0 to 60 over 60 frames.
inline std::string walkNodeFile()
{
    return R"({"textures":["sheet.plist"],"texturesPng":["sheet.png"],
"nodeTree":{"classname":"Node","options":{"visible":true,"actionTag":1},"children":[
  {"classname":"Node","options":{"tag":11,"x":5,"actionTag":2}},
  {"classname":"Node","options":{"tag":12,"visible":true,"rotationSkewX":30,"opacity":255,
     "colorR":255,"colorG":255,"colorB":255}},
  {"classname":"Node","options":{"tag":13,"visible":true,"opacity":128,"colorR":10,"colorG":20,"colorB":30}},
  {"classname":"Gadget","options":{"tag":14},"children":[{"classname":"Node","options":{"tag":15}}]},
  {"classname":"Sprite","options":{"tag":16,"visible":true,"fileName":"leaf","x":16,"y":16,"flipX":true}},
  {"classname":"Sprite","options":{"tag":17}},
  {"classname":"Button","tag":18,"ZOrder":7,"visible":true},
  {"classname":"Text","options":{"tag":19,"visible":true}}]},
"action":{"duration":60,"timelines":[{"frameType":"PositionFrame","actionTag":2,"frames":[
  {"frameIndex":0,"tween":true,"x":0,"y":0},{"frameIndex":60,"tween":true,"x":60,"y":0}]}]}})";
}

}  // namespace timelinetest

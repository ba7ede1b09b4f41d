#pragma once
// Layout documents with animations, as JSON text; the binary form is the same tree written
// with testsupport::CsbWriter.

#include "tests/support/CsbWriter.h"

#include <rapidjson/document.h>

#include <vector>

namespace frameactiontest {

// One object whose node (action tag 5) has key frames that lean on the values of earlier ones.
inline const char* const kCarriedKeyFrames = R"({"actionlist": [{"name": "b", "actionnodelist": [
    {"ActionTag": 5, "actionframelist": [
        {"frameid": 4, "tweenType": 11, "tweenParameter": [0.5], "scalex": 2, "scaley": 3},
        {"positionx": 9, "positiony": 8, "opacity": 100},
        {"colorr": 40},
        {"rotation": 30}]}]}]})";

// A looping object of two tracks, one of them bound to no widget.
inline const char* const kTwoTracks = R"({"actionlist": [{"name": "loop", "loop": 1, "unittime": 0.05,
    "actionnodelist": [
        {"ActionTag": 5, "actionframelist": [{"frameid": 0, "positionx": 1, "positiony": 2, "tweenType": -1,
            "tweenParameter": [0, 0.2]}, {"frameid": 8, "positionx": 9, "positiony": 9, "tweenType": 24}]},
        {"ActionTag": 99, "actionframelist": [{"frameid": 2, "colorb": 9, "colorr": 1}]}]}]})";

inline std::vector<unsigned char> binaryOf(const char* json)
{
    rapidjson::Document source;
    source.Parse(json);
    return testsupport::CsbWriter::write(testsupport::CsbWriterNode::fromJson(source, ""), false);
}

} // namespace frameactiontest

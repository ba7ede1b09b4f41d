#pragma once
// The map writer of the content builder: turns a readable JSON source into the files of a map
// resource, "map.bin" at a chosen format version, "common_image.txt", the map's text and
// teller tables and chip sheets, packed into an archive of the client kit's format.
//
// Source (numbers are JSON numbers; every key but "maps" may be left out):
//   {"start": {"map": 1, "x": 2, "y": 3, "direction": 0},
//    "images": [{"id": 10, "file": "image/map/mapchip_a.png", "chips": 4, "colour": [r, g, b]}],
//    "encountFields": [501, 502],
//    "maps": [{"id": 1, "nameId": 9001, "option": 0, "width": 3, "height": 2,
//              "layers": [["10:0 10:1 10:2", "10:3 10:0 10:1"], null, null, null],
//              "ground": [rows of "image:chip"], "collision": ["0 1 0", "0 0 0"],
//              "areas": ["0 0 1", "1 1 0"], "movement": [[x, y, type]], "footprints": [[x, y, kind]],
//              "objects": [{"x": 0, "y": 0, "width": 58, "height": 58, "collision": 1,
//                           "graphic": {"image": 10, "sx": 0, "sy": 0, "mode": 1, "frames": 2,
//                                       "interval": 3, "layer": 1, "flip": 0, "scale": 100},
//                           "hit": [0, 0, 58, 58]}],
//              "events": [{"id": 4, "type": 0, "x": 0, "y": 0, "width": 58, "height": 58,
//                          "hit": [0, 0, 58, 58], "scale": 100, "save": [1, 0],
//                          "pages": [{"graphic": 1, "npc": 7, "effect": {"id": 1, "file": "f", "layer": 2},
//                                     "image": 10, "sx": 0, "sy": 0, "mode": 0, "frames": 1,
//                                     "interval": 1, "direction": 0, "layer": 1, "visible": 1, "flip": 0,
//                                     "facesLeader": 0, "pageFlag": 1, "ownHit": 1, "trigger": 3,
//                                     "c": 0, "d": 0, "conditions": [[switch id, 1]],
//                                     "labels": [0, 4], "script": "0a0b0c"}]}]}],
//    "texts": {"key": "text"}, "tellers": {"key": "name"}, "commonImages": [[id, "file"]]}
// A layer given as null (or left out) is written absent. Image ids in the header must be
// unique. Event ids are shorts before version 1024 and ints from it; scripts are raw bytes
// (hexadecimal) written as they stand, so script ids (shorts before 1025) are the source's.

#include <picojson.h>

#include <string>

namespace server {

// The "map.bin" bytes of `source` at format `version` (1009 to 1046); false with `error` at
// the first part that cannot be written (a token that is not "image:chip", a row of the wrong
// length, duplicate image ids, a value outside its width).
bool writeMapPackBytes(const picojson::value& source, int version, std::string& bytes, std::string& error);

// The "<base>_event.bin" bytes of an event-pack source at `version` (1008 to 1046; start
// fields from 1009): the same keys as a map
// source ("start" without x and y is written as -1, -1), but a map entry holds only "id",
// "width" and "height" (the columns and rows of its "areas", read from 1015) and "events".
bool writeEventPackBytes(const picojson::value& source, int version, std::string& bytes, std::string& error);

// "common_image.txt" rows ("id,file name") of the source's "commonImages".
std::string commonImageTable(const picojson::value& source);
// A text or teller table of the source ("texts" or "tellers"): lines "key^text^text".
std::string mapTextTable(const picojson::value& source, const std::string& member);
// The PNG of a chip sheet: `chips` flat-coloured 58-unit cells in one row, each with a one-pixel
// mark of the next colour at its top-left corner.
std::string chipSheetPng(int chips, unsigned char r, unsigned char g, unsigned char b);

// The archive of a map resource: "map.bin", the text tables, "common_image.txt" and every image
// of the source (chip sheets drawn as above). False with `error` when the pack cannot be written.
bool writeMapArchiveBytes(const picojson::value& source, int version, std::string& archive, std::string& error);

}  // namespace server

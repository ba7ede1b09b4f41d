#pragma once

// Scene files as the editor writes them, in JSON and in the binary container, where the reader
// finds some members by their position; the tests and the fuzz seeds share them.

#include "tests/support/ArmatureWriter.h"
#include "tests/support/CsbWriter.h"

#include <rapidjson/document.h>

#include <string>
#include <utility>
#include <vector>

namespace scenetest {

// Trigger 7 listens to events 3 and 5 (3 twice, and -1) with two conditions, the first of which
// holds; trigger 8 listens to 5 and has no conditions; trigger 9 carries a condition of no known
// class, one without a class name and an action where a condition belongs.
inline std::string triggerScene()
{
    return R"({"classname":"CCNode","name":"stage","Triggers":[
{"id":7,"events":[{"id":3},{"id":5},{"id":3},{"id":-1}],
 "conditions":[{"classname":"TestCondition","dataitems":[{"key":"holds","value":1},{"key":"name","value":"first"}]},
               {"classname":"TestCondition","dataitems":[{"key":"holds","value":1},{"key":"name","value":"second"}]}],
 "actions":[{"classname":"TestAction","dataitems":[{"key":"name","value":"wave"}]},
            {"classname":"TestAction","dataitems":[{"key":"name","value":"bow"}]}]},
{"id":8,"events":[{"id":5}],"actions":[{"classname":"TestAction","dataitems":[{"key":"name","value":"hop"}]}]},
{"id":9,"events":[{"id":4}],
 "conditions":[{"classname":"NoSuchCondition"},{"dataitems":[]},{"classname":"TestAction"}],
 "actions":[{"classname":"TestAction","dataitems":[{"key":"name","value":"spin"}]}]}]})";
}

// The binary container of a scene whose root has the trigger list of the JSON text as its
// child 13 (the twelve before it are placeholders, as the exporter's fixed layout has them).
inline std::vector<unsigned char> triggerSceneBinary(const std::string& json, bool compress)
{
    rapidjson::Document source;
    source.Parse(json.c_str());
    testsupport::CsbWriterNode root;
    root.name = "CCNode";
    for (int i = 0; i < 13; ++i)
        root.children.push_back(testsupport::CsbWriterNode::value('T', "slot" + std::to_string(i), "0"));
    root.children.push_back(testsupport::CsbWriterNode::fromJson(source["Triggers"], "Triggers"));
    return testsupport::CsbWriter::write(root, compress);
}

// An armature "reed" of one bone without displays and one movement "sway" of 10 frames.
inline testsupport::ArmFile reedArmature()
{
    testsupport::ArmFile reed;
    reed.name = "reed";
    testsupport::ArmBone stem;
    stem.name = "stem";
    reed.bones = {stem};
    testsupport::ArmMovement sway;
    sway.name = "sway";
    sway.duration = 10;
    testsupport::ArmTrack track;
    track.name = "stem";
    track.frames.resize(2);
    track.frames[0].duration = 10;
    sway.tracks = {track};
    reed.movements = {sway};
    return reed;
}

// A member that only holds a fixed position open.
inline testsupport::CsbWriterNode scenePad(int index)
{
    return testsupport::CsbWriterNode::value('S', "pad" + std::to_string(index), "");
}

// The member of that name, converted, or a pad when the object lacks it.
inline testsupport::CsbWriterNode sceneMember(const rapidjson::Value& object, const char* name, int index)
{
    if (object.IsObject() && object.HasMember(name)) return testsupport::CsbWriterNode::fromJson(object[name], name);
    return scenePad(index);
}

// A component in the exporter's layout: 1 class name, 2 name, the file description at 3
// (attribute) or 4 (the others) with path, sheet and resource type as its children 0 to 2,
// 5 loop, 6 armature action.
inline testsupport::CsbWriterNode sceneComponentNode(const rapidjson::Value& component)
{
    testsupport::CsbWriterNode node;
    node.name = "component";
    if (!component.IsObject()) return node;
    const std::string kind = component.HasMember("classname") && component["classname"].IsString()
                                 ? component["classname"].GetString()
                                 : "";
    const int fileAt = kind == "CCComAttribute" ? 3 : 4;
    node.children = {scenePad(0), sceneMember(component, "classname", 1), sceneMember(component, "name", 2)};
    for (int i = 3; i <= 6; ++i) {
        if (i == fileAt) {
            testsupport::CsbWriterNode file;
            file.name = "fileData";
            const rapidjson::Value* data = component.HasMember("fileData") ? &component["fileData"] : nullptr;
            const rapidjson::Value none;
            const rapidjson::Value& from = data != nullptr ? *data : none;
            file.children = {sceneMember(from, "path", 0), sceneMember(from, "plistFile", 1),
                             sceneMember(from, "resourceType", 2)};
            node.children.push_back(file);
        } else if (i == 5) {
            node.children.push_back(sceneMember(component, "loop", 5));
        } else if (i == 6) {
            node.children.push_back(sceneMember(component, "selectedactionname", 6));
        } else {
            node.children.push_back(scenePad(i));
        }
    }
    return node;
}

// A game object in the exporter's layout: the root holds its game objects at 11, the triggers
// at 13 and the components at 15; a nested object its class name at 1, game objects at 12 and
// components at 13. The node properties follow the fixed positions, found by name.
inline testsupport::CsbWriterNode sceneObjectNode(const rapidjson::Value& object, bool root)
{
    testsupport::CsbWriterNode node;
    node.name = "CCNode";
    const int objectsAt = root ? 11 : 12;
    const int componentsAt = root ? 15 : 13;
    for (int i = 0; i <= componentsAt; ++i) {
        if (i == 1) {
            node.children.push_back(sceneMember(object, "classname", 1));
        } else if (i == objectsAt || i == componentsAt) {
            testsupport::CsbWriterNode list;
            list.letter = 'R';
            list.name = i == objectsAt ? "gameobjects" : "components";
            const char* key = list.name.c_str();
            if (object.HasMember(key) && object[key].IsArray()) {
                for (const rapidjson::Value& entry : object[key].GetArray())
                    list.children.push_back(i == objectsAt ? sceneObjectNode(entry, false) : sceneComponentNode(entry));
            }
            node.children.push_back(std::move(list));
        } else if (root && i == 13) {
            node.children.push_back(sceneMember(object, "Triggers", 13));
        } else {
            node.children.push_back(scenePad(i));
        }
    }
    for (const char* key : {"x", "y", "visible", "objecttag", "zorder", "scalex", "scaley", "rotation"}) {
        if (object.HasMember(key)) node.children.push_back(testsupport::CsbWriterNode::fromJson(object[key], key));
    }
    return node;
}

// The binary scene file of a JSON scene text.
inline std::vector<unsigned char> sceneBinary(const std::string& json, bool compress)
{
    rapidjson::Document source;
    source.Parse(json.c_str());
    return testsupport::CsbWriter::write(sceneObjectNode(source, true), compress);
}

// A scene (in a folder beside "art/small.png", "art/large.png", "stats.json", "more.json",
// "tick.wav", "ui/panel.json" and "anim/reed.json") with every kind of component: the root's
// attribute and render components, a sprite object with two render components (the last one
// counts), an unknown one, two of one name and one whose file is missing, nested objects with
// every property, one that is no game object, a widget tree, an armature and sound.
inline std::string stageScene()
{
    return R"({"classname":"CCNode","objecttag":5,"x":1,"components":[
  {"classname":"CCComAttribute","name":"stats","fileData":{"path":"stats.json","plistFile":"","resourceType":0}},
  {"classname":"CCSprite","name":"backdrop","fileData":{"path":"art/small.png","plistFile":"","resourceType":0}}],
 "gameobjects":[
  {"classname":"CCNode","x":4,"y":-2.5,"visible":0,"objecttag":7,"zorder":3,"scalex":2,"scaley":0.5,"rotation":30,
   "components":[
    {"classname":"CCSprite","name":"look","fileData":{"path":"art/small.png","plistFile":"","resourceType":0}},
    {"classname":"CCSprite","name":"look","fileData":{"path":"art/large.png","plistFile":"","resourceType":0}},
    {"classname":"CCGadget","name":"gadget"},
    {"classname":"CCComAttribute","name":"stats","fileData":{"path":"stats.json","plistFile":"","resourceType":0}},
    {"classname":"CCComAttribute","name":"stats","fileData":{"path":"more.json","plistFile":"","resourceType":0}},
    {"classname":"CCComAttribute","name":"absent","fileData":{"path":"missing.json","plistFile":"","resourceType":0}},
    {"classname":"CCComController","name":"brain"}],
   "gameobjects":[{"classname":"CCNode","objecttag":8,"y":6},{"classname":"Other","objecttag":9}]},
  {"classname":"CCNode","objecttag":10,"components":[
    {"classname":"GUIComponent","name":"hud","fileData":{"path":"ui/panel.json","plistFile":"","resourceType":0}}]},
  {"classname":"CCNode","objecttag":11,"components":[
    {"classname":"CCArmature","name":"reed","fileData":{"path":"anim/reed.json","plistFile":"","resourceType":0},
     "selectedactionname":"sway"},
    {"classname":"CCComAudio","name":"tick","fileData":{"path":"tick.wav","plistFile":"","resourceType":0},"loop":0}]}]})";
}

}  // namespace scenetest

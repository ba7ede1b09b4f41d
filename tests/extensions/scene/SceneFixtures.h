#pragma once

// Scene-file trigger lists, as the editor writes them, in JSON and in the binary container (the
// list is child 13 of the root there); the tests and the fuzz seeds share them.

#include "tests/support/CsbWriter.h"

#include <rapidjson/document.h>

#include <string>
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

}  // namespace scenetest

#pragma once
// One named group of a request body: an ordered list of nodes, written in the
// request form ("key":[{...},{...}]) or the record form of the suspend records (one node a
// line). No white space is written except inside values.

#include "engine/CCArray.h"
#include "engine/CCObject.h"

#include <string>

class JsonNode;

class JsonGroup : public engine::CCObject {
public:
    // JsonNode objects; the group holds the only reference.
    engine::CCArray* nodes;
    std::string key;

    explicit JsonGroup(const std::string& key);
    ~JsonGroup() override;

    virtual const std::string& getKey() const;

    // A new node appended to `nodes` (the group keeps the only reference).
    JsonNode* newNode();

    // Appends the request form: the quoted key, ":[", the nodes separated by ",", "]". Nodes
    // without parameters are taken out of the group (and released) first, so writing twice
    // gives the same text; with none left the form is "key":[].
    void write(std::string& text);

    // The record form: every node (an empty one as "{}") in order, separated by "\n", with no
    // line feed after the last; "" for a group without nodes. Keys and values are escaped as in
    // the request form and "@" is written \u0040, because "@" separates the records of a
    // suspend slot: a text holding it still reads back as written.
    std::string toRecordText() const;
};

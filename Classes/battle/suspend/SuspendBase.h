#pragma once
// The base of every suspend record: one piece of live game state turned into a short text of
// JSON lines (`toText`) and put back from it (`readParam`, as a response part reads a record).
// Each record class has one shared instance for the whole run.

#include "Classes/net/ResponseData.h"

#include <string>

class SuspendBase : public ResponseData {
public:
    bool readParam(int recordIndex, int fieldIndex, const char* key, const char* value, bool last) override = 0;
    // The record's text: lines of one JSON object each (JsonGroup::toRecordText), written from the
    // live objects. An empty text is stored as "{}" by the slot writer.
    virtual std::string toText() = 0;
    // Called on every record of a slot's list before the slot is applied: the record forgets
    // what an earlier read left in its own fields (never the live objects), so that a record whose
    // part is missing restores nothing stale. Records without data of their own do nothing.
    virtual void resetSuspendFields();
};

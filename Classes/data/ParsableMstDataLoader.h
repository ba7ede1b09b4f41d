#pragma once
// The loader of a table whose rows are read by a response part: the whole file is decrypted
// and its lines are fed, as JSON records, to a new part that the table creates, so that a
// table reads its rows with the same code that reads them from an answer.

#include "Classes/data/MstDataLoader.h"

#include <string>

class ResponseData;

class ParsableMstDataLoader : public MstDataLoader {
public:
    ParsableMstDataLoader() = default;

    // The manager's parsable load of this table (1 missing file, 2 undecryptable or refused).
    int load() override;
    // Rows go to the response part instead.
    void readRecord(const picojson::object& row) override;
    // A new response part (reference count 1) that fills this table.
    virtual ResponseData* createResponse() = 0;
};

// Hands the decrypted text to the part: begin hook with the text, then each non-empty line as
// a JSON value (an object is record 0, an array element by element), then the end hook.
// A line that does not parse, is neither object nor array, or is refused stops the walk at
// once with false, without the end hook.
bool feedResponseLines(ResponseData* response, const std::string& text);
// The same, taking the text over (the begin hook receives it without a copy).
bool feedResponseLines(ResponseData* response, std::string&& text);

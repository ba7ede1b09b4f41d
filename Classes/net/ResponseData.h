#pragma once
// The reader of one tag of a server answer (or of a master file's rows). The tag's value comes
// in as records, each record as its fields in ascending byte order of their keys, every value
// as text: strings as they are, "true"/"false", numbers by "%f" (12 arrives as "12.000000"),
// "array", "object" and "null" for the rest. A part stores what it reads elsewhere and keeps
// nothing that anybody reads after the parse.

#include "engine/CCObject.h"

#include <picojson.h>

#include <string>

class ResponseData : public engine::CCObject {
public:
    ResponseData() = default;

    // Offers the fields of one record to readParam; an empty object offers nothing and
    // succeeds. False at the first refused field.
    virtual bool readObject(int recordIndex, const picojson::object& object);
    // One field of one record: its index within the record (in key order), key, text value and
    // whether it is the record's last field. True to go on.
    virtual bool readParam(int recordIndex, int fieldIndex, const char* key, const char* value, bool last) = 0;
    // Before the first record, with the whole value.
    virtual void onParseBegin(const picojson::value& value);
    // After the last record, also when a record was refused.
    virtual void onParseEnd();
    virtual bool isBackground();
    virtual void setBackground(bool background);

    // Begin hook, parseValue, end hook; the result of parseValue.
    static bool parseTagValue(ResponseData* part, const picojson::value& value);
    // An object is record 0, an array is read by readArray; any other value fails.
    static bool parseValue(ResponseData* part, const picojson::value& value);
    // Begin hook, readArray, end hook (the background pump hands over arrays; it passes the
    // value that holds the array, which the begin hook receives without a copy). A value that
    // is not an array reads as an empty array.
    static bool parseArray(ResponseData* part, const picojson::value& arrayValue);
    // Objects are records numbered by their index; nested arrays are read the same way with
    // their own numbering from 0; other elements are skipped. False at the first refusal.
    static bool readArray(ResponseData* part, const picojson::array& array);
    // A text of JSON lines (a stored record): the begin hook with the whole text, then each
    // non-empty line (cut at line feeds) parsed and read by parseValue; a line that does not
    // parse counts with what the parser read before the fault. False at the first refused
    // line, without the end hook; otherwise the end hook and true.
    static bool parseText(ResponseData* part, const std::string& text);

private:
    bool m_background = false;
};

// One inner tag of a decrypted foreground body: the tag's part reads the tag's value in
// `body`. A tag without a part (unlisted, or a class nobody registered) is skipped with true.
bool parseBodyTag(const picojson::object& body, const char* tag, bool background, bool versionInfoFlag);

#pragma once
// The general constants the server may change without an update (recovery times, limits,
// switch ids, margins, retry counts), read from "F_DEFINE_MST": name -> text value.

#include "Classes/data/GenericDictionary.h"
#include "Classes/data/MstDataLoader.h"
#include "engine/CCString.h"

#include <string>

class DefineMst : public GenericDictionary<std::string, engine::CCString*>, public MstDataLoader {
public:
    static DefineMst* shared();

    const char* getMstKey() override;
    const char* getFileName() override;
    const char* getDecodeKey() override;
    // Row field "AK8Nn7ta" is the name, "YjIUDJ97" the value; a repeated name replaces.
    void readRecord(const picojson::object& row) override;
    void clearData() override;
    // Keeps the three recovery times and hands the download retry count to the file system.
    void onLoaded() override;
    virtual int getRecoverTimeEventOrb();

    int getRecoverTimeAction() const { return recoverTimeAction; }
    int getRecoverTimeColosseumOrb() const { return recoverTimeColosseumOrb; }

    // The constant, or null (and "not found key : " + name in the crash report's log).
    engine::CCString* getValue(const char* name);
    // The constant's text; "" when missing.
    std::string getString(const char* name);
    // The constant by the engine's intValue rule; 0 when missing.
    int getInt(const char* name);
    // The unsigned number at the start of the text ("12ab" gives 12, a text that does not start
    // with a number 0); `defaultValue` when the constant is missing or empty.
    unsigned int getUnsigned(const char* name, unsigned int defaultValue);
    // False for a missing constant, an empty text, "0" and "false"; true otherwise.
    bool getBool(const char* name);
    // The text read as a floating-point number (0 for a missing or empty one).
    float getFloat(const char* name);

private:
    DefineMst() = default;

    int recoverTimeAction = 0;
    int recoverTimeColosseumOrb = 0;
    int recoverTimeEventOrb = 0;
};

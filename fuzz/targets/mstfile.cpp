// Master files: encrypted rows, one a line. Input: one byte, then the file, whose lines are
// deciphered under the target's key. An even byte loads the file through the row loader
// (each decrypted row handed to the table); an odd one reads it as the parsable load does
// (the whole file deciphered, then its lines fed as JSON records to the response part of one
// of a few real tables, picked by the byte divided by 2).
// Checked: a load answers 0, 1 or 2, and a complete load hands over no more rows than the file
// has lines.

#include "fuzz/FuzzSupport.h"
#include "fuzz/TextTableFuzzKey.h"

#include "Classes/data/MstDataLoader.h"
#include "Classes/data/ParsableMstDataLoader.h"
#include "Classes/data/mst/CharacterMstList.h"
#include "Classes/data/mst/FunctionMstList.h"
#include "Classes/data/mst/IconMstList.h"
#include "Classes/data/mst/NpcMstList.h"
#include "Classes/net/KeyTable.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <string>

namespace {

constexpr const char* kMstFileFuzzKeyName = "F_MST_FUZZ";

class MstFileFuzzTable : public MstDataLoader {
public:
    const char* getMstKey() override { return kMstFileFuzzKeyName; }
    const char* getFileName() override { return "FuzzRows"; }
    const char* getDecodeKey() override { return kMstFileFuzzKeyName; }
    void readRecord(const picojson::object&) override { ++rows; }
    void clearData() override { rows = 0; }
    long rows = 0;
};

[[noreturn]] void mstFileFuzzFail(const char* why)
{
    std::fprintf(stderr, "master file: %s\n", why);
    std::abort();
}

ParsableMstDataLoader* mstFileFuzzParsable(unsigned pick)
{
    switch (pick % 4) {
    case 0: return IconMstList::shared();
    case 1: return CharacterMstList::shared();
    case 2: return NpcMstList::shared();
    default: return FunctionMstList::shared();
    }
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    const std::string keys = fuzzsupport::scratchFolder() + "mst_file_keys.tsv";
    std::ofstream(keys) << "file\t" << kMstFileFuzzKeyName << "\t" << fuzzsupport::textTableFuzzKey() << "\n";
    KeyTable::loadForTesting(keys);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    if (size < 1) return 0;
    fuzzsupport::InputScope scope;
    const unsigned selector = data[0];
    const std::string bytes(reinterpret_cast<const char*>(data + 1), size - 1);
    const std::string name = "Ver1_FuzzRows.dat";
    const std::string path = fuzzsupport::writeScratchFile(name, bytes);
    if (selector % 2 == 0) {
        MstFileFuzzTable table;
        const int result = table.loadFile(path);
        if (result < 0 || result > 2) mstFileFuzzFail("a load answered an unknown result");
        const long lines = static_cast<long>(std::count(bytes.begin(), bytes.end(), '\n')) + 1;
        if (result == 0 && table.rows > lines) mstFileFuzzFail("more rows than lines");
        return 0;
    }
    std::string text;
    const int read = readMstFile(name, kMstFileFuzzKeyName, text, false, true);
    if (read < 0 || read > 2) mstFileFuzzFail("a read answered an unknown result");
    if (read != 0) return 0;
    ParsableMstDataLoader* table = mstFileFuzzParsable(selector / 2);
    ResponseData* response = table->createResponse();
    if (response == nullptr) return 0;
    feedResponseLines(response, std::move(text));
    response->release();
    table->clearCache();
    return 0;
}

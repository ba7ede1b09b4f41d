#pragma once
// Stands in for a master table whose class its feature has not built yet: keeps the row's
// version and file name, loads the way the row's kind loads and checks that every line
// decrypts to a JSON object, but stores nothing. Unregistered rows always find no file.

#include "Classes/data/MstFileTable.h"
#include "Classes/data/ParsableMstDataLoader.h"

class MstPlaceholderLoader : public ParsableMstDataLoader {
public:
    explicit MstPlaceholderLoader(const MstFileRow& row) : m_row(row) {}

    int load() override;
    bool isLoadedAtStart() override { return m_row.atStart; }
    const char* getMstKey() override { return m_row.key; }
    const char* getFileName() override { return m_row.fileName; }
    // Decode keys are named by file key in the key table.
    const char* getDecodeKey() override { return m_row.key; }
    ResponseData* createResponse() override;

    const MstFileRow& row() const { return m_row; }

private:
    MstFileRow m_row;
};

#pragma once
// The results gathered during the current mission. For now the number-keyed counts, which the
// record reads from and writes to the "k:v, k:v" text the server and the suspend data use.

#include "Classes/data/GenericDictionary.h"
#include "engine/CCInteger.h"
#include "engine/CCObject.h"

#include <string>

class MissionResultInfo : public engine::CCObject {
public:
    static MissionResultInfo* shared();

    ~MissionResultInfo() override;

    // Empties the counts, then stores for every piece of the text (cut at commas and blanks)
    // the second ":"-separated number under the first. Pieces with fewer than two numbers are
    // skipped; an empty text leaves no counts.
    void readIdCounts(const std::string& text);
    // The count under the id; 0 when there is none.
    int getIdCount(int id) const;
    GenericDictionary<int, engine::CCInteger*>* getIdCounts() const { return idCounts; }

private:
    MissionResultInfo();

    GenericDictionary<int, engine::CCInteger*>* idCounts;
};

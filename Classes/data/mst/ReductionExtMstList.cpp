#include "Classes/data/mst/ReductionExtMstList.h"

#include "Classes/util/text/ConvertHelpers.h"

#include <algorithm>
#include <cstdlib>
#include <cstring>

ReductionExtMstList* ReductionExtMstList::shared()
{
    static ReductionExtMstList* list = new ReductionExtMstList();
    return list;
}

bool ReductionExtMstList::isReductionApplied(const std::string& ruleIds, int id1, int id2, int id3, int id4,
                                             int id5) const
{
    if (ruleIds.empty()) return false;
    std::vector<ReductionExtMst*> rules;
    for (int id : tokenizeToInts(ruleIds, ","))
        if (ReductionExtMst* rule = objectForKey(id)) rules.push_back(rule);
    std::stable_sort(rules.begin(), rules.end(), [](const ReductionExtMst* a, const ReductionExtMst* b) {
        return a->getCandidateKind() > b->getCandidateKind();
    });
    const int candidates[] = {id1, id2, id3, id4, id5};
    for (const ReductionExtMst* rule : rules) {
        if (rule->getRuleType() == 1) return true;
        const int kind = rule->getCandidateKind();
        // -1 stands for no candidate (a dungeon has no mission id).
        if (kind < 1 || kind > 5 || candidates[kind - 1] == -1) continue;
        const std::vector<int> listed = tokenizeToInts(rule->getIdList(), ",");
        if (std::find(listed.begin(), listed.end(), candidates[kind - 1]) == listed.end()) continue;
        if (rule->getRuleType() == 2) return true;
        if (rule->getRuleType() == 3) return false;
    }
    return false;
}

ReductionExtMstResponse::ReductionExtMstResponse(int value) : MstRowResponse(value) {}

void ReductionExtMstResponse::onParseBegin(const picojson::value& value)
{
    (void)value;
    if (option == 0) ReductionExtMstList::shared()->removeAllObjects();
}

bool ReductionExtMstResponse::readParam(int recordIndex, int fieldIndex, const char* key, const char* value, bool last)
{
    (void)recordIndex;
    ReductionExtMst* current = rowRecord(fieldIndex);
    if (std::strcmp(key, "Y1CU8hNA") == 0) {
        current->setId(std::atoi(value));
    } else if (std::strcmp(key, "26BRbgSG") == 0) {
        current->setRuleType(std::atoi(value));
    } else if (std::strcmp(key, "1hmboUt6") == 0) {
        current->setCandidateKind(std::atoi(value));
    } else if (std::strcmp(key, "QJ1Bs73K") == 0) {
        current->setIdList(value);
    }
    if (last) {
        ReductionExtMstList::shared()->setObject(current, current->getId());
        endRow();
    }
    return true;
}

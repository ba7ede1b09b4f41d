#pragma once
// Catches the effect runtime's log lines for one scope, so a test can count a refusal's lines.

#include "Classes/effect/bm/BmLog.h"

#include <string>
#include <vector>

class RefusalLog {
public:
    RefusalLog()
    {
        lines().clear();
        ml::bm::SetLogHook([](const char* line) { lines().push_back(line); });
    }
    ~RefusalLog() { ml::bm::SetLogHook(nullptr); }
    RefusalLog(const RefusalLog&) = delete;
    RefusalLog& operator=(const RefusalLog&) = delete;

    static std::vector<std::string>& lines()
    {
        static std::vector<std::string> caught;
        return caught;
    }
};

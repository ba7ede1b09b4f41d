#pragma once
// Small functions of the master-data share that feature code calls: id-list normalisation,
// the line-start punctuation test, the schedule period test and two user-defaults writers.

#include <cstdint>
#include <string>

// Sorts the items of every "@"-group of an id-list text ("3:1-1:2@5:0-2:9") by their leading
// number ("1:2-3:1@2:9-5:0"); groups keep their order, an empty text stays empty.
std::string normaliseIdListText(const std::string& text);

// True when the text is exactly one of the full-width marks that may not start a line.
bool isLineStartForbidden(const std::string& text);

// Start inclusive, end exclusive; epoch seconds.
bool isTimeInPeriod(std::int64_t startTime, std::int64_t endTime, std::int64_t time);
// The same for a schedule record with getStartTime() and getEndTime().
template <class Record>
bool isTimeInPeriod(const Record& record, std::int64_t time)
{
    return isTimeInPeriod(static_cast<std::int64_t>(record.getStartTime()),
                          static_cast<std::int64_t>(record.getEndTime()), time);
}

// The value in decimal under "daily_quest_flag_button_ui".
void saveDailyQuestButtonFlag(int value);
// "valid" or "invalid" under "data_recovery".
void saveDataRecoveryState(bool valid);

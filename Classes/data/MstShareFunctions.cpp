#include "Classes/data/MstShareFunctions.h"

#include "Classes/util/platform/PlatformHelpers.h"
#include "Classes/util/text/ConvertHelpers.h"
#include "Classes/util/text/TextSplit.h"

#include <algorithm>
#include <vector>

std::string normaliseIdListText(const std::string& text)
{
    if (text.empty()) return text;
    std::string result;
    const std::vector<std::string> groups = text.find('@') == std::string::npos ? std::vector<std::string>{text}
                                                                                : tokenize(text, "@");
    for (std::size_t g = 0; g < groups.size(); ++g) {
        if (g > 0) result += "@";
        std::vector<std::string> items = tokenize(groups[g], "-");
        if (items.empty()) {
            result += groups[g];
            continue;
        }
        auto leading = [](const std::string& item) {
            const std::vector<int> fields = tokenizeToInts(item, ":");
            return fields.empty() ? 0 : fields[0];
        };
        std::sort(items.begin(), items.end(),
                  [&](const std::string& a, const std::string& b) { return leading(a) < leading(b); });
        for (std::size_t i = 0; i < items.size(); ++i) {
            if (i > 0) result += "-";
            result += items[i];
        }
    }
    return result;
}

bool isLineStartForbidden(const std::string& text)
{
    static const char* const marks[] = {"\xE3\x80\x81", "\xE3\x80\x82", "\xE3\x80\x8D", "\xEF\xBC\x89", "\xE2\x80\x9D"};
    for (const char* mark : marks)
        if (text == mark) return true;
    return false;
}

bool isTimeInPeriod(std::int64_t startTime, std::int64_t endTime, std::int64_t time)
{
    return startTime <= time && time < endTime;
}

void saveDailyQuestButtonFlag(int value)
{
    saveUserDefault("daily_quest_flag_button_ui", std::to_string(value));
}

void saveDataRecoveryState(bool valid)
{
    saveUserDefault("data_recovery", valid ? "valid" : "invalid");
}

#pragma once
// The earliest server times at which the periodic refresh requests of the home, world, event,
// gacha, friend-suggestion and raid-menu screens may be sent again, and the count of unread
// gifts. A screen sends its refresh only when its test answers true.

#include "engine/CCObject.h"

#include <cstdint>

class UpdateInfo : public engine::CCObject {
public:
    static UpdateInfo* shared();

    virtual std::int64_t getNextHomeRoutine() const { return m_nextHomeRoutine; }
    virtual std::int64_t getNextWorldRoutine() const { return m_nextWorldRoutine; }
    virtual std::int64_t getNextEventRoutine() const { return m_nextEventRoutine; }
    virtual std::int64_t getNextGachaRoutine() const { return m_nextGachaRoutine; }
    virtual std::int64_t getNextFriendSuggest() const { return m_nextFriendSuggest; }
    virtual std::int64_t getNextRaidMenuRoutine() const { return m_nextRaidMenuRoutine; }
    virtual int getUnreadGiftCount() const { return m_unreadGiftCount; }
    virtual void setUnreadGiftCount(int value) { m_unreadGiftCount = value; }

    // False while the server time is before the field; otherwise moves the field the
    // constant's margin ahead of now and answers true.
    bool isHomeRoutineDue();
    bool isWorldRoutineDue();
    bool isEventRoutineDue();
    bool isFriendSuggestDue();
    bool isRaidMenuRoutineDue();

    // The field = server time + seconds.
    void setNextHomeRoutine(std::int64_t seconds);
    void setNextWorldRoutine(std::int64_t seconds);
    void setNextEventRoutine(std::int64_t seconds);
    void setNextGachaRoutine(std::int64_t seconds);
    void setNextFriendSuggest(std::int64_t seconds);
    void setNextRaidMenuRoutine(std::int64_t seconds);

private:
    UpdateInfo() = default;
    static bool isDue(std::int64_t& next, const char* marginName);

    std::int64_t m_nextHomeRoutine = 0;
    std::int64_t m_nextWorldRoutine = 0;
    std::int64_t m_nextEventRoutine = 0;
    std::int64_t m_nextGachaRoutine = 0;
    std::int64_t m_nextFriendSuggest = 0;
    std::int64_t m_nextRaidMenuRoutine = 0;
    int m_unreadGiftCount = 0;
};

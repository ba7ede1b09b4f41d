#pragma once
// The news ticker: a one-line strip above the footer on layer 74 that scrolls, forever, the
// players' log lines (while there are any) or else the server-defined messages in turn. Its
// nodes are made once and put back on layer 74 when it was cleared. Main thread only.

#include <functional>
#include <string>

namespace engine {
class CCNode;
class CCSprite;
} // namespace engine

class StringLabel;

// One players' log line.
struct TickerLogEntry {
    std::string playerName;
    int category = 0;   // picks the format text "MST_TICKERLOG_MSGFORMAT_<category>"
    int kind = 0;       // what the value names (1 rank, 2 reward, 3 and 5 unit, 4 ability, 6 mission)
    std::string value;  // a rank text, "type:id", or an id in decimal
};

class FooterTicker {
public:
    enum Mode { kModeDefined = 1, kModeLog = 2 };

    // Where the log lines and the names they mention come from; the home and master-data
    // features register them at start-up. Without a source there are no log lines and no names;
    // the first message chosen without the log sources logs that once.
    struct Sources {
        // The next entry in turn (after the last the first again); false for an empty list.
        std::function<bool(TickerLogEntry& entry)> nextLogEntry;
        std::function<int()> logCount;
        // A found record's name and its number (rarity or rank); false when not found.
        std::function<bool(int rewardType, int id, std::string& name)> rewardName;
        std::function<bool(int id, std::string& name, int& rarity)> unit;
        std::function<bool(int id, std::string& name, int& rank)> ability;
        std::function<bool(int id, std::string& name, int& rank)> magic;
        std::function<bool(int id, std::string& name)> mission;
    };

    static FooterTicker* shared();
    // Releases the nodes (clearing the header and footer does so too).
    static void purgeShared();
    static void setSources(Sources sources);

    // build, startScroll, then shown.
    void start();
    // Makes the missing nodes and puts them back on layer 74.
    void build();
    // The next text to show (log line or defined message) and the mode it sets.
    std::string nextMessage();
    // Shows the next text: it enters from the right edge, holds, and leaves to the left.
    void startScroll();
    void setVisible(bool visible);
    // True once the moving part has left the screen; false while a node is missing.
    bool isScrollFinished() const;
    void releaseNodes();

    int getMode() const { return m_mode; }
    int getNextMessageNo() const { return m_nextMessageNo; }
    engine::CCSprite* getBackground() const { return m_background; }
    engine::CCSprite* getNewsIcon() const { return m_newsIcon; }
    StringLabel* getLabel() const { return m_label; }
    // The label's left edge in design points.
    float getLabelX() const;

private:
    FooterTicker() = default;
    ~FooterTicker();
    void placeLabel(float x, float y);

    int m_mode = kModeDefined;
    engine::CCSprite* m_background = nullptr;  // retained
    engine::CCSprite* m_newsIcon = nullptr;    // retained
    StringLabel* m_label = nullptr;            // retained
    int m_nextMessageNo = 1;
};

// The log entry's texts in the shared parameter list: "player_name" always, then by kind.
void setTickerLogParams(const TickerLogEntry& entry);

#pragma once
// The server's notices (news, events, important messages) in four kinds, one list per kind as
// the server sent them, and the one read-state rule every screen and count uses: a notice is
// read when the server's flags of its group say so or when it was opened on this device since
// the last report. Main thread only; the answer parts fill the lists where the framework
// hands parsed answers to the main thread.

#include "Classes/data/GenericArray.h"
#include "Classes/net/BaseResponse.h"

#include "engine/CCObject.h"

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

class NoticeMst : public engine::CCObject {
public:
    // Autoreleased; zeros, false and empty texts.
    static NoticeMst* create();

    virtual int getId() const { return m_id; }
    virtual void setId(int id) { m_id = id; }
    // 2 event; 3, 4 and 5 important; any other value news.
    virtual int getCategory() const { return m_category; }
    virtual void setCategory(int category) { m_category = category; }
    // A JSON object from language codes to titles.
    virtual const std::string& getTitle() const { return m_title; }
    virtual void setTitle(const std::string& title) { m_title = title; }
    virtual int getPriority() const { return m_priority; }
    virtual void setPriority(int priority) { m_priority = priority; }
    // Its first number (up to the first "-") is the notice's read-flag group.
    virtual const std::string& getUpdateDate() const { return m_updateDate; }
    virtual void setUpdateDate(const std::string& date) { m_updateDate = date; }
    virtual const std::string& getSecondText() const { return m_secondText; }
    virtual void setSecondText(const std::string& text) { m_secondText = text; }
    virtual const std::string& getThirdText() const { return m_thirdText; }
    virtual void setThirdText(const std::string& text) { m_thirdText = text; }
    virtual const std::string& getNewStart() const { return m_newStart; }
    virtual void setNewStart(const std::string& text) { m_newStart = text; }
    virtual const std::string& getNewEnd() const { return m_newEnd; }
    virtual void setNewEnd(const std::string& text) { m_newEnd = text; }
    virtual const std::string& getFourthText() const { return m_fourthText; }
    virtual void setFourthText(const std::string& text) { m_fourthText = text; }
    virtual const std::string& getFifthText() const { return m_fifthText; }
    virtual void setFifthText(const std::string& text) { m_fifthText = text; }
    virtual const std::string& getPeriodText() const { return m_periodText; }
    virtual void setPeriodText(const std::string& text) { m_periodText = text; }
    // 1 opens the notice's page, 2 leads to the event tab, other values do nothing.
    virtual int getLinkType() const { return m_linkType; }
    virtual void setLinkType(int type) { m_linkType = type; }
    virtual const std::string& getPageUrl() const { return m_pageUrl; }
    virtual void setPageUrl(const std::string& url) { m_pageUrl = url; }
    virtual int getReadFlagIndex() const { return m_readFlagIndex; }
    virtual void setReadFlagIndex(int index) { m_readFlagIndex = index; }
    virtual bool isPopup() const { return m_popup; }
    virtual void setPopup(bool popup) { m_popup = popup; }
    virtual const std::string& getPopupStart() const { return m_popupStart; }
    virtual void setPopupStart(const std::string& text) { m_popupStart = text; }
    virtual const std::string& getPopupEnd() const { return m_popupEnd; }
    virtual void setPopupEnd(const std::string& text) { m_popupEnd = text; }

    // Sets the field of a protocol key; false for a key that is not a notice field.
    bool setField(const char* key, const char* value);
    // The list order: higher priority first, then lower category.
    static bool isListedBefore(const NoticeMst* a, const NoticeMst* b);

private:
    NoticeMst() = default;

    int m_id = 0;
    int m_category = 0;
    std::string m_title;
    int m_priority = 0;
    std::string m_updateDate, m_secondText, m_thirdText, m_newStart, m_newEnd, m_fourthText, m_fifthText,
        m_periodText;
    int m_linkType = 0;
    std::string m_pageUrl;
    int m_readFlagIndex = 0;
    bool m_popup = false;
    std::string m_popupStart, m_popupEnd;
};

// The notices by kind: 1 current ("tN8f0PSB"), 2 past ("R17unt2e"), 3 events open
// ("3BI1xSGW"), 4 events not yet open ("VKA5urE1"). One instance for the process; it owns
// the arrays and the arrays own the notices. Nothing empties it but the answer parts.
class NoticeMstList : public engine::CCObject {
public:
    static NoticeMstList* shared();
    ~NoticeMstList() override;

    // The array of the kind, made empty and kept on first access.
    GenericArray<NoticeMst*>* getNoticeList(int kind);
    // The first notice of the id over all kinds, kinds in the order their arrays were made.
    NoticeMst* findNotice(int id);

private:
    NoticeMstList() = default;

    std::vector<std::pair<int, GenericArray<NoticeMst*>*>> m_kinds;  // arrays retained
};

// The part of one kind: replaces that kind's list (unless built with a non-zero value).
class NoticeMstResponse : public BaseResponse {
public:
    NoticeMstResponse(int kind, int option) : BaseResponse(option), m_kind(kind) {}
    ~NoticeMstResponse() override;

    void onParseBegin(const picojson::value& value) override;
    bool readParam(int recordIndex, int fieldIndex, const char* key, const char* value, bool last) override;

    // The factory of the four kind tags (start-up).
    static void registerTags();

private:
    int m_kind;
    GenericArray<NoticeMst*>* m_list = nullptr;  // the kind's array (owned by the list)
    NoticeMst* m_notice = nullptr;               // retained while read
};

// The read-flag group of the notice: the first number of its update date (0 when none).
int getNoticeGroup(const NoticeMst* notice);
// Read by the server's flags of its group.
bool isNoticeReadOnServer(const NoticeMst* notice);
// Read on the server or opened on this device since the last report.
bool isNoticeRead(const NoticeMst* notice);
// Opening a notice: unless the server has it read, its id joins the read list (once).
void markNoticeRead(const NoticeMst* notice);
// The unread notices of kinds 1 and 3, a notice in both counting once.
int countUnreadNotices();
// The notice to pop up at `now` (device clock): kinds 1, 3, 4 in that order, server order
// within a kind; the first with the popup flag, unread, not in the read list and with
// popup start <= now < popup end (local date texts; an empty text reads as -1). Null if none.
NoticeMst* findPopupNotice(std::int64_t now);
NoticeMst* findPopupNotice();
// The title in the current language, else "en", else empty (also for a title that is no
// JSON object).
std::string getNoticeTitle(const NoticeMst* notice);
// The current language code when the title has that member and the code is one of the
// language table's, else "en"; "en" without a notice.
std::string getNoticeLanguageCode(const NoticeMst* notice);
// The page address with its first "[@@]" replaced by the notice's language code. Empty unless
// it starts with "http://" or "https://".
std::string getNoticePageUrl(const NoticeMst* notice, const std::string& url);

#pragma once
// The server message waiting to be shown: filled when an answer carries one, emptied when a
// scene has shown it. An empty message key means that no message is pending. Main thread only.

#include "engine/CCObject.h"

#include <cstdint>
#include <string>

class MessageState : public engine::CCObject {
public:
    // The one instance, made empty on first use.
    static MessageState* shared();

    ~MessageState() override;

    virtual std::uint16_t getSubKind();
    virtual void setSubKind(std::uint16_t subKind);

    int getCode() const { return m_code; }
    void setCode(int code) { m_code = code; }
    int getKind() const { return m_kind; }
    void setKind(int kind) { m_kind = kind; }
    // The key of the message's text (looked up in the message texts when shown).
    const std::string& getMessageKey() const { return m_messageKey; }
    void setMessageKey(const std::string& key) { m_messageKey = key; }
    const std::string& getTitle() const { return m_title; }
    void setTitle(const std::string& title) { m_title = title; }

    bool hasMessage() const { return !m_messageKey.empty(); }
    // Empties the message key and the title; code, kind and sub-kind stay.
    void clear();

private:
    MessageState() = default;

    int m_code = 0;
    int m_kind = 0;
    std::string m_messageKey;
    std::string m_title;
    std::uint16_t m_subKind = 0;
};

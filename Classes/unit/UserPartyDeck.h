#pragma once
// One named party deck of the player, in the least form the deck save and the beast links
// need: the deck id, the stored name, the members (kind 0 leader or 1 member, slot 0 to 4,
// the unit's id text) in the order added, and the beast of each slot (0 for none) that the
// beast decks give it. Main thread only.

#include "engine/CCObject.h"

#include <array>
#include <string>
#include <vector>

class UserPartyDeck : public engine::CCObject {
public:
    static constexpr int kSlotCount = 5;
    // The stored name that stands for the numbered default name.
    static constexpr const char* kDefaultNameKey = "ZV_PARTYDECK_DEFAULT_NAME";

    struct Member {
        int kind = 1;
        int slot = -1;
        std::string unitId;
    };

    // Empty, autoreleased.
    static UserPartyDeck* create(int deckId);

    virtual int getDeckId() const { return m_deckId; }
    virtual void setDeckId(int deckId) { m_deckId = deckId; }
    virtual void setName(const std::string& name) { m_name = name; }
    // The stored name; the default key gives its localised text followed by the deck id + 1.
    virtual std::string getName() const;

    // Appends a member when kind is 0 or 1, the slot 0 to 4 and the id not empty; false (and
    // nothing added) otherwise.
    bool addMember(int kind, int slot, const std::string& unitId);
    const std::vector<Member>& getMembers() const { return m_members; }
    // The id text of the member at the slot; empty when the slot holds none.
    std::string getUnitIdAtSlot(int slot) const;
    // "kind:slot:unitId" of every member in order, joined by ",".
    std::string membersToText() const;

    // The beast id of each slot (0 for none).
    void setBeastSlots(const std::array<int, kSlotCount>& beastIds) { m_beastSlots = beastIds; }
    const std::array<int, kSlotCount>& getBeastSlots() const { return m_beastSlots; }
    // Links the deck's beasts to its members again: each slot's beast that the player owns
    // gets the id text of the member at that slot (empty when the slot holds none).
    void updateMembers();

private:
    UserPartyDeck() = default;

    int m_deckId = -1;
    std::string m_name;
    std::vector<Member> m_members;
    std::array<int, kSlotCount> m_beastSlots{};
};

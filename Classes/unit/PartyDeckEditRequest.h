#pragma once
// Saves one party-deck table to the game server: the player's selected decks and every deck
// of the table with its name and members. Screens never send it themselves: they make sure
// one waits in the request queue (ConnectRequestList::getPartyDeckEditRequest), and its body
// is built when the queue is sent, from the decks as they are then.

#include "Classes/net/requests/BaseRequest.h"

class PartyDeckEditRequest : public BaseRequest {
public:
    // Saves the table in use (getCurrentPartyDeckIndex).
    PartyDeckEditRequest();
    explicit PartyDeckEditRequest(int tableIndex);

    const char* getRequestId() override { return "TS5Dx9aZ"; }
    const char* getUrlPath() override { return "/actionSymbol/6xkK4eDG.php"; }
    // "CN92arJK" (the selected decks and the table), "5Eb0Rig6" (one node per deck id from 0
    // to the table's count - 1 that a deck has), then the common groups.
    void buildParams() override;

    virtual int getTableIndex() const { return tableIndex; }

private:
    int tableIndex;
};

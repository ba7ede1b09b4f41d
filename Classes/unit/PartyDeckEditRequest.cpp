#include "Classes/unit/PartyDeckEditRequest.h"

#include "Classes/net/JsonGroup.h"
#include "Classes/net/JsonNode.h"
#include "Classes/net/UserActualInfo.h"
#include "Classes/net/UserInfo.h"
#include "Classes/net/requests/ConnectRequestList.h"
#include "Classes/unit/UserPartyDeck.h"
#include "Classes/unit/UserPartyDeckList.h"

PartyDeckEditRequest::PartyDeckEditRequest() : tableIndex(getCurrentPartyDeckIndex()) {}

PartyDeckEditRequest::PartyDeckEditRequest(int tableIndex) : tableIndex(tableIndex) {}

void PartyDeckEditRequest::buildParams()
{
    UserActualInfo* actual = UserActualInfo::shared();
    JsonNode* choice = newGroup("CN92arJK")->newNode();
    choice->setInt("r21y0YzS", actual->getPartyDeckId());
    choice->setInt("Kgvo5JL2", actual->getPartyDeckId());
    choice->setInt("MBIYc89Q", actual->getSecondDeckId());
    choice->setInt("Isc1ga3G", actual->getColosseumDeckId());
    choice->setInt("igrz05CY", actual->getRankingDeckId());
    choice->setInt("dEm0B8bA", tableIndex + 1);

    // The table as it is now; the deck set in use stands for its own slot while the table
    // has not been filled.
    UserPartyDeckList* decks = UserPartyDeckList::getTableEntry(tableIndex);
    if (decks == nullptr && tableIndex == getCurrentPartyDeckIndex()) decks = UserPartyDeckList::shared();
    JsonGroup* deckGroup = newGroup("5Eb0Rig6");
    const std::string userId = UserInfo::shared()->getUserId();
    const int deckCount = decks != nullptr ? static_cast<int>(decks->count()) : 0;
    for (int deckId = 0; deckId < deckCount; ++deckId) {
        UserPartyDeck* deck = decks->getPartyDeck(deckId);
        if (deck == nullptr) continue;
        JsonNode* node = deckGroup->newNode();
        node->setString("9Tbns0eI", userId);
        node->setInt("r21y0YzS", deckId);
        node->setString("G4L0YIB2", deck->getName());
        node->setString("2A6fYiEC", deck->membersToText());
    }
    addCommonParams();
}

PartyDeckEditRequest* ConnectRequestList::getPartyDeckEditRequest()
{
    return getOrAdd<PartyDeckEditRequest>();
}

// The party-deck save: one request waits in the queue for any number of edits, and its body
// carries the decks as they are when it is sent.

#include "tests/Classes/net/requests/RequestFixture.h"

#include "Classes/net/UserActualInfo.h"
#include "Classes/net/requests/OptionUpdateRequest.h"
#include "Classes/unit/PartyDeckEditRequest.h"
#include "Classes/unit/UserPartyDeck.h"
#include "Classes/unit/UserPartyDeckList.h"

class PartyDeckEditRequestTest : public RequestFixture {
protected:
    void TearDown() override
    {
        UserPartyDeckList::setShared(nullptr);
        for (int i = 0; i < UserPartyDeckList::kDeckTableSize; ++i) UserPartyDeckList::setTableEntry(i, nullptr);
        UserActualInfo* actual = UserActualInfo::shared();
        actual->setPartyDeckId(0);
        actual->setSecondDeckId(0);
        actual->setColosseumDeckId(0);
        actual->setRankingDeckId(0);
        RequestFixture::TearDown();
    }
    ConnectRequestList* queue = ConnectRequestList::shared();
};

TEST_F(PartyDeckEditRequestTest, EditsBeforeASendShareOneQueuedRequest)
{
    UserPartyDeckList* arena = UserPartyDeckList::create();
    UserPartyDeckList::setTableEntry(1, arena);
    UserPartyDeckList::setShared(arena);

    OptionUpdateRequest* option = queue->getOptionUpdateRequest();
    PartyDeckEditRequest* first = queue->getPartyDeckEditRequest();
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(queue->getPartyDeckEditRequest(), first);
    EXPECT_EQ(queue->getCount(), 2u);
    EXPECT_EQ(queue->getRequestAt(1), first);
    EXPECT_EQ(first->getTableIndex(), 1) << "made for the table in use";

    // A request of another table already waiting is returned as it is.
    queue->clear();
    auto* other = new PartyDeckEditRequest(2);
    queue->addRequest(other, false);
    EXPECT_EQ(queue->getPartyDeckEditRequest(), other);
    EXPECT_EQ(queue->getCount(), 1u);

    option->release();
    first->release();
    other->release();
}

TEST_F(PartyDeckEditRequestTest, BodyCarriesTheChoicesAndTheDecksAsTheyAreAtTheSend)
{
    UserInfo::shared()->setUserId("player-9");
    UserActualInfo* actual = UserActualInfo::shared();
    actual->setPartyDeckId(2);
    actual->setSecondDeckId(1);
    actual->setColosseumDeckId(3);
    actual->setRankingDeckId(-1);

    UserPartyDeckList* decks = UserPartyDeckList::create();
    UserPartyDeck* zero = UserPartyDeck::create(0);
    zero->setName("Vanguard");
    zero->addMember(0, 0, "u-10");
    zero->addMember(1, 3, "u-11");
    UserPartyDeck* two = UserPartyDeck::create(2);  // id 1 is missing: skipped
    two->setName("Rear");
    decks->addObject(two);
    decks->addObject(zero);
    UserPartyDeckList::setTableEntry(0, decks);
    UserPartyDeckList::setShared(decks);

    auto* request = queue->getPartyDeckEditRequest();
    // Edited after queueing, before the send: the body has the edit.
    zero->addMember(1, 4, "u-12");

    const DecodedRequest sent = send(request);
    EXPECT_EQ(sent.request.requestId, "TS5Dx9aZ");
    EXPECT_EQ(std::string(request->getUrlPath()), "/actionSymbol/6xkK4eDG.php");
    ASSERT_GE(sent.groupKeys.size(), 2u);
    EXPECT_EQ(sent.groupKeys[0], "CN92arJK");
    EXPECT_EQ(sent.groupKeys[1], "5Eb0Rig6");
    const std::vector<std::pair<std::string, std::string>> choices = {
        {"r21y0YzS", "2"}, {"Kgvo5JL2", "2"}, {"MBIYc89Q", "1"}, {"Isc1ga3G", "3"}, {"igrz05CY", "-1"}, {"dEm0B8bA", "1"}};
    for (const auto& [key, value] : choices) EXPECT_EQ(sent.text("CN92arJK", key), value) << key;

    EXPECT_EQ(sent.text("5Eb0Rig6", "9Tbns0eI", 0), "player-9");
    EXPECT_EQ(sent.text("5Eb0Rig6", "r21y0YzS", 0), "0");
    EXPECT_EQ(sent.text("5Eb0Rig6", "G4L0YIB2", 0), "Vanguard");
    EXPECT_EQ(sent.text("5Eb0Rig6", "2A6fYiEC", 0), "0:0:u-10,1:3:u-11,1:4:u-12");
    // Deck 1 has no record; deck 2 is past the count of two decks, so one node only.
    EXPECT_EQ(sent.text("5Eb0Rig6", "r21y0YzS", 1), "<absent>");
    request->release();

    // A table with deck ids 0 and 1, the second without members: sent without the members key.
    UserPartyDeck* one = UserPartyDeck::create(1);
    one->setName("Rear");
    decks->removeObject(two);
    decks->addObject(one);
    auto* again = new PartyDeckEditRequest(0);
    const DecodedRequest second = send(again);
    again->release();
    EXPECT_EQ(second.text("5Eb0Rig6", "r21y0YzS", 1), "1");
    EXPECT_EQ(second.text("5Eb0Rig6", "G4L0YIB2", 1), "Rear");
    EXPECT_EQ(second.text("5Eb0Rig6", "2A6fYiEC", 1), "<absent>");
}

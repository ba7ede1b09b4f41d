#include "tests/Classes/net/parser/ParserFixture.h"

#include "Classes/net/HeaderResponse.h"
#include "Classes/net/MessageResponse.h"
#include "Classes/net/SignalKeyResponse.h"

using namespace parsertest;

namespace {

class EnvelopePartsTest : public ParserFixture {
protected:
    // Offers the fields to a fresh part of the class, as one record.
    template <class Part>
    static void read(std::initializer_list<std::pair<const char*, const char*>> fields, bool background = false)
    {
        Part part;
        part.setBackground(background);
        for (const auto& [key, value] : fields) EXPECT_TRUE(part.readParam(0, 0, key, value, false));
    }
};

TEST_F(EnvelopePartsTest, HeaderKeepsTheServerClockOfForegroundAnswersOnly)
{
    read<HeaderResponse>({{"dNrSy63V", "1488717296"}, {"xFQj8of5", "2017-03-05 12:34:56"}});
    ConnectTime* time = ConnectTime::shared();
    EXPECT_EQ(time->getTime(), 1488717296);
    EXPECT_EQ((std::vector<int>{time->getYear(), time->getMonth(), time->getDay(), time->getHour(),
                                time->getMinute(), time->getSecond()}),
              (std::vector<int>{2017, 3, 5, 12, 34, 56}));

    read<HeaderResponse>({{"dNrSy63V", "1"}, {"xFQj8of5", "1999-01-01 00:00:00"}}, true);
    EXPECT_EQ(time->getTime(), 1488717296);
    EXPECT_EQ(time->getYear(), 2017);

    // A date alone keeps the time of day; a date without "-" sets the year only; a time that
    // is no number reads as 0.
    read<HeaderResponse>({{"xFQj8of5", "2018-4-6"}});
    EXPECT_EQ((std::vector<int>{time->getYear(), time->getMonth(), time->getDay(), time->getHour()}),
              (std::vector<int>{2018, 4, 6, 12}));
    read<HeaderResponse>({{"dNrSy63V", "soon"}, {"xFQj8of5", "2019"}});
    EXPECT_EQ(time->getTime(), 0);
    EXPECT_EQ((std::vector<int>{time->getYear(), time->getMonth(), time->getDay()}),
              (std::vector<int>{2019, 4, 6}));
    time->reset();
    EXPECT_EQ(time->getTime(), -1);
    EXPECT_EQ(time->getYear(), 2019);
}

TEST_F(EnvelopePartsTest, MessageCountsRepeatsOfKindEleven)
{
    MessageState* state = MessageState::shared();
    for (int i = 0; i < 3; ++i) read<MessageResponse>({{"5oHZM9zK", "11"}});
    EXPECT_EQ(state->getSubKind(), 3);
    read<MessageResponse>({{"D8aznm56", "x7"}, {"5oHZM9zK", "2"}, {"Wk1v6upb", "WORD"}, {"8o6GLMTw", "Head"}});
    EXPECT_EQ(state->getSubKind(), 0);
    EXPECT_EQ(state->getCode(), 0);  // not a number
    EXPECT_EQ(state->getKind(), 2);
    EXPECT_EQ(state->getMessageKey(), "WORD");
    EXPECT_EQ(state->getTitle(), "Head");
    read<MessageResponse>({{"5oHZM9zK", "11"}});
    EXPECT_EQ(state->getSubKind(), 1);
}

TEST_F(EnvelopePartsTest, EmptySignalKeyKeepsTheStoredOne)
{
    read<SignalKeyResponse>({{"qrVcDe48", "firstKey"}});
    read<SignalKeyResponse>({{"qrVcDe48", ""}, {"otherKey", "secondKey"}});
    EXPECT_EQ(UserInfo::shared()->getSignalKey(), "firstKey");
}

TEST_F(EnvelopePartsTest, TagTableBuildsTheEnvelopePartsOfTheBackgroundPath)
{
    for (const char* tag : {"TEAYk6R1", "bCf65yoK", "IVpWL6x5"}) {
        ResponseData* part = createResponseForTag(tag, false);
        ASSERT_NE(part, nullptr) << tag;
        part->release();
    }
}

}  // namespace

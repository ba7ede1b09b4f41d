#pragma once
// The base of the parts that read a compact list of possession changes: the field "HpL3FM4V"
// holds items separated by the separator, each item a short group of numbers that the
// subclass reads through the token reader and merges into its list.

#include "Classes/net/BaseResponse.h"

#include <string>
#include <vector>

class BaseMergeInfoResponse : public BaseResponse {
public:
    BaseMergeInfoResponse() : BaseResponse(0) {}

    // For "HpL3FM4V" with a non-empty value: splits it into `items` and offers every item to
    // mergeItem, whatever earlier items answered. Always true; other keys are ignored.
    bool readParam(int recordIndex, int fieldIndex, const char* key, const char* value, bool last) override;

    virtual const char* getSeparator() { return ","; }
    virtual bool mergeItem(const std::string& item) = 0;

    const std::vector<std::string>& getItems() const { return items; }

    // Splits the text at every occurrence of the separator; two separators in a row give an
    // empty piece, a trailing separator an empty last piece.
    static std::vector<std::string> splitText(const std::string& text, const std::string& separator);

protected:
    // The token reader: fills it from one item, then hands out its numbers in order (0 once
    // the item is used up or for a piece that is not a number).
    void startReading(const std::string& item, const std::string& separator);
    bool hasNextToken() const { return readerIndex < readerTokens.size(); }
    int nextInt();

    std::vector<std::string> items;

private:
    std::vector<std::string> readerTokens;
    std::size_t readerIndex = 0;
};

#pragma once
// Reads rows of integers from a list of texts, one text per row: each call takes the next text
// and splits it at any of the delimiter characters, an empty piece reading as 0.

#include <string>
#include <vector>

class IntRowReader {
public:
    IntRowReader() = default;
    explicit IntRowReader(std::vector<std::string> texts) : m_texts(std::move(texts)) {}

    // The next text split into the reader's values (advancing the index); past the last text
    // the values are empty.
    const std::vector<int>& readNextRow(const char* delimiters);

    const std::vector<int>& getValues() const { return m_values; }
    std::size_t getIndex() const { return m_index; }
    bool hasNext() const { return m_index < m_texts.size(); }

private:
    std::vector<std::string> m_texts;
    std::size_t m_index = 0;
    std::vector<int> m_values;
};

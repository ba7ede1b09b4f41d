#include "Classes/util/text/IntRowReader.h"

#include "Classes/util/text/TextSplit.h"

const std::vector<int>& IntRowReader::readNextRow(const char* delimiters)
{
    m_values.clear();
    if (m_index >= m_texts.size())
        return m_values;
    splitToIntVector(m_texts[m_index++], delimiters, m_values);
    return m_values;
}

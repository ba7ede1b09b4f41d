#include "Classes/data/mst/AIMst.h"

#include <vector>

void AIMst::setConditionText(const std::string& text)
{
    std::vector<std::string> pieces;
    std::string::size_type start = 0;
    while (start <= text.size()) {
        const std::string::size_type end = text.find('#', start);
        const std::string piece = text.substr(start, end == std::string::npos ? std::string::npos : end - start);
        if (!piece.empty())
            pieces.push_back(piece);
        if (end == std::string::npos)
            break;
        start = end + 1;
    }
    m_unitConditionText.clear();
    m_selfConditionText.clear();
    if (pieces.size() == 1) {
        m_selfConditionText = pieces[0];
    } else if (pieces.size() >= 2) {
        m_unitConditionText = pieces[0];
        m_selfConditionText = pieces[1];
    }
}

#include "Classes/data/RowFileName.h"

#include "Classes/data/WritableFiles.h"
#include "Classes/util/LogSink.h"
#include "Classes/util/text/ConvertHelpers.h"

bool isPlainRowFileList(const std::string& text)
{
    for (const std::string& piece : split(text, ",")) {
        if (!piece.empty() && !isPlainWritableName(piece)) return false;
    }
    return true;
}

std::string acceptRowFileList(const std::string& text, const std::string& what)
{
    if (isPlainRowFileList(text)) return text;
    LogSink::write(what + ": file name refused, it leaves the resource root");
    return std::string();
}

#include "Classes/home/zvHomeMarqueeInfoRequest.h"

#include "Classes/data/ResourceLocale.h"
#include "Classes/net/JsonGroup.h"
#include "Classes/net/JsonNode.h"

void zvHomeMarqueeInfoRequest::buildParams()
{
    newGroup("yJjS7dKX")->newNode()->setString("KmgMTuj5", ResourceLocale::languageFolder());
    newGroup("H6o3079i")->newNode()->setString("3a162M47", ResourceLocale::quality());
    addCommonParams();
}

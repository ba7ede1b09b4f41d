#include "Classes/net/VemraAnalytics.h"

VemraAnalytics* VemraAnalytics::shared()
{
    static VemraAnalytics* analytics = new VemraAnalytics();
    return analytics;
}

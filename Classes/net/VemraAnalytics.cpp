#include "Classes/net/VemraAnalytics.h"

VemraAnalytics* VemraAnalytics::shared()
{
    static VemraAnalytics* analytics = new VemraAnalytics();
    return analytics;
}

void VemraAnalytics::setupPictureTutorials()
{
    struct Row {
        int id;
        const char* base;
        int step;
    };
    static const Row rows[] = {
        {1000, "Basic Battle Tutorial", 7}, {2000, "Skill Tutorial", 14}, {4000, "Gacha Tutorial", 18},
        {7000, "Crafting Tutorial", 20},    {8000, "Dimreach", 21},       {14000, "Town Exploration", 23},
        {9000, "Map Exploration", 24},
    };
    pictureTutorials.clear();
    for (const Row& row : rows) pictureTutorials.push_back({row.id, std::string(row.base) + " " + "Popup", row.step});
}

const PictureTutorial* VemraAnalytics::findPictureTutorial(int id) const
{
    for (const PictureTutorial& row : pictureTutorials)
        if (row.id == id) return &row;
    return nullptr;
}

#pragma once
// The download fixture plus a resource root with the sound configuration file, a running
// audio kit that reports to a recording sink, and the sound player and its queue dropped
// after each test. Cue sheets are written with the kit's own writer.

#include "Classes/data/ResourceMstList.h"
#include "Classes/data/ResourceVersionMstLocalizeList.h"
#include "Classes/data/WritableFiles.h"
#include "Classes/data/sound/SoundRequestList.h"
#include "Classes/data/sound/VemraSoundPlayer.h"
#include "Classes/net/UserConfigInfo.h"
#include "platform/ResourceRoot.h"
#include "platform/cri_atom/CriAtom.h"
#include "platform/cri_atom/RecordingSink.h"
#include "tests/Classes/data/DownloadFixture.h"

#include <filesystem>

class SoundFixture : public DownloadFixture {
protected:
    void SetUp() override
    {
        DownloadFixture::SetUp();
        engine::platform::setResourceRoot(res.path());
        criatom::finalizeLibrary();
        criatom::testControl().reset();
        criatom::setSink(&sink);
        UserConfigInfo::shared()->setOption1(10);
        UserConfigInfo::shared()->setOption2(10);
        inApp("adx/Vemra_sound.acf", "configuration");
    }
    void TearDown() override
    {
        SoundRequestList::purgeShared();
        VemraSoundPlayer::purgeShared();
        criatom::finalizeLibrary();
        criatom::setSink(nullptr);
        criatom::testControl().reset();
        UserConfigInfo::shared()->setOption1(10);
        UserConfigInfo::shared()->setOption2(10);
        engine::platform::setResourceRoot("");
        DownloadFixture::TearDown();
    }

    std::string inApp(const std::string& relative, const std::string& bytes) const
    {
        std::filesystem::create_directories(std::filesystem::path(res.file(relative)).parent_path());
        return res.write(relative, bytes);
    }
    static std::string downloaded(const std::string& relative, const std::string& bytes)
    {
        const std::string path = getWritableDirectory() + relative;
        std::filesystem::create_directories(std::filesystem::path(path).parent_path());
        std::ofstream(path, std::ios::binary) << bytes;
        return path;
    }
    // A cue sheet whose cue n plays "<prefix>n.wav".
    static std::string sheet(const std::string& prefix, std::initializer_list<int> ids)
    {
        criatom::CueSheetWriter writer;
        for (int id : ids) writer.addCue(id, "cue" + std::to_string(id), prefix + std::to_string(id) + ".wav");
        return writer.bytes();
    }
    // A sound resource of the group with its "common_lang" / "sd" version.
    void soundResource(int id, const std::string& fileName, const std::string& group, int version)
    {
        picojson::object row;
        row["9ZCEWn0z"] = picojson::value(std::to_string(id));
        row["dX0SkK3j"] = picojson::value("400");
        row["pJ56sAEo"] = picojson::value(fileName);
        row["3LHdc6Qa"] = picojson::value(group == "se" ? "sound/se" : "sound/bgm");
        row["drE35YcF"] = picojson::value(group);
        ResourceMstList::shared()->readRecord(row);
        ResourceVersionMstLocalizeList::shared()->readRecord(
            parseRow(versionRow("9ZCEWn0z", id, {{"common_lang", {version, version}}})));
    }
    // Starts the player with the built-in and tutorial banks and one in-app track "field.acb".
    VemraSoundPlayer* readyPlayer()
    {
        inApp("sound/se/Builtin.acb", sheet("builtin", {0, 1}));
        inApp("sound/se/System_tutorial.acb", sheet("tutsys", {0, 1, 2, 3, 50}));
        inApp("sound/se/SE_tutorial.acb", sheet("tutse", {7, 8}));
        inApp("sound/bgm/field.acb", sheet("field", {0}));
        inApp("sound/bgm/town.acb", sheet("town", {0}));
        VemraSoundPlayer* player = VemraSoundPlayer::shared();
        player->initialize();
        return player;
    }
    // The volume heard now of the newest sound of the PCM file; -1 when none plays.
    float heard(const std::string& pcm) const
    {
        float volume = -1.0f;
        for (const auto& entry : sink.sounds())
            if (entry.second.pcmPath.size() >= pcm.size() &&
                entry.second.pcmPath.compare(entry.second.pcmPath.size() - pcm.size(), pcm.size(), pcm) == 0)
                volume = entry.second.volume;
        return volume;
    }
    int startsOf(const std::string& pcm) const
    {
        int n = 0;
        for (const std::string& p : sink.starts())
            if (p.size() >= pcm.size() && p.compare(p.size() - pcm.size(), pcm.size(), pcm) == 0) ++n;
        return n;
    }

    testsupport::TempDir res;
    criatom::RecordingSink sink;
};

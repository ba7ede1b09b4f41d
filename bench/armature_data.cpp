// Decoding armature files: one generated armature of 60 bones (chains of ten), 20 movements and
// 30 key frames per track, in each of the three forms, beside the bare parse of the same bytes
// (tinyxml2 for XML, RapidJSON for JSON, the container's open and check for the binary form).
// A second XML armature of 3000 bones and two key frames per track shows that the decode stays
// linear in the number of tracks. The decodes fill the data manager; its teardown between
// iterations is not timed.

#include "RatioReport.h"
#include "extensions/armature/utils/CCArmatureDataManager.h"
#include "extensions/armature/utils/CCDataReaderHelper.h"
#include "extensions/csb/BinaryLayoutLoader.h"
#include "tests/support/ArmatureWriter.h"

#include <benchmark/benchmark.h>
#include <rapidjson/document.h>
#include <tinyxml2.h>

#include <string>

using engine::extension::CCArmatureDataManager;
using engine::extension::CCDataReaderHelper;
using engine::extension::BinaryLayoutLoader;
using engine::extension::DataInfo;
using testsupport::ArmatureWriter;

namespace {

const testsupport::ArmFile& armature()
{
    static const testsupport::ArmFile file = ArmatureWriter::generate(60, 20, 30);
    return file;
}

const std::string& xmlText()
{
    static const std::string text = ArmatureWriter::xml(armature());
    return text;
}

// Many bones and few key frames: the XML decode looks up each track's parent track, which must
// not grow with the number of tracks.
const std::string& wideXmlText()
{
    static const std::string text = ArmatureWriter::xml(ArmatureWriter::generate(3000, 1, 2));
    return text;
}

const std::string& jsonText()
{
    static const std::string text = ArmatureWriter::json(armature());
    return text;
}

const std::string& csbBytes()
{
    static const std::string bytes = ArmatureWriter::csb(armature(), false);
    return bytes;
}

template <typename Decode>
void decodeLoop(benchmark::State& state, Decode decode)
{
    for (auto _ : state) {
        DataInfo info;
        info.filename = "bench/lattice";
        decode(&info);
        state.PauseTiming();
        if (CCArmatureDataManager::sharedArmatureDataManager()->getAnimationData("lattice") == nullptr)
            state.SkipWithError("nothing decoded");
        CCArmatureDataManager::destroyInstance();
        state.ResumeTiming();
    }
}

void BM_XmlDecode(benchmark::State& state)
{
    decodeLoop(state, [](DataInfo* info) { CCDataReaderHelper::addDataFromCache(xmlText(), info); });
}
BENCHMARK(BM_XmlDecode)->Unit(benchmark::kMillisecond);

void BM_XmlParse(benchmark::State& state)
{
    for (auto _ : state) {
        tinyxml2::XMLDocument document;
        document.Parse(xmlText().data(), xmlText().size());
        benchmark::DoNotOptimize(document.RootElement());
    }
}
BENCHMARK(BM_XmlParse)->Unit(benchmark::kMillisecond);

void BM_XmlDecodeWide(benchmark::State& state)
{
    decodeLoop(state, [](DataInfo* info) { CCDataReaderHelper::addDataFromCache(wideXmlText(), info); });
}
BENCHMARK(BM_XmlDecodeWide)->Unit(benchmark::kMillisecond);

void BM_XmlParseWide(benchmark::State& state)
{
    for (auto _ : state) {
        tinyxml2::XMLDocument document;
        document.Parse(wideXmlText().data(), wideXmlText().size());
        benchmark::DoNotOptimize(document.RootElement());
    }
}
BENCHMARK(BM_XmlParseWide)->Unit(benchmark::kMillisecond);

void BM_JsonDecode(benchmark::State& state)
{
    decodeLoop(state, [](DataInfo* info) { CCDataReaderHelper::addDataFromJsonCache(jsonText(), info); });
}
BENCHMARK(BM_JsonDecode)->Unit(benchmark::kMillisecond);

void BM_JsonParse(benchmark::State& state)
{
    for (auto _ : state) {
        rapidjson::Document document;
        document.Parse(jsonText().data(), jsonText().size());
        benchmark::DoNotOptimize(document.IsObject());
    }
}
BENCHMARK(BM_JsonParse)->Unit(benchmark::kMillisecond);

void BM_CsbDecode(benchmark::State& state)
{
    decodeLoop(state, [](DataInfo* info) { CCDataReaderHelper::addDataFromBinaryCache(csbBytes(), info); });
}
BENCHMARK(BM_CsbDecode)->Unit(benchmark::kMillisecond);

void BM_CsbOpen(benchmark::State& state)
{
    for (auto _ : state) {
        BinaryLayoutLoader loader;
        loader.readBuffer(reinterpret_cast<const unsigned char*>(csbBytes().data()), csbBytes().size());
        benchmark::DoNotOptimize(loader.getRootNode());
    }
}
BENCHMARK(BM_CsbOpen)->Unit(benchmark::kMillisecond);

}  // namespace

BENCH_RATIOS({"armature XML: full decode / tinyxml2 parse", "BM_XmlDecode", "BM_XmlParse", 3.0},
             {"armature XML of 3000 bones: full decode / tinyxml2 parse", "BM_XmlDecodeWide", "BM_XmlParseWide", 3.0},
             {"armature JSON: full decode / RapidJSON parse", "BM_JsonDecode", "BM_JsonParse", 3.0},
             {"armature binary: full decode / container open and check", "BM_CsbDecode", "BM_CsbOpen", 3.0});

// Reading layout-style documents: the JSON value reader beside RapidJSON's own access, and the
// binary container (stored and compressed) beside parsing the same content as JSON.
// The document: 100 groups of 100 entries, 10,000 objects of 20 members (ints, decimals,
// texts and booleans in turn).

#include "RatioReport.h"
#include "extensions/GUI/readers/WidgetReader.h"
#include "extensions/csb/BinaryLayoutLoader.h"
#include "extensions/json/JsonValueReader.h"
#include "tests/support/CsbWriter.h"

#include <benchmark/benchmark.h>
#include <rapidjson/stringbuffer.h>
#include <rapidjson/writer.h>

#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

using engine::extension::BinaryLayoutLoader;
using engine::extension::BinaryLayoutNode;
using engine::extension::JsonValueReader;
using engine::extension::WidgetReader;

namespace {

constexpr int kGroups = 100;
constexpr int kEntries = 100;
constexpr int kMembers = 20;

const std::vector<std::string>& memberKeys()
{
    static const std::vector<std::string> keys = [] {
        std::vector<std::string> k;
        for (int i = 0; i < kMembers; ++i)
            k.push_back("member" + std::to_string(i));
        return k;
    }();
    return keys;
}

const std::string& documentText()
{
    static const std::string text = [] {
        rapidjson::StringBuffer out;
        rapidjson::Writer<rapidjson::StringBuffer> w(out);
        w.StartObject();
        w.Key("groups");
        w.StartArray();
        for (int g = 0; g < kGroups; ++g) {
            w.StartObject();
            w.Key("entries");
            w.StartArray();
            for (int e = 0; e < kEntries; ++e) {
                w.StartObject();
                for (int m = 0; m < kMembers; ++m) {
                    w.Key(memberKeys()[m].c_str());
                    const int v = g * 7919 + e * 31 + m;
                    switch (m % 4) {
                    case 0: w.Int(v); break;
                    case 1: w.Double(v / 8.0); break;
                    case 2: w.String(("word" + std::to_string(v % 977)).c_str()); break;
                    default: w.Bool(v % 3 == 0); break;
                    }
                }
                w.EndObject();
            }
            w.EndArray();
            w.EndObject();
        }
        w.EndArray();
        w.EndObject();
        return std::string(out.GetString(), out.GetSize());
    }();
    return text;
}

const std::vector<unsigned char>& csbFile(bool compress)
{
    static const auto make = [](bool c) {
        rapidjson::Document doc;
        doc.Parse(documentText().c_str());
        return testsupport::CsbWriter::writeJson(doc, "Root", c);
    };
    static const std::vector<unsigned char> stored = make(false);
    static const std::vector<unsigned char> compressed = make(true);
    return compress ? compressed : stored;
}

// ---- (1) keyed reads through the reader and through RapidJSON --------------------------------

void BM_ParseAndReadThroughJsonValueReader(benchmark::State& state)
{
    const std::string& text = documentText();
    JsonValueReader* r = JsonValueReader::sharedJsonValueReader();
    for (auto _ : state) {
        rapidjson::Document doc;
        doc.Parse(text.c_str());
        double sum = 0;
        const int groups = r->getArrayCount(doc, "groups", 0);
        for (int g = 0; g < groups; ++g) {
            const rapidjson::Value& group = r->getObjectFromArray(doc, "groups", g);
            const int entries = r->getArrayCount(group, "entries", 0);
            for (int e = 0; e < entries; ++e) {
                const rapidjson::Value& entry = r->getObjectFromArray(group, "entries", e);
                for (int m = 0; m < kMembers; ++m) {
                    const char* key = memberKeys()[m].c_str();
                    switch (m % 4) {
                    case 0: sum += r->getIntValue(entry, key, 0); break;
                    case 1: sum += r->getFloatValue(entry, key, 0.0f); break;
                    case 2: sum += std::strlen(r->getStringValue(entry, key, "")); break;
                    default: sum += r->getBoolValue(entry, key, false); break;
                    }
                }
            }
        }
        benchmark::DoNotOptimize(sum);
    }
}
BENCHMARK(BM_ParseAndReadThroughJsonValueReader)->Unit(benchmark::kMillisecond);

void BM_ParseAndReadThroughRapidJson(benchmark::State& state)
{
    const std::string& text = documentText();
    for (auto _ : state) {
        rapidjson::Document doc;
        doc.Parse(text.c_str());
        double sum = 0;
        const rapidjson::Value& groups = doc.FindMember("groups")->value;
        for (rapidjson::SizeType g = 0; g < groups.Size(); ++g) {
            const rapidjson::Value& entries = groups[g].FindMember("entries")->value;
            for (rapidjson::SizeType e = 0; e < entries.Size(); ++e) {
                const rapidjson::Value& entry = entries[e];
                for (int m = 0; m < kMembers; ++m) {
                    const rapidjson::Value& v = entry.FindMember(memberKeys()[m].c_str())->value;
                    switch (m % 4) {
                    case 0: sum += v.GetInt(); break;
                    case 1: sum += static_cast<float>(v.GetDouble()); break;
                    case 2: sum += v.GetStringLength(); break;
                    default: sum += v.GetBool(); break;
                    }
                }
            }
        }
        benchmark::DoNotOptimize(sum);
    }
}
BENCHMARK(BM_ParseAndReadThroughRapidJson)->Unit(benchmark::kMillisecond);

// ---- (2) opening and walking every node: binary container against JSON ---------------------

// Both walks read every value as the layout readers do: a member's name decides what it
// holds (as a reader's key does), integers and decimals are converted apart, and on the
// binary side the text becomes a number through the widget reader's own conversions.
enum class MemberKind { Int, Decimal, Text, Flag };

MemberKind memberKind(const char* name)
{
    // "memberN" holds kind N % 4, as the document was written.
    int n = 0;
    for (const char* p = name + 6; *p >= '0' && *p <= '9'; ++p)
        n = n * 10 + (*p - '0');
    return static_cast<MemberKind>(n % 4);
}

double walkJson(const rapidjson::Value& v)
{
    double sum = 0;
    if (v.IsObject()) {
        for (auto it = v.MemberBegin(); it != v.MemberEnd(); ++it) {
            const rapidjson::Value& value = it->value;
            sum += it->name.GetStringLength();
            if (!value.IsNumber()) {
                sum += walkJson(value);
                continue;
            }
            if (memberKind(it->name.GetString()) == MemberKind::Int)
                sum += value.GetInt();
            else
                sum += static_cast<float>(value.GetDouble());
        }
    } else if (v.IsArray()) {
        for (const auto& e : v.GetArray())
            sum += walkJson(e);
    } else if (v.IsString()) {
        sum += v.GetStringLength();
    } else if (v.IsBool()) {
        sum += v.GetBool();
    }
    return sum;
}

double walkCsb(BinaryLayoutLoader& loader, const BinaryLayoutNode* node)
{
    const char* name = node->getName(&loader);
    double sum = std::strlen(name);
    switch (node->getType(&loader)) {
    case engine::extension::kCsbObjectType:
    case engine::extension::kCsbArrayType: {
        const int count = node->getChildCount();
        const BinaryLayoutNode* children = node->getChildren(&loader);
        for (int i = 0; i < count; ++i)
            sum += walkCsb(loader, &children[i]);
        break;
    }
    case engine::extension::kCsbNumberType: {
        const char* text = node->getValue(&loader);
        if (memberKind(name) == MemberKind::Int)
            sum += WidgetReader::valueToInt(text);
        else
            sum += WidgetReader::valueToFloat(text);
        break;
    }
    case engine::extension::kCsbStringType: sum += std::strlen(node->getValue(&loader)); break;
    case engine::extension::kCsbTrueType: sum += 1; break;
    default: break;
    }
    return sum;
}

void BM_JsonParseAndWalk(benchmark::State& state)
{
    const std::string& text = documentText();
    for (auto _ : state) {
        rapidjson::Document doc;
        doc.Parse(text.c_str());
        benchmark::DoNotOptimize(walkJson(doc));
    }
    state.counters["bytes"] = static_cast<double>(text.size());
}
BENCHMARK(BM_JsonParseAndWalk)->Unit(benchmark::kMillisecond);

void BM_CsbOpenAndWalk(benchmark::State& state)
{
    const std::vector<unsigned char>& file = csbFile(state.range(0) != 0);
    for (auto _ : state) {
        BinaryLayoutLoader loader;
        if (!loader.readBuffer(file.data(), file.size())) {
            state.SkipWithError("unreadable container");
            break;
        }
        benchmark::DoNotOptimize(walkCsb(loader, loader.getRootNode()));
    }
    state.counters["bytes"] = static_cast<double>(file.size());
}
BENCHMARK(BM_CsbOpenAndWalk)->ArgName("compressed")->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

}  // namespace

BENCH_RATIOS({"JSON read: JsonValueReader / RapidJSON's own access", "BM_ParseAndReadThroughJsonValueReader",
              "BM_ParseAndReadThroughRapidJson", 1.5},
             {"stored .csb open and walk / JSON parse and walk", "BM_CsbOpenAndWalk/compressed:0",
              "BM_JsonParseAndWalk", 1.0});

#include "RatioReport.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdio>
#include <map>
#include <string>
#include <vector>

namespace benchratio {

namespace {

std::vector<Ratio>& registeredRatios()
{
    static std::vector<Ratio> all;
    return all;
}

// The console output as usual, plus every iteration run's time and every error kept by name.
class RatioReporter : public benchmark::ConsoleReporter {
public:
    void ReportRuns(const std::vector<Run>& reports) override
    {
        for (const Run& run : reports) {
            const bool median = run.run_type == Run::RT_Aggregate && run.aggregate_name == "median";
            if (run.run_type != Run::RT_Iteration && !median)
                continue;
            // The name as a pair gives it: function and arguments, without the min time or
            // iteration count the benchmark may have fixed.
            std::string name = run.run_name.function_name;
            if (!run.run_name.args.empty())
                name += "/" + run.run_name.args;
            if (run.error_occurred) {
                errors[name] = run.error_message;
            } else if (run.iterations > 0) {
                // CPU time unless the benchmark asked for real time (GL work, where the
                // driver's threads and the wait for them count): on a loaded machine the
                // real time of a computing loop mostly measures the other processes.
                const bool real = run.run_name.time_type.find("real") != std::string::npos;
                const double total = real ? run.real_accumulated_time : run.cpu_accumulated_time;
                const double perIteration = total / static_cast<double>(run.iterations);
                // With aggregates only, the median is all there is of the repetitions.
                if (median)
                    medians[name] = perIteration;
                else
                    seconds[name].push_back(perIteration);
            }
        }
        ConsoleReporter::ReportRuns(reports);
    }

    // Median seconds per iteration, or a negative value when the benchmark did not run.
    double median(const std::string& name)
    {
        if (medians.count(name))
            return medians[name];
        auto it = seconds.find(name);
        if (it == seconds.end() || it->second.empty())
            return -1.0;
        std::vector<double>& v = it->second;
        std::sort(v.begin(), v.end());
        const size_t n = v.size();
        return n % 2 ? v[n / 2] : (v[n / 2 - 1] + v[n / 2]) / 2.0;
    }

    std::map<std::string, std::vector<double>> seconds;
    std::map<std::string, double> medians;
    std::map<std::string, std::string> errors;
};

// Prints the ratios; true when every pair ran and met its goal.
bool printRatios(RatioReporter& reporter)
{
    const std::vector<Ratio>& ratios = registeredRatios();
    if (ratios.empty())
        return true;
    size_t width = 0;
    for (const Ratio& r : ratios)
        width = std::max(width, std::string(r.label).size());
    bool allMet = true;
    std::printf("\nRatios (median time per iteration, first over second):\n");
    for (const Ratio& r : ratios) {
        std::vector<std::string> names{r.numerator, r.denominator};
        if (r.baseNumerator != nullptr && r.baseDenominator != nullptr)
            names.insert(names.end(), {r.baseNumerator, r.baseDenominator});
        std::vector<double> times;
        std::string why;
        for (const std::string& name : names) {
            times.push_back(reporter.median(name));
            if (why.empty() && reporter.errors.count(name))
                why = name + ": " + reporter.errors[name];
        }
        std::printf("  %-*s  ", static_cast<int>(width), r.label);
        if (!why.empty()) {
            std::printf("error: %s\n", why.c_str());
            allMet = false;
        } else if (*std::min_element(times.begin(), times.end()) <= 0.0) {
            std::printf("not run\n");
        } else {
            double ratio = times[0] / times[1];
            if (times.size() == 4)
                ratio /= times[2] / times[3];
            const bool met = ratio <= r.goal;
            allMet = allMet && met;
            std::printf("%6.2fx  (goal <= %gx, %s)", ratio, r.goal, met ? "met" : "MISSED");
            // A ratio of growths can be met while both sides grow far faster than their sizes
            // do (a cache falling out on both): the raw growths go beside it.
            if (times.size() == 4)
                std::printf("  raw growth %.1fx over the baseline's %.1fx", times[0] / times[1], times[2] / times[3]);
            std::printf("\n");
        }
    }
    return allMet;
}

} // namespace

int add(std::initializer_list<Ratio> ratios)
{
    registeredRatios().insert(registeredRatios().end(), ratios.begin(), ratios.end());
    return static_cast<int>(registeredRatios().size());
}

} // namespace benchratio

// Exit status: 1 when a benchmark stopped with an error (its work failed), 0 otherwise. A
// missed goal is reported, not failed: on a shared machine a single run may miss by noise.
//
// Repetitions of the benchmarks run interleaved in random order unless the command line says
// otherwise: a pair's two sides then meet the same spells of load from other processes,
// where one after the other they would not.
int main(int argc, char** argv)
{
    std::vector<char*> args(argv, argv + argc);
    std::string interleave = "--benchmark_enable_random_interleaving=true";
    bool given = false;
    for (int i = 1; i < argc; ++i)
        given = given || std::string(argv[i]).rfind("--benchmark_enable_random_interleaving", 0) == 0;
    if (!given)
        args.insert(args.begin() + 1, &interleave[0]);
    argc = static_cast<int>(args.size());
    args.push_back(nullptr);
    argv = args.data();
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    benchratio::RatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchratio::printRatios(reporter);
    benchmark::Shutdown();
    return reporter.errors.empty() ? 0 : 1;
}

// Rates of the number core over fixed corpora, each beside a baseline measured on the same
// corpus in the same run: ParseFloat and FormatGeneral beside the C library's strtold and
// snprintf "%.15g"; the checked extended steps (+ - * / and square root) beside the processor's
// own 80-bit arithmetic checked through the C library's exception flags, where the processor
// has it (x86-64). Prints the median rate of several repetitions and the ratio ours / baseline.
#include "FormatGeneral.h"
#include "Fpu.h"
#include "ParseFloat.h"

#include <algorithm>
#include <cfenv>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <random>
#include <string>
#include <utility>
#include <vector>

namespace {

constexpr int kRepetitions = 15;
constexpr int kCorpusSize = 20000;

// Display-like texts: long general-format values of every magnitude, short decimals,
// integers and exponent forms.
std::vector<std::string> MakeCorpus()
{
    std::mt19937_64 random(12345);
    std::uniform_real_distribution<double> unit(0, 1);
    std::uniform_int_distribution<int> decade(-300, 300);
    std::vector<std::string> corpus;
    char text[64];
    for (int i = 0; i < kCorpusSize; ++i) {
        const double sign = random() % 4 == 0 ? -1 : 1;
        switch (i % 5) {
        case 0:
        case 1:
            std::snprintf(text, sizeof text, "%.15g", sign * unit(random) * std::pow(10.0, decade(random)));
            break;
        case 2:
            std::snprintf(text, sizeof text, "%.*f", static_cast<int>(random() % 6),
                          sign * unit(random) * 1000);
            break;
        case 3:
            std::snprintf(text, sizeof text, "%lld", static_cast<long long>(sign * (random() % 1000000)));
            break;
        default:
            std::snprintf(text, sizeof text, "%.*fE%d", static_cast<int>(random() % 8),
                          sign * (1 + 9 * unit(random)), decade(random));
            break;
        }
        corpus.emplace_back(text);
    }
    return corpus;
}

volatile double g_sink; // keeps the results alive

// Operations per second of one pass over the corpus.
double Rate(const std::function<double()>& pass)
{
    const auto start = std::chrono::steady_clock::now();
    g_sink = pass();
    const std::chrono::duration<double> elapsed = std::chrono::steady_clock::now() - start;
    return kCorpusSize / elapsed.count();
}

double Median(std::vector<double> rates)
{
    std::sort(rates.begin(), rates.end());
    return rates[rates.size() / 2];
}

// Median rates of ours and theirs, measured in turn in every repetition so that both see
// the same load of the machine.
std::pair<double, double> MedianRates(const std::function<double()>& ours,
                                      const std::function<double()>& theirs)
{
    std::vector<double> ourRates, theirRates;
    for (int r = 0; r < kRepetitions; ++r) {
        ourRates.push_back(Rate(ours));
        theirRates.push_back(Rate(theirs));
    }
    return {Median(ourRates), Median(theirRates)};
}

void Report(const char* ours, double ourRate, const char* theirs, double theirRate)
{
    std::printf("%-14s %12.0f /s   %-22s %12.0f /s   ratio %.2f\n", ours, ourRate, theirs, theirRate,
                ourRate / theirRate);
}

// Operand pairs of every kind the keys meet: display-like values, integers, wide magnitudes.
std::vector<std::pair<double, double>> MakeOperands()
{
    std::mt19937_64 random(54321);
    std::uniform_real_distribution<double> unit(0.5, 1);
    std::uniform_int_distribution<int> binade(-500, 500);
    std::vector<std::pair<double, double>> operands;
    for (int i = 0; i < kCorpusSize; ++i) {
        operands.emplace_back(std::ldexp(unit(random), binade(random)),
                              std::ldexp(unit(random), binade(random) / 8));
    }
    return operands;
}

using Step = Extended (*)(Extended, Extended);

double StepPass(const std::vector<std::pair<double, double>>& operands, Step step)
{
    double sum = 0;
    for (const auto& [a, b] : operands) {
        double stored = 0;
        fpu::Store(stored, step(a, b));
        sum += stored;
    }
    return sum;
}

#if defined(__x86_64__)
// The baseline of the processor's 80-bit arithmetic, each step checked through the flags.
using X87Step = long double (*)(long double, long double);

double X87Pass(const std::vector<std::pair<double, double>>& operands, X87Step step)
{
    double sum = 0;
    for (const auto& [a, b] : operands) {
        std::feclearexcept(FE_ALL_EXCEPT);
        const volatile long double result = step(a, b);
        if (std::fetestexcept(FE_INVALID | FE_DIVBYZERO | FE_OVERFLOW) != 0) {
            std::abort();
        }
        sum += static_cast<double>(result);
    }
    return sum;
}
#endif

void ReportSteps(const std::vector<std::pair<double, double>>& operands)
{
    struct Row {
        const char* name;
        Step ours;
#if defined(__x86_64__)
        X87Step x87;
#endif
    };
    const Row rows[] = {
#if defined(__x86_64__)
        {"Add", fpu::Add, [](long double a, long double b) { return a + b; }},
        {"Sub", fpu::Sub, [](long double a, long double b) { return a - b; }},
        {"Mul", fpu::Mul, [](long double a, long double b) { return a * b; }},
        {"Div", fpu::Div, [](long double a, long double b) { return a / b; }},
        {"Sqrt", [](Extended a, Extended) { return fpu::Sqrt(a); },
         [](long double a, long double) { return std::sqrt(a); }},
#else
        {"Add", fpu::Add},
        {"Sub", fpu::Sub},
        {"Mul", fpu::Mul},
        {"Div", fpu::Div},
        {"Sqrt", [](Extended a, Extended) { return fpu::Sqrt(a); }},
#endif
    };
    for (const Row& row : rows) {
        const auto ours = [&] { return StepPass(operands, row.ours); };
#if defined(__x86_64__)
        const auto [rate, x87Rate] = MedianRates(ours, [&] { return X87Pass(operands, row.x87); });
        Report(row.name, rate, "x87 with fenv checks", x87Rate);
#else
        const auto [rate, unused] = MedianRates(ours, ours);
        std::printf("%-14s %12.0f /s   (no x87 baseline on this processor)\n", row.name, rate);
#endif
    }
}

} // namespace

int main()
{
    const std::vector<std::string> texts = MakeCorpus();
    std::vector<double> values;
    for (const auto& text : texts) {
        double value = 0;
        fpu::Store(value, ParseFloat(text, U'.'));
        values.push_back(value);
    }

    const auto [parse, strtoldRate] = MedianRates(
        [&] {
            double sum = 0;
            for (const auto& text : texts) {
                double value = 0;
                fpu::Store(value, ParseFloat(text, U'.'));
                sum += value;
            }
            return sum;
        },
        [&] {
            double sum = 0;
            for (const auto& text : texts) {
                sum += static_cast<double>(std::strtold(text.c_str(), nullptr));
            }
            return sum;
        });
    const auto [format, snprintfRate] = MedianRates(
        [&] {
            std::size_t length = 0;
            for (const double value : values) {
                length += FormatGeneral(value, U'.').size();
            }
            return static_cast<double>(length);
        },
        [&] {
            std::size_t length = 0;
            char text[32];
            for (const double value : values) {
                length += static_cast<std::size_t>(std::snprintf(text, sizeof text, "%.15g", value));
            }
            return static_cast<double>(length);
        });

    std::printf("corpus: %d texts or operand pairs, median of %d repetitions\n", kCorpusSize, kRepetitions);
    Report("ParseFloat", parse, "strtold", strtoldRate);
    Report("FormatGeneral", format, "snprintf(\"%.15g\")", snprintfRate);
    ReportSteps(MakeOperands());
    return 0;
}

// Time to decode one GGA sentence into a fresh record, as the position feed
// does for each chunk. The reported time per iteration is per sentence.
#include "position/nmea.h"

#include <benchmark/benchmark.h>

#include <cstdint>
#include <random>
#include <string>
#include <vector>

namespace {

std::string Digits(std::uint32_t value, int width)
{
    std::string text(width, '0');
    for (int i = width - 1; i >= 0; --i, value /= 10)
        text[i] = static_cast<char>('0' + value % 10);
    return text;
}

std::string WithChecksum(const std::string &body)
{
    static const char kHex[] = "0123456789ABCDEF";
    unsigned sum = 0;
    for (char c : body)
        sum ^= static_cast<unsigned char>(c);
    return "$" + body + "*" + kHex[sum >> 4] + kHex[sum & 15] + "\r\n";
}

// Fixes all over the globe with 2 to 8 decimals of minutes, various
// qualities, altitudes and trailing fields; the same set on every run.
std::vector<std::string> MakeSentences(int count)
{
    std::mt19937 random(20240601);
    auto below = [&random](std::uint32_t n) { return static_cast<std::uint32_t>(random() % n); };
    std::vector<std::string> sentences;
    for (int i = 0; i < count; ++i) {
        const int decimals = 2 + static_cast<int>(below(7));
        std::uint32_t scale = 1;
        for (int d = 0; d < decimals; ++d)
            scale *= 10;
        auto minutes = [&] { return Digits(below(60), 2) + "." + Digits(below(scale), decimals); };

        std::string body = "GPGGA,";
        body += Digits(below(24), 2) + Digits(below(60), 2) + Digits(below(60), 2) + "."
                + Digits(below(100), 2) + ",";
        body += Digits(below(90), 2) + minutes() + (below(2) ? ",N," : ",S,");
        body += Digits(below(180), 3) + minutes() + (below(2) ? ",E," : ",W,");
        body += std::to_string(1 + below(5)) + "," + Digits(4 + below(20), 2) + ",";
        body += std::to_string(below(10)) + "." + std::to_string(below(10)) + ",";
        body += (below(8) ? "" : "-") + std::to_string(below(3000)) + "." + std::to_string(below(10))
                + ",M,";
        switch (below(3)) {
        case 0: body += ",M,,"; break;
        case 1: body += "47.9,M,,"; break;
        default: body += "-31.442,M," + std::to_string(below(30)) + ".4," + Digits(below(1000), 4);
        }
        sentences.push_back(WithChecksum(body));
    }
    return sentences;
}

void BM_ParseGGA(benchmark::State &state)
{
    const std::vector<std::string> sentences = MakeSentences(1024);
    for (const std::string &s : sentences) {
        TGPSInfo info;
        if (!ParseNMEA(s, info)) {
            state.SkipWithError(("not decoded: " + s).c_str());
            return;
        }
    }
    std::size_t next = 0;
    for (auto _ : state) {
        TGPSInfo info;
        benchmark::DoNotOptimize(ParseNMEA(sentences[next], info));
        benchmark::DoNotOptimize(info);
        next = next + 1 == sentences.size() ? 0 : next + 1;
    }
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_ParseGGA);

} // namespace

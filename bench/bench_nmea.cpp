// SPDX-License-Identifier: GPL-3.0-or-later
// Time to decode one GGA sentence into a fresh record, as the position feed
// does for each chunk (the reported time per iteration is per sentence), and
// the position feed's cost per line and byte of a recorded stream.
#include "position/PositionFeed.h"
#include "tests/support/FeedFix.h"
#include "position/nmea/TGPSInfo.h"
#include "tests/support/RecordedLog.h"
#include "tests/support/WithChecksum.h"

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
        body += (below(8) ? "" : "-") + std::to_string(below(3000)) + "."
            + std::to_string(below(10)) + ",M,";
        switch (below(3)) {
        case 0:
            body += ",M,,";
            break;
        case 1:
            body += "47.9,M,,";
            break;
        default:
            body += "-31.442,M," + std::to_string(below(30)) + ".4," + Digits(below(1000), 4);
        }
        sentences.push_back(WithChecksum(body) + "\r\n");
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

// The recorded streams of two receivers, CR LF after each line, without the
// lines that hold a fix (the feed would stop there): GGA searching, GSA, RMC
// and GSV cycles of several talkers. With `gsv` false the GSV lines are
// renamed so that they pass the feed like any other sentence, to show what
// the sky view costs.
struct Stream
{
    std::string text;
    std::size_t lines = 0;
};

Stream RecordedStream(bool gsv)
{
    Stream stream;
    for (const char *name : {"quectel-eg25-g.log", "telit-he910.log"}) {
        for (std::string line : RecordedLog(name).lines()) {
            TGPSInfo fix;
            if (ParseNMEA(line, fix))
                continue;
            if (!gsv && line.size() > 6 && line.compare(3, 3, "GSV") == 0)
                line.replace(3, 3, "XSV");
            stream.text += line + "\r\n";
            ++stream.lines;
        }
    }
    return stream;
}

// The stream in chunks of 1 to 256 bytes, as a serial port may hand it over.
void BM_FeedStream(benchmark::State &state)
{
    const Stream stream = RecordedStream(state.range(0) != 0);
    std::mt19937 random(7);
    std::vector<std::string_view> chunks;
    for (std::size_t at = 0; at < stream.text.size();) {
        const std::size_t length = 1 + random() % 256;
        chunks.push_back(std::string_view(stream.text).substr(at, length));
        at += length;
    }
    PositionFeed feed;
    for (auto _ : state) {
        feed.reset();
        for (std::string_view chunk : chunks) {
            TGPSInfo fix;
            if (FeedUntilFix(feed, chunk, fix)) {
                state.SkipWithError("a fix in a stream without one");
                return;
            }
        }
        benchmark::DoNotOptimize(feed.current().sky.satellites().size());
    }
    if (state.range(0) != 0 && !feed.current().sky.viewKnown())
        state.SkipWithError("no GSV cycle seen");
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * stream.text.size()));
    state.counters["ns_per_line"] =
        benchmark::Counter(static_cast<double>(state.iterations() * stream.lines),
                           benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
    state.counters["lines"] = static_cast<double>(stream.lines);
}
BENCHMARK(BM_FeedStream)->ArgName("gsv")->Arg(1)->Arg(0);

} // namespace

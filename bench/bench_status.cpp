// SPDX-License-Identifier: GPL-3.0-or-later
// The status line's cost: recording a data-port chunk happens for every
// chunk, taking the state and wording it once a second while a session runs.
#include "modem/session/SearchStatus.h"
#include "modem/session/StatusWords.h"

#include <benchmark/benchmark.h>

static void BM_DataReceived(benchmark::State &state)
{
    SearchStatus status;
    status.sessionStarted(0);
    std::int64_t now = 0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(status.dataReceived(++now));
        benchmark::ClobberMemory();
    }
}
BENCHMARK(BM_DataReceived);

static void BM_SearchingText(benchmark::State &state)
{
    SearchStatus status;
    status.sessionStarted(0);
    status.dataReceived(101'000);
    status.skyChanged(9, 38);
    for (auto _ : state)
        benchmark::DoNotOptimize(StatusWords(status.state(102'000)));
}
BENCHMARK(BM_SearchingText);

BENCHMARK_MAIN();

// Save text throughput: every save-file write encodes a whole record, every load decodes one.
#include "framework/config/ConnectUtil.h"

#include <benchmark/benchmark.h>

#include <string>

namespace {

// A record-like JSON text of about `bytes` bytes.
std::string SampleJson(size_t bytes)
{
    std::string text = "{\"saveObj\":{\"equips\":[";
    for (int i = 0; text.size() < bytes; ++i) {
        text += "{\"id\":" + std::to_string(i) + ",\"tmplId\":" + std::to_string(1000 + i % 97) + ",\"quality\":" +
            std::to_string(i % 6) + ",\"level\":" + std::to_string(i % 80) + "},";
    }
    text += "{}]},\"saveTick\":12,\"commitTick\":11,\"dataVersion\":3}";
    return text;
}

void BM_Encode(benchmark::State& state)
{
    const std::string json = SampleJson(static_cast<size_t>(state.range(0)));
    for (auto _ : state) {
        benchmark::DoNotOptimize(Game::ConnectUtil::base64encode(json));
    }
    state.SetBytesProcessed(state.iterations() * static_cast<int64_t>(json.size()));
}
BENCHMARK(BM_Encode)->Arg(1 << 10)->Arg(64 << 10)->Arg(1 << 20);

void BM_Decode(benchmark::State& state)
{
    const std::string encoded = Game::ConnectUtil::base64encode(SampleJson(static_cast<size_t>(state.range(0))));
    for (auto _ : state) {
        benchmark::DoNotOptimize(Game::ConnectUtil::base64decode(encoded));
    }
    state.SetBytesProcessed(state.iterations() * static_cast<int64_t>(encoded.size()));
}
BENCHMARK(BM_Decode)->Arg(1 << 10)->Arg(64 << 10)->Arg(1 << 20);

} // namespace

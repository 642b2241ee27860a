// Save text throughput: every save-file write encodes a whole record, every load decodes one.
// A plain table-driven codec over the same alphabet runs beside it; the ratio is what counts.
#include "framework/config/ConnectUtil.h"

#include <benchmark/benchmark.h>

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

namespace {

// A record-like JSON text of about `bytes` bytes.
std::string SampleJson(size_t bytes)
{
    // The prefix opens an object and a list, and the tail below must close both.
    std::string text = "{\"saveObj\":{\"equips\":[";
    // The size is tested before a record is added, so the text ends up longer than `bytes` by part
    // of a record plus the tail.
    for (int i = 0; text.size() < bytes; ++i) {
        text += "{\"id\":" + std::to_string(i) + ",\"tmplId\":" + std::to_string(1000 + i % 97) + ",\"quality\":" +
            std::to_string(i % 6) + ",\"level\":" + std::to_string(i % 80) + "},";
    }
    // Every record ends in a comma, so an empty object follows to keep the list valid JSON.
    text += "{}]},\"saveTick\":12,\"commitTick\":11,\"dataVersion\":3}";
    return text;
}

// The simplest codec that does the same job: whole groups through a table, no stray handling.
std::string ReferenceEncode(std::string_view str)
{
    constexpr std::string_view chars = Game::ConnectUtil::base64EncodeChars;
    // Four characters for each started group of three bytes, prefilled with padding so that the
    // tail only overwrites what it needs: 4 bytes give 8 characters.
    std::string out((str.size() + 2) / 3 * 4, '=');
    const auto* src = reinterpret_cast<const unsigned char*>(str.data());
    size_t o = 0;
    size_t i = 0;
    for (; i + 3 <= str.size(); i += 3) {
        // Three bytes are cut into four 6-bit indexes: 77, 97, 110 become 19, 22, 5, 46.
        out[o++] = chars[src[i] >> 2];
        out[o++] = chars[((src[i] & 3) << 4) | (src[i + 1] >> 4)];
        out[o++] = chars[((src[i + 1] & 15) << 2) | (src[i + 2] >> 6)];
        out[o++] = chars[src[i + 2] & 63];
    }
    // One byte left writes two characters and keeps two '='; two bytes left write three and keep
    // one. The absent byte counts as 0.
    if (i < str.size()) {
        const unsigned b = i + 1 < str.size() ? src[i + 1] : 0;
        out[o++] = chars[src[i] >> 2];
        out[o++] = chars[((src[i] & 3) << 4) | (b >> 4)];
        if (i + 1 < str.size()) {
            out[o] = chars[(b & 15) << 2];
        }
    }
    return out;
}

// A character outside the alphabet is not rejected: its table entry is 0, so it decodes like the
// first character of the alphabet.
std::string ReferenceDecode(std::string_view str)
{
    // Built once, on the first call. Decode's comparison makes that call before the timed loop, so
    // the loop does not pay for it.
    static const std::array<uint8_t, 256> table = [] {
        std::array<uint8_t, 256> t{};
        for (size_t i = 0; i < Game::ConnectUtil::base64EncodeChars.size(); ++i) {
            t[static_cast<unsigned char>(Game::ConnectUtil::base64EncodeChars[i])] = static_cast<uint8_t>(i);
        }
        return t;
    }();
    // Padding is dropped first, since the output size follows from the real characters: 8
    // characters with two '=' leave 6, which give 4 bytes.
    size_t n = str.size();
    while (n > 0 && str[n - 1] == '=') {
        --n;
    }
    std::string out(n * 3 / 4, '\0');
    const auto* src = reinterpret_cast<const unsigned char*>(str.data());
    size_t o = 0;
    size_t i = 0;
    for (; i + 4 <= n; i += 4) {
        // Joins four 6-bit values into 24 bits; each cast below keeps the low 8 bits, so 19, 22,
        // 5, 46 become 77, 97, 110 again.
        const uint32_t g = (uint32_t{table[src[i]]} << 18) | (uint32_t{table[src[i + 1]]} << 12) |
            (uint32_t{table[src[i + 2]]} << 6) | table[src[i + 3]];
        out[o++] = static_cast<char>(g >> 16);
        out[o++] = static_cast<char>(g >> 8);
        out[o++] = static_cast<char>(g);
    }
    // Two characters left hold one byte and three hold two; a single one holds no whole byte and
    // is ignored.
    if (n - i >= 2) {
        const uint32_t g = (uint32_t{table[src[i]]} << 18) | (uint32_t{table[src[i + 1]]} << 12) |
            (n - i == 3 ? uint32_t{table[src[i + 2]]} << 6 : 0);
        out[o++] = static_cast<char>(g >> 16);
        if (n - i == 3) {
            out[o] = static_cast<char>(g >> 8);
        }
    }
    return out;
}

template <class F>
void Encode(benchmark::State& state, F encode)
{
    const std::string json = SampleJson(static_cast<size_t>(state.range(0)));
    for (auto _ : state) {
        benchmark::DoNotOptimize(encode(json));
    }
    // Counts the JSON bytes read, while Decode counts encoded characters, about a third more for
    // the same record.
    state.SetBytesProcessed(state.iterations() * static_cast<int64_t>(json.size()));
}

template <class F>
void Decode(benchmark::State& state, F decode)
{
    const std::string encoded = Game::ConnectUtil::base64encode(SampleJson(static_cast<size_t>(state.range(0))));
    // Checked once, untimed, so that a fast but wrong decoder reports no figure.
    if (decode(encoded) != Game::ConnectUtil::base64decode(encoded)) {
        state.SkipWithError("the codecs disagree");
        return;
    }
    for (auto _ : state) {
        benchmark::DoNotOptimize(decode(encoded));
    }
    state.SetBytesProcessed(state.iterations() * static_cast<int64_t>(encoded.size()));
}

void BM_Encode(benchmark::State& state) { Encode(state, &Game::ConnectUtil::base64encode); }
void BM_EncodeReference(benchmark::State& state) { Encode(state, &ReferenceEncode); }
void BM_Decode(benchmark::State& state) { Decode(state, &Game::ConnectUtil::base64decode); }
void BM_DecodeReference(benchmark::State& state) { Decode(state, &ReferenceDecode); }
BENCHMARK(BM_Encode)->Arg(1 << 10)->Arg(64 << 10)->Arg(1 << 20);
BENCHMARK(BM_EncodeReference)->Arg(1 << 10)->Arg(64 << 10)->Arg(1 << 20);
BENCHMARK(BM_Decode)->Arg(1 << 10)->Arg(64 << 10)->Arg(1 << 20);
BENCHMARK(BM_DecodeReference)->Arg(1 << 10)->Arg(64 << 10)->Arg(1 << 20);

} // namespace

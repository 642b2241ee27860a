// A buff owner's hot paths on a warm owner: reading a type's value (every hit, shot and step reads
// several) and a timed buff's creation and end, each beside the simplest thing that does the same
// job (a plain map of sums).
#include "framework/run/GameLogicGlobal.h"
#include "skill/buff/BuffTmplData.h"
#include "skill/owner/BuffOwner.h"

#include "AllocationCount.h"

#include <benchmark/benchmark.h>

#include <map>
#include <vector>

namespace {

using BenchAlloc::Report;
using T = Skill::BuffTypeDef;

Skill::BuffTmplData Tmpl(T type, float value, int lastTime)
{
    Skill::BuffTmplData t;
    t.buffStyle.buffType = type;
    t.value = value;
    t.lastTime = lastTime;
    return t;
}

// A hero-like owner: a dozen live buffs over the types a hit reads.
struct WarmOwner {
    WarmOwner()
    {
        for (const T type : {T::Type_Attack, T::Type_Damage, T::Type_Critical, T::Type_CriticalDamage, T::Type_Dodge,
                 T::Type_DamageReduce, T::Type_ShootSpeed, T::Type_MoveSpeed, T::Type_DamageToBoss, T::Type_Accuracy,
                 T::Type_DamageResist, T::Type_ShootRange}) {
            tmpls.push_back(Tmpl(type, 1.1f, 0));
        }
        for (const auto& t : tmpls) {
            owner.CreateBuff(t);
        }
    }
    std::vector<Skill::BuffTmplData> tmpls;
    Skill::BuffOwner owner;
};

void BM_ReadValueCell(benchmark::State& state)
{
    WarmOwner warm;
    const size_t before = BenchAlloc::Count();
    for (auto _ : state) {
        benchmark::DoNotOptimize(warm.owner.GetBuffValue(T::Type_Critical, 0.0f));
        benchmark::DoNotOptimize(warm.owner.GetBuffValue(T::Type_Scale, 1.0f)); // a type with no buff
    }
    Report(state, before);
}
BENCHMARK(BM_ReadValueCell);

void BM_ReadPlainMap(benchmark::State& state)
{
    std::map<int, float> sums;
    for (int type = 101; type < 113; ++type) {
        sums[type] = 1.1f;
    }
    const size_t before = BenchAlloc::Count();
    for (auto _ : state) {
        const auto a = sums.find(112);
        benchmark::DoNotOptimize(a == sums.end() ? 0.0f : a->second);
        const auto b = sums.find(103 + 400);
        benchmark::DoNotOptimize(b == sums.end() ? 1.0f : b->second);
    }
    Report(state, before);
}
BENCHMARK(BM_ReadPlainMap);

void BM_TimedBuffCreateAndEnd(benchmark::State& state)
{
    WarmOwner warm;
    const Skill::BuffTmplData timed = Tmpl(T::Type_Critical, 50.0f, 1000);
    auto& run = *Game::GameLogicGlobal::getInstance();
    // Warm: the cell of the type and the timer heap exist before timing.
    warm.owner.CreateBuff(timed);
    run.timeCount += 1000;
    run.timer.OnUpdate(run.timeCount);
    const size_t before = BenchAlloc::Count();
    for (auto _ : state) {
        warm.owner.CreateBuff(timed);
        run.timeCount += 1000;
        run.timer.OnUpdate(run.timeCount); // its lifetime ends it
    }
    Report(state, before);
}
BENCHMARK(BM_TimedBuffCreateAndEnd);

void BM_PlainMapAddAndRemove(benchmark::State& state)
{
    std::map<int, float> sums;
    std::map<int, float> live;
    int id = 0;
    const size_t before = BenchAlloc::Count();
    for (auto _ : state) {
        live.emplace(++id, 50.0f);
        sums[112] += 50.0f;
        sums[112] -= live.at(id);
        live.erase(id);
    }
    benchmark::DoNotOptimize(sums);
    Report(state, before);
}
BENCHMARK(BM_PlainMapAddAndRemove);

} // namespace

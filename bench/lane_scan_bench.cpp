// One nearest-point scan over packed lanes, by the ways this machine can
// run it, for the sizes of armies the combat simulation searches.

#include "knowledge/LaneScan.h"

#include <benchmark/benchmark.h>

#include <cstddef>
#include <random>
#include <vector>

namespace
{
const char* kindName(LaneScanKind kind)
{
  static const char* const names[] = {"plain", "sse2", "avx2"};
  return names[static_cast<int>(kind)];
}

void BM_LaneScan(benchmark::State& state)
{
  const auto kind = static_cast<LaneScanKind>(state.range(0));
  const int points = static_cast<int>(state.range(1));
  const std::vector<LaneScanKind> kinds = availableLaneScans();
  bool available = false;
  for (const LaneScanKind offered : kinds)
    available = available || offered == kind;
  if (!available)
  {
    state.SkipWithError("not available on this machine");
    return;
  }
  // A blob of units, one in four of the other layer and so blocked, searched
  // from points in front of it.
  std::mt19937 random(static_cast<unsigned>(points));
  std::uniform_int_distribution<int> spread(-250, 250);
  const int lanes = lanesFor(points);
  std::vector<std::int16_t> xy(2 * static_cast<std::size_t>(lanes), 0);
  std::vector<std::int32_t> block(static_cast<std::size_t>(lanes), blockedLane);
  for (int i = 0; i < points; ++i)
  {
    xy[2 * static_cast<std::size_t>(i)] = packedOffset(600 + spread(random));
    xy[2 * static_cast<std::size_t>(i) + 1] = packedOffset(spread(random));
    block[static_cast<std::size_t>(i)] = i % 4 == 3 ? blockedLane : 0;
  }
  std::vector<std::uint32_t> queries;
  for (int i = 0; i < 1024; ++i)
    queries.push_back(packedPair(200 + spread(random), spread(random)));
  useLaneScan(kind);
  const LaneScan scan = chosenLaneScans().plain;
  useLaneScan(kinds.back());
  std::size_t next = 0;
  for (auto _ : state)
  {
    const LaneQuery query{xy.data(), block.data(), lanes, queries[next], 0};
    benchmark::DoNotOptimize(scan(query));
    next = (next + 1) % queries.size();
  }
  state.SetLabel(kindName(kind));
}

BENCHMARK(BM_LaneScan)->ArgsProduct({{0, 1, 2}, {20, 50, 200, 400}});
} // namespace

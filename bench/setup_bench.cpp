// Setups for the drawn case: the first one after start-up (reading the
// table of setups included), each one after that, a whole draw with its
// setup in the program, the table's memory and the lengths over 10,000
// setups.
//
// Run the first-setup figure in a fresh process, before anything else:
//   setup_bench --benchmark_filter=FirstSetup
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <numeric>
#include <vector>

#include "app/startup.h"
#include "cube/setup.h"
#include "cube/setup_table.h"
#include "program/program.h"
#include "toolkit/memory/memory_toolkit.h"
#include "ui/control_names.h"

namespace velquist {
namespace {

using cube::CaseSet;

// Registered first, so that it runs in a process that has no table yet;
// one iteration, since only the first setup pays for reading it.
void BM_FirstSetup(benchmark::State& state) {
  const bool had_table = cube::SetupTableReady();
  cube::SetupRandom random(1);
  for (auto _ : state)
    benchmark::DoNotOptimize(cube::RandomSetup(CaseSet::kOll, 21, random));
  state.counters["table_read_here"] = had_table ? 0 : 1;
  state.counters["table_bytes"] =
      static_cast<double>(cube::BuiltInSetupTable().Bytes());
}
BENCHMARK(BM_FirstSetup)->Iterations(1)->Unit(benchmark::kMillisecond);

// One setup, the cases of the set in turn.
void BM_Setup(benchmark::State& state) {
  const CaseSet set = state.range(0) == 0 ? CaseSet::kOll : CaseSet::kPll;
  const int count = set == CaseSet::kOll ? cube::kOllCount : cube::kPllCount;
  cube::SetupRandom random(7);
  cube::BuiltInSetupTable();
  int n = 0;
  for (auto _ : state)
    benchmark::DoNotOptimize(cube::RandomSetup(set, n++ % count + 1, random));
}
BENCHMARK(BM_Setup)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

// Lengths and times over 10,000 setups, both sets, every case in turn.
void BM_TenThousandSetups(benchmark::State& state) {
  cube::BuiltInSetupTable();
  cube::SetupRandom random(2026);
  std::vector<int> lengths;
  std::vector<double> ms;
  for (auto _ : state) {
    for (int i = 0; i < 10000; ++i) {
      const CaseSet set = i % 2 == 0 ? CaseSet::kOll : CaseSet::kPll;
      const int n = set == CaseSet::kOll ? i / 2 % 57 + 1 : i / 2 % 21 + 1;
      const auto t0 = std::chrono::steady_clock::now();
      const cube::CubieCube c = cube::RandomInstance(set, n, random);
      const std::vector<int> moves = cube::SetupMoves(c, random);
      ms.push_back(std::chrono::duration<double, std::milli>(
                       std::chrono::steady_clock::now() - t0)
                       .count());
      lengths.push_back(static_cast<int>(moves.size()));
    }
  }
  std::sort(lengths.begin(), lengths.end());
  std::sort(ms.begin(), ms.end());
  state.counters["len_median"] = lengths[lengths.size() / 2];
  state.counters["len_max"] = lengths.back();
  state.counters["len_mean"] =
      static_cast<double>(std::accumulate(lengths.begin(), lengths.end(), 0)) /
      static_cast<double>(lengths.size());
  state.counters["ms_median"] = ms[ms.size() / 2];
  state.counters["ms_p99"] = ms[ms.size() * 99 / 100];
  state.counters["ms_max"] = ms.back();
}
BENCHMARK(BM_TenThousandSetups)->Iterations(1)->Unit(benchmark::kSecond);

// The start click with 显示打乱 on, in the program on the in-memory toolkit:
// the draw, the setup and the line, abandoned again outside the timing.
void BM_StartClickWithSetup(benchmark::State& state) {
  namespace n = names;
  const std::filesystem::path dir =
      std::filesystem::temp_directory_path() / "velquist_setup_bench";
  std::filesystem::create_directories(dir);
  for (const char* set : {"OLL", "PLL"}) {
    std::filesystem::create_directories(dir / set);
    const int count = std::string(set) == "OLL" ? 57 : 21;
    std::ofstream hints(dir / set / (std::string(set) + ".txt"));
    for (int i = 1; i <= count; ++i) {
      const std::string nn = (i < 10 ? "0" : "") + std::to_string(i);
      std::ofstream(dir / set / (nn + (count == 57 ? ".bmp" : ".gif")))
          << set << nn;
      hints << "hint\r\n";
    }
  }
  MemoryToolkit tk;
  Program p(tk, dir.string());
  LoadMainWindow(p);
  auto find = [&](const std::string& name) {
    return tk.Find(p.main_window, name);
  };
  tk.Click(find(names::kRadioOll));
  tk.Click(find(names::kMenuShowSetup));
  cube::BuiltInSetupTable();
  for (auto _ : state) {
    tk.Click(find(names::kStart));
    state.PauseTiming();
    for (int i = 0; i < 3; ++i) tk.Tick(find(names::kCountdownTimer));
    tk.uptime += 1000;
    tk.Click(find(names::kStart));
    tk.Click(find(names::kAbandon));
    state.ResumeTiming();
  }
  tk.CloseWindow(p.main_window);
  std::filesystem::remove_all(dir);
}
BENCHMARK(BM_StartClickWithSetup)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace velquist

// How the score book's paths scale with the length of the records: a
// summary, an accept, the refresh of every tile and the statistics report.
#include <benchmark/benchmark.h>
#include <stdlib.h>

#include <filesystem>
#include <random>

#include "app/main_window.h"
#include "program/case_catalogue.h"
#include "program/program.h"
#include "results/accept.h"
#include "results/score_book.h"
#include "results/statistics_window.h"
#include "storage/recovery_file.h"
#include "toolkit/memory/memory_toolkit.h"
#include "ui/control_names.h"
#include "ui/main_window_def.h"

namespace velquist {
namespace {

// A record of `entries` plausible times between 3 and 20 seconds.
Text MakeRecord(int64_t entries, uint32_t seed) {
  std::mt19937 gen(seed);
  std::uniform_int_distribution<int32_t> ms(3000, 20000);
  Text record;
  for (int64_t i = 0; i < entries; ++i) {
    if (i > 0) record += ',';
    record += IntToText(ms(gen));
  }
  return record;
}

// The main window on the in-memory toolkit with its tiles resolved, without
// the case files that a full start-up reads.
struct Bench {
  Bench() : p(tk, "") {
    p.main_window = tk.OpenMainWindow(MainWindowDef(), {});
    ResolveMainControls(p);
    FillTileTables(p);
  }
  // One million entries in all, spread over the 78 records.
  void FillBook(int64_t total) {
    for (int r = 0; r < kCaseCount; ++r)
      p.score_book[r] = MakeRecord(total / kCaseCount, r + 1);
  }
  MemoryToolkit tk;
  Program p;
};

void BM_SummarizeRecord(benchmark::State& state) {
  const Text record = MakeRecord(state.range(0), 1);
  for (auto _ : state) benchmark::DoNotOptimize(SummarizeRecord(record));
  state.SetComplexityN(state.range(0));
}
BENCHMARK(BM_SummarizeRecord)
    ->Arg(10)
    ->Arg(1000)
    ->Arg(100000)
    ->Unit(benchmark::kMicrosecond)
    ->Complexity(benchmark::oN);

// Compares, appends, refreshes the tile; the record is cut back to its
// length afterwards so every accept meets a record of the same size.
void BM_AcceptResult(benchmark::State& state) {
  Bench b;
  Text& record = b.p.score_book.Record(CaseSet::kOll, 21);
  record = MakeRecord(state.range(0), 1);
  const size_t length = record.size();
  for (auto _ : state) {
    b.p.attempt.current_case = {CaseSet::kOll, 21};
    b.p.attempt.drew_case = true;
    b.p.attempt.pending_result = 7345;
    AcceptResult(b.p);
    record.resize(length);
  }
  state.SetComplexityN(state.range(0));
}
BENCHMARK(BM_AcceptResult)
    ->Arg(10)
    ->Arg(1000)
    ->Arg(100000)
    ->Unit(benchmark::kMicrosecond)
    ->Complexity(benchmark::oN);

// The same accept on a book of `entries` times in all, with the recovery copy
// of the whole book written to disk (temporary file, flush, rename) as the
// running program does after every accept. The copy goes to a folder below
// the working directory, so that it meets a real disk rather than /tmp.
void BM_AcceptWithRecovery(benchmark::State& state) {
  Bench b;
  char dir[] = "velquist-bench-XXXXXX";
  if (!mkdtemp(dir)) {
    state.SkipWithError("no folder");
    return;
  }
  b.p.data_dir = std::filesystem::absolute(dir).string();
  b.p.score_book_changed = SaveRecovery;
  // Arg 1 = 1: every time in the accepted case's own record (the worst case
  // for the comparison); 0: spread over the 78 records.
  Text& record = b.p.score_book.Record(CaseSet::kOll, 21);
  if (state.range(1))
    record = MakeRecord(state.range(0), 1);
  else
    b.FillBook(state.range(0));
  const size_t length = record.size();
  for (auto _ : state) {
    b.p.attempt.current_case = {CaseSet::kOll, 21};
    b.p.attempt.drew_case = true;
    b.p.attempt.pending_result = 7345;
    AcceptResult(b.p);
    record.resize(length);
  }
  if (b.p.unsaved_times) state.SkipWithError("recovery write failed");
  std::filesystem::remove_all(dir);
}
BENCHMARK(BM_AcceptWithRecovery)
    ->Args({1000, 0})
    ->Args({100000, 0})
    ->Args({100000, 1})
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();

void BM_RefreshAllTiles(benchmark::State& state) {
  Bench b;
  b.FillBook(state.range(0));
  for (auto _ : state) RefreshAllTiles(b.p);
}
BENCHMARK(BM_RefreshAllTiles)->Arg(1000000)->Unit(benchmark::kMillisecond);

// A click on an option of the open statistics window: the OLL+PLL report
// with every case listed.
void BM_BuildReport(benchmark::State& state) {
  Bench b;
  b.FillBook(state.range(0));
  const WindowId w =
      b.tk.OpenMainWindow(StatisticsWindowDef(), BindStatisticsWindow(b.p));
  const ControlId both = b.tk.Find(w, names::kStatsBoth);
  for (auto _ : state) b.tk.Click(both);
  if (b.tk.GetText(b.tk.Find(w, names::kStatsEdit)).empty())
    state.SkipWithError("no report");
}
BENCHMARK(BM_BuildReport)->Arg(1000000)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace velquist

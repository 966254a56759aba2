// Import and export of 100,000 lines, each beside the bare work on the same
// bytes: reading the file and splitting its lines and fields, and writing the
// file (synced to disk, as the export is). A user imports or exports once in
// a run, so each case runs once in a fresh process and that first run is the
// one measured: what the first touches of memory cost is part of it. The
// cases take turns over a few rounds, and a table at the end gives each
// measure's ratio to its baseline from the fastest round of each.
#include <fcntl.h>
#include <unistd.h>

#include <QApplication>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "app/app.h"
#include "bench/bench_program.h"
#include "bench/fresh_processes.h"
#include "bench/ratio_table.h"
#include "app/startup.h"
#include "framework/fw_dialogs.h"
#include "framework/fw_shared.h"
#include "mainwindow/window1.h"

namespace {

namespace fs = std::filesystem;
constexpr int kLines = 100000;

using bench::Program;
using bench::TheProgram;

// The export file of kLines entries, as the export writes it.
std::string ExportBytes() {
  std::string bytes = "Description\tUserName\tPassword\tURL\tNote\n";
  char line[160];
  for (int i = 0; i < kLines - 1; ++i) {
    std::snprintf(line, sizeof line, "Entry %06d\tuser%d@mail.example\tpa55-%06d-word\thttps://site%d.example/login\tnote %d\n",
                  i, i, i, i, i);
    bytes += line;
  }
  return bytes;
}

// One run, the first of the process, for each case; the lines are the size.
void FirstRun(benchmark::internal::Benchmark* b) { b->Arg(kLines)->Iterations(1)->Unit(benchmark::kMillisecond); }

std::string ReadFile(const fs::path& file) {
  std::ifstream in(file, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), {});
}

// Reads the file and splits it into lines and fields.
void ImportBareReadAndSplit(benchmark::State& state) {
  Program& p = TheProgram();
  const fs::path file = p.File("import.txt");
  std::ofstream(file, std::ios::binary) << ExportBytes();
  for (auto _ : state) {
    std::string bytes = ReadFile(file);
    size_t lines = 0, fields = 0;
    for (size_t start = 0; start < bytes.size();) {
      size_t end = bytes.find_first_of("\r\n", start);
      if (end == std::string::npos) end = bytes.size();
      std::string line = bytes.substr(start, end - start);
      for (size_t at = 0, tab; (tab = line.find('\t', at)) != std::string::npos; at = tab + 1) {
        std::string field = line.substr(at, tab - at);
        benchmark::DoNotOptimize(field);
        ++fields;
      }
      ++lines;
      start = end + 1;
    }
    benchmark::DoNotOptimize(lines + fields);
  }
}
BENCHMARK(ImportBareReadAndSplit)->Apply(FirstRun);

// The import command into an empty list, dialog and message answered at once.
void Import(benchmark::State& state) {
  Program& p = TheProgram();
  p.dialogs.file = p.File("import.txt");
  std::ofstream(p.dialogs.file, std::ios::binary) << ExportBytes();
  for (auto _ : state) {
    state.PauseTiming();
    p.window->ListBox1->DeleteAllRows();
    state.ResumeTiming();
    fw::Shared<App>().import();
  }
  if (p.window->ListBox1->ListCount() != kLines) state.SkipWithError("not every line was imported");
  p.window->ListBox1->DeleteAllRows();
}
BENCHMARK(Import)->Apply(FirstRun);

// Writes the same bytes as the export, synced to disk.
void ExportBareWrite(benchmark::State& state) {
  Program& p = TheProgram();
  const std::string bytes = ExportBytes();
  const fs::path file = p.File("bare export.txt");
  for (auto _ : state) {
    int fd = open(file.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
    for (size_t done = 0; done < bytes.size();) {
      ssize_t n = write(fd, bytes.data() + done, bytes.size() - done);
      if (n <= 0) break;
      done += static_cast<size_t>(n);
    }
    fsync(fd);
    close(fd);
  }
}
BENCHMARK(ExportBareWrite)->Apply(FirstRun);

// The export command of a list of kLines - 1 entries (the header makes kLines lines).
void Export(benchmark::State& state) {
  Program& p = TheProgram();
  p.dialogs.file = p.File("import.txt");
  std::ofstream(p.dialogs.file, std::ios::binary) << ExportBytes();
  p.window->ListBox1->DeleteAllRows();
  fw::Shared<App>().import();
  p.window->ListBox1->RemoveRow(0);  // the header line
  const std::string expected = ExportBytes();
  p.dialogs.file = p.File("export.txt");
  for (auto _ : state) p.window->Export();
  if (ReadFile(p.dialogs.file) != expected) state.SkipWithError("the export differs from its bytes");
  p.window->ListBox1->DeleteAllRows();
}
BENCHMARK(Export)->Apply(FirstRun);

// The import reads and splits; the export waits for the disk.
const std::vector<bench::Measure> kMeasures = {{"Import", "ImportBareReadAndSplit", true},
                                               {"Export", "ExportBareWrite", false}};
constexpr int kRounds = 5;

}  // namespace

int main(int argc, char** argv) {
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  // The Qt application is each child's own, made after the fork.
  const bench::Times times = bench::RunInFreshProcesses(bench::Cases(kMeasures, {kLines}), kRounds,
                                                        [&argc, argv] { new QApplication(argc, argv); },
                                                        bench::RemoveProgramFolders);
  bench::PrintRatios(times, kMeasures, kRounds);
  benchmark::Shutdown();
  return 0;
}

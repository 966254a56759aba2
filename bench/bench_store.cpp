// Loading and saving the store of 1,000, 10,000 and 100,000 entries, each
// beside the bare work on the same bytes: reading the data file and splitting
// its lines and fields, and writing its bytes at once. Each of them runs in a
// fresh process, so that a measure and its baseline start from the same
// state of the heap, and they take turns over a few rounds. At the end a
// table gives each size's ratio to its baseline, from the fastest round of
// each (in processor time for the load, clock time for the save); the load
// and the save also report their peak memory. Beside them, the load of one
// entry whose user name is 2,000,000 bytes, wrapped as older writers wrote
// it and on one line.
#include <fcntl.h>
#include <malloc.h>
#include <unistd.h>

#include <QApplication>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <limits>
#include <map>
#include <utility>
#include <random>
#include <string>
#include <vector>

#include "app/app.h"
#include "bench/bench_program.h"
#include "bench/fresh_processes.h"
#include "bench/ratio_table.h"
#include "app/startup.h"
#include "framework/fw_base64.h"
#include "framework/fw_dialogs.h"
#include "framework/fw_listbox.h"
#include "framework/fw_shared.h"
#include "mainwindow/store_format.h"
#include "mainwindow/window1.h"

namespace {

namespace fs = std::filesystem;

using bench::Program;
using bench::TheProgram;

// Entries as people keep them: a site's name, an e-mail address, a generated
// password, a login page and, for some, a note over two lines.
std::vector<std::vector<std::string>> Entries(int count) {
  static const char* const kSites[] = {"Online banking", "Mail", "Electricity supplier", "Library card",
                                       "Phone contract", "Caf\xC3\xA9 loyalty", "Health insurance", "Train tickets"};
  static const char kLetters[] = "abcdefghijkmnopqrstuvwxyzABCDEFGHJKLMNPQRSTUVWXYZ23456789!#%&*+-=?@";
  std::mt19937 random(42);
  auto pick = [&random](size_t size) { return std::uniform_int_distribution<size_t>(0, size - 1)(random); };
  std::vector<std::vector<std::string>> entries;
  entries.reserve(static_cast<size_t>(count));
  for (int i = 0; i < count; ++i) {
    const std::string site = kSites[pick(std::size(kSites))];
    const std::string n = std::to_string(i);
    std::string password;
    for (size_t length = 14 + pick(10); password.size() < length;) password += kLetters[pick(sizeof kLetters - 1)];
    std::string note;
    if (pick(3) == 0) note = "Customer number " + n + "\rSecurity question: the name of my first school";
    entries.push_back({site + " " + n, "firstname.lastname" + n + "@mail.example.org", password,
                       "https://accounts.service" + n + ".example.com/login", note});
  }
  return entries;
}

// The store of that many entries on disk, written once per size.
const std::string& WriteStore(int count) {
  static std::map<int, std::string> written;
  static int onDisk = -1;
  std::string& data = written[count];
  if (data.empty()) data = store_format::WriteData(Entries(count));
  if (onDisk != count) {
    Program& p = TheProgram();
    store_format::Prefs prefs{60, 80, 700, 500, 220, "pswd", "yes", "yes", "master password"};
    std::ofstream(p.PrefsFile(), std::ios::binary) << store_format::WritePrefs(prefs);
    std::ofstream(p.DataFile(), std::ios::binary) << data;
    onDisk = count;
  }
  return data;
}

std::string ReadFile(const fs::path& file) {
  std::ifstream in(file, std::ios::binary);
  std::string bytes(fs::file_size(file), '\0');
  in.read(bytes.data(), static_cast<std::streamsize>(bytes.size()));
  return bytes;
}

// The process's resident memory as /proc reports it: the peak since the last
// ResetPeakMemory (VmHWM) or now (VmRSS), in MB.
double MemoryMB(const char* field) {
  std::ifstream status("/proc/self/status");
  for (std::string line; std::getline(status, line);) {
    if (line.rfind(field, 0) == 0) return std::stod(line.substr(std::string(field).size() + 1)) / 1024.0;
  }
  return 0;
}

// Gives the memory freed so far back to the system and lowers the peak to
// what is resident now, so that the next peak is the next runs' own.
void ResetPeakMemory() {
  malloc_trim(0);
  std::ofstream("/proc/self/clear_refs") << "5";
}

// Reports the peak of the runs measured since the reset, and what it rose
// above the memory held before them.
void ReportPeak(benchmark::State& state, double before) {
  const double peak = MemoryMB("VmHWM:");
  state.counters["peak_MB"] = peak;
  state.counters["peak_rise_MB"] = peak - before;
}

void EmptyList(Window1& window) {
  window.ListBox1->DeleteAllRows();
  QCoreApplication::processEvents();
}

// Reads the data file and splits it into lines and fields, each its own string.
void ReadAndSplit(const fs::path& file, std::vector<std::vector<std::string>>& rows) {
  const std::string bytes = ReadFile(file);
  rows.reserve(static_cast<size_t>(std::count(bytes.begin(), bytes.end(), '\r')));
  for (size_t start = 0; start < bytes.size();) {
    size_t end = bytes.find('\r', start);
    if (end == std::string::npos) end = bytes.size();
    std::vector<std::string>& fields = rows.emplace_back();
    fields.reserve(5);
    for (size_t at = start;;) {
      size_t tab = bytes.find('\t', at);
      if (tab == std::string::npos || tab > end) tab = end;
      fields.emplace_back(bytes, at, tab - at);
      if (tab == end) break;
      at = tab + 1;
    }
    start = end + 1;
  }
}

// The bare read and split. As with the load, the strings are freed outside
// the time measured; one pass before the timed ones touches the memory.
void BareReadSplit(benchmark::State& state) {
  WriteStore(static_cast<int>(state.range(0)));
  const fs::path file = TheProgram().DataFile();
  std::vector<std::vector<std::string>> rows;
  ReadAndSplit(file, rows);
  for (auto _ : state) {
    state.PauseTiming();
    rows = {};
    state.ResumeTiming();
    ReadAndSplit(file, rows);
    benchmark::DoNotOptimize(rows.data());
  }
}

// Loads the store files into the main window's empty list, as unlocking does,
// after one pass that is not timed and touches the memory.
void TimeLoads(benchmark::State& state, Window1& window) {
  EmptyList(window);
  window.loadPrefs();
  for (auto _ : state) {
    state.PauseTiming();
    EmptyList(window);
    state.ResumeTiming();
    window.loadPrefs();
  }
}

void Load(benchmark::State& state) {
  const int count = static_cast<int>(state.range(0));
  WriteStore(count);
  Window1& window = *TheProgram().window;
  ResetPeakMemory();
  const double before = MemoryMB("VmRSS:");
  TimeLoads(state, window);
  ReportPeak(state, before);
  if (window.ListBox1->ListCount() != count) state.SkipWithError("not every entry was loaded");
}

// Writes the bytes of the data file with one write, synced to disk as a save is.
void WriteAtOnce(const fs::path& file, const std::string& bytes, benchmark::State& state) {
  int fd = open(file.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
  if (write(fd, bytes.data(), bytes.size()) != static_cast<ssize_t>(bytes.size())) state.SkipWithError("short write");
  fsync(fd);
  close(fd);
}

// The bare write, after one pass that is not timed.
void BareWrite(benchmark::State& state) {
  const std::string& bytes = WriteStore(static_cast<int>(state.range(0)));
  const fs::path file = TheProgram().File("bare.data");
  WriteAtOnce(file, bytes, state);
  for (auto _ : state) WriteAtOnce(file, bytes, state);
}

// Saves the list that a load of the store filled, to the same bytes, after
// one pass that is not timed.
void Save(benchmark::State& state) {
  const int count = static_cast<int>(state.range(0));
  const std::string& bytes = WriteStore(count);
  Program& p = TheProgram();
  EmptyList(*p.window);
  p.window->loadPrefs();
  ResetPeakMemory();
  const double before = MemoryMB("VmRSS:");
  if (p.window->savePrefs()) state.SkipWithError("the save failed");
  for (auto _ : state) {
    if (p.window->savePrefs()) state.SkipWithError("the save failed");
  }
  ReportPeak(state, before);
  if (ReadFile(p.DataFile()) != bytes) state.SkipWithError("the saved data file differs from the one loaded");
  EmptyList(*p.window);
}

// The store of one entry whose user name is that many bytes: its Base64 on
// one line, as the writer writes it, or wrapped at 76 characters with CR LF,
// as older writers wrote a long value.
void WriteLongUserName(int bytes, bool wrapped) {
  std::string userName;
  userName.reserve(static_cast<size_t>(bytes));
  for (int i = 0; userName.size() < static_cast<size_t>(bytes); ++i) userName += "name" + std::to_string(i) + " ";
  userName.resize(static_cast<size_t>(bytes));
  Program& p = TheProgram();
  store_format::Prefs prefs{60, 80, 700, 500, 220, "pswd", "yes", "yes", "master password"};
  std::ofstream(p.PrefsFile(), std::ios::binary) << store_format::WritePrefs(prefs);
  std::ofstream(p.DataFile(), std::ios::binary)
      << "Long\t" + fw::EncodeBase64(userName, wrapped ? 76 : 0) + "\tcGFzcw==\thttps://long.example\t\r";
}

void LoadLongUserName(benchmark::State& state, bool wrapped) {
  const int bytes = static_cast<int>(state.range(0));
  WriteLongUserName(bytes, wrapped);
  Window1& window = *TheProgram().window;
  TimeLoads(state, window);
  if (window.ListBox1->ListCount() != 1 || window.ListBox1->Cell(0, 1).size() != static_cast<size_t>(bytes))
    state.SkipWithError("the entry was not loaded whole");
}
void LoadUnwrapped(benchmark::State& state) { LoadLongUserName(state, false); }
void LoadWrapped(benchmark::State& state) { LoadLongUserName(state, true); }

// Each benchmark's process keeps the memory it frees (no trimming, no
// mapping of its own for a large block), so that after the untimed pass
// every timed pass of a measure and of its baseline finds its memory touched
// already: what the first touch of new pages costs, and when the allocator
// hands pages back, no longer decides the ratio.
void KeepFreedMemory() {
  mallopt(M_MMAP_THRESHOLD, 32 * 1024 * 1024);  // the most glibc takes
  mallopt(M_TRIM_THRESHOLD, std::numeric_limits<int>::max());
}

const std::vector<int> kSizes = {1000, 10000, 100000};
// The user name's bytes in the load of one long entry.
const std::vector<int> kLongUserName = {2000000};
// Each measure beside its baseline. The load and the read are the
// processor's work; a save and the bare write wait for the disk.
const std::vector<bench::Measure> kMeasures = {{"Load", "BareReadSplit", true}, {"Save", "BareWrite", false}};
const std::vector<bench::Measure> kLongEntryMeasures = {{"LoadWrapped", "LoadUnwrapped", true}};

// Other work on the machine only ever adds time: the fastest of a few
// rounds is the steadiest figure of each.
constexpr int kRounds = 5;

void Sizes(benchmark::internal::Benchmark* b) {
  for (int size : kSizes) b->Arg(size);
  // Short runs: the rounds give the repetitions.
  b->Unit(benchmark::kMillisecond)->MinTime(0.2);
}
void LongUserName(benchmark::internal::Benchmark* b) {
  for (int size : kLongUserName) b->Arg(size);
  b->Unit(benchmark::kMillisecond)->MinTime(0.2);
}
BENCHMARK(BareReadSplit)->Apply(Sizes);
BENCHMARK(Load)->Apply(Sizes);
BENCHMARK(BareWrite)->Apply(Sizes);
BENCHMARK(Save)->Apply(Sizes);
BENCHMARK(LoadUnwrapped)->Apply(LongUserName);
BENCHMARK(LoadWrapped)->Apply(LongUserName);

}  // namespace

int main(int argc, char** argv) {
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  // The Qt application is each child's own, made after the fork.
  std::vector<std::string> cases = bench::Cases(kMeasures, kSizes);
  for (const std::string& name : bench::Cases(kLongEntryMeasures, kLongUserName)) cases.push_back(name);
  const bench::Times times = bench::RunInFreshProcesses(cases, kRounds, [&argc, argv] {
    KeepFreedMemory();
    new QApplication(argc, argv);
  }, bench::RemoveProgramFolders);
  std::vector<bench::Measure> measures = kMeasures;
  measures.insert(measures.end(), kLongEntryMeasures.begin(), kLongEntryMeasures.end());
  bench::PrintRatios(times, measures, kRounds);
  benchmark::Shutdown();
  return 0;
}

#pragma once
// How a run of the program protects itself, its secrets and its store; Run
// sets the guards up, first thing, and keeps them for the length of the run:
//
//   memory   the process becomes non-dumpable, with a core file size limit
//            of 0, before any secret is in memory: no core file when it
//            crashes, and no other process of the user attaches to read it.
//   signals  SIGTERM, SIGHUP and SIGINT end the run as Quit does, closing any
//            modal dialog as its Escape would first; a quit signal ignored at
//            start stays ignored. SIGXFSZ is ignored, so that a write past the
//            file-size limit fails with its reason instead of ending the process.
//   display  once the event loop runs: when the connection to the display
//            breaks and the toolkit ends the process, Quit's work (the store's
//            save) is done first, with no dialog shown.
//   store    the one guard the program sets up itself, in its Open event, as
//            only it knows its store and what to tell the user: a RunLock
//            (fw_run_lock.h) on the store's folder, one run per store.
//
// Framework-internal.
#include <functional>

#include "framework/fw_process_signals_p.h"

namespace fw {

class ProcessGuards {
 public:
  // endRun ends the run as Quit does, at once: nobody is left to answer a
  // question, and no event loop may run any more.
  explicit ProcessGuards(std::function<void()> endRun);
  ~ProcessGuards();
  ProcessGuards(const ProcessGuards&) = delete;
  ProcessGuards& operator=(const ProcessGuards&) = delete;

  // From here until the guards go, a process end that the toolkit forces
  // when the display is lost first does endRun's work. Call it as the event
  // loop starts: what the run set up before then is still there at that end.
  void WatchDisplay();

 private:
  std::function<void()> endRun_;
  ProcessSignals signals_;
};

}  // namespace fw

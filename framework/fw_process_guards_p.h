#pragma once
// The guards that Run keeps for the length of a run (fw_process_guards.h
// tells them all); framework-internal.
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

#pragma once
// The signals that reach a desktop program from outside; framework-internal.
#include <signal.h>

#include <functional>
#include <memory>

class QSocketNotifier;

namespace fw {

// While it lives: SIGTERM (the session's end, a shutdown), SIGHUP (the
// terminal or the session going away) and SIGINT (Ctrl+C) call onQuitSignal,
// which closes the program as Quit does, so that its data is saved as at any
// quit. A quit signal that the process was started with ignored (nohup, a
// background job) stays ignored, as in any Unix program. SIGXFSZ is ignored,
// so that a write past the file-size limit fails with its error, which the
// program can report, instead of ending the process. A signal handler may do
// next to nothing safely: it only writes to a pipe, and the event loop reads
// the pipe and quits (the way Qt's documentation gives for Unix signals).
// Needs the toolkit running; restores the previous handling when destroyed.
class ProcessSignals {
 public:
  explicit ProcessSignals(std::function<void()> onQuitSignal);
  ~ProcessSignals();
  ProcessSignals(const ProcessSignals&) = delete;
  ProcessSignals& operator=(const ProcessSignals&) = delete;

 private:
  static constexpr int kQuitSignals[] = {SIGTERM, SIGHUP, SIGINT};
  static constexpr int kCount = sizeof kQuitSignals / sizeof kQuitSignals[0];

  std::function<void()> onQuitSignal_;
  int readEnd_ = -1;
  bool installed_[kCount] = {};
  std::unique_ptr<QSocketNotifier> notifier_;
  struct sigaction previous_[kCount] = {};
  struct sigaction previousFileSize_ = {};
};

}  // namespace fw

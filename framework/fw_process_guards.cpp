#include "framework/fw_process_guards_p.h"

#include <sys/prctl.h>
#include <sys/resource.h>

#include <cstdlib>

#include "framework/fw_application.h"
#include "framework/fw_dialogs.h"
#include "framework/fw_modal_dialogs_p.h"

namespace fw {
namespace {

void KeepMemoryPrivate() {
  prctl(PR_SET_DUMPABLE, 0, 0, 0, 0);
  // Only the soft limit: the hard one stays, so that the programs started
  // from here (the web browser) inherit no limit they could not lift.
  rlimit core{};
  if (getrlimit(RLIMIT_CORE, &core) == 0) {
    core.rlim_cur = 0;
    setrlimit(RLIMIT_CORE, &core);
  }
}

void CloseDialogsAndQuit() {
  CloseModalDialogs();
  Quit();
}

// Set while a run's event loop may be ended by the toolkit's exit: the X11
// platform ends the process with exit(1) when its connection breaks.
std::function<void()>* endRunAtExit = nullptr;

void OnExit() {
  if (endRunAtExit == nullptr) return;
  const std::function<void()> endRun = *endRunAtExit;
  endRunAtExit = nullptr;
  // Without a display a dialog can neither show nor be answered; the save's
  // failure question answers itself as its Escape would (quit, files kept).
  ShowNoModalDialogs();
  endRun();
}

}  // namespace

ProcessGuards::ProcessGuards(std::function<void()> endRun)
    : endRun_(std::move(endRun)), signals_(CloseDialogsAndQuit) {
  // Before start-up reads the master password or any entry.
  KeepMemoryPrivate();
}

ProcessGuards::~ProcessGuards() { endRunAtExit = nullptr; }

void ProcessGuards::WatchDisplay() {
  // Registered once per process, and late: exit destroys what was first
  // used after this point before it runs the handler.
  static const bool registered = [] {
    Dialogs();  // the dialog host must outlive the handler
    return std::atexit(OnExit) == 0;
  }();
  if (registered) endRunAtExit = &endRun_;
}

}  // namespace fw

/*
 * Turns quit signals into a call on the event loop through a pipe: the handler only writes a byte,
 * and a socket notifier on the read end drains it and calls onQuitSignal. SIGXFSZ is ignored for
 * the object's lifetime, and the destructor restores every disposition it changed.
 */
#include "framework/fw_process_signals_p.h"

#include <fcntl.h>
#include <unistd.h>

#include <QSocketNotifier>
#include <cerrno>

namespace fw {
namespace {

// The pipe's write end, for the handler; -1 while no ProcessSignals lives.
volatile sig_atomic_t signalPipe = -1;

void OnQuitSignal(int) {
  // Only async-signal-safe work here; errno is restored because write may change it under
  // interrupted code.
  const int savedErrno = errno;
  const char byte = 1;
  // Non-blocking: a pipe already full holds a quit to come anyway.
  [[maybe_unused]] ssize_t written = write(signalPipe, &byte, 1);
  errno = savedErrno;
}

}  // namespace

ProcessSignals::ProcessSignals(std::function<void()> onQuitSignal) : onQuitSignal_(std::move(onQuitSignal)) {
  struct sigaction ignore = {};
  ignore.sa_handler = SIG_IGN;
  sigemptyset(&ignore.sa_mask);
  sigaction(SIGXFSZ, &ignore, &previousFileSize_);

  int fds[2];
  // SIGXFSZ stays ignored even then, and the destructor still restores it.
  if (pipe2(fds, O_CLOEXEC | O_NONBLOCK) != 0) return;  // the signals keep their default
  readEnd_ = fds[0];
  signalPipe = fds[1];
  notifier_ = std::make_unique<QSocketNotifier>(readEnd_, QSocketNotifier::Read);
  QObject::connect(notifier_.get(), &QSocketNotifier::activated, [this] {
    char buffer[64];
    // Drains every pending byte, so several signals before the loop runs give one call.
    while (read(readEnd_, buffer, sizeof buffer) > 0) {
    }
    onQuitSignal_();
  });

  struct sigaction quit = {};
  quit.sa_handler = OnQuitSignal;
  sigemptyset(&quit.sa_mask);
  quit.sa_flags = SA_RESTART;
  for (int i = 0; i < kCount; ++i) {
    // A signal ignored at start is skipped and stays ignored; installed_ records which ones to
    // restore.
    if (sigaction(kQuitSignals[i], nullptr, &previous_[i]) != 0 || previous_[i].sa_handler == SIG_IGN) continue;
    installed_[i] = sigaction(kQuitSignals[i], &quit, nullptr) == 0;
  }
}

ProcessSignals::~ProcessSignals() {
  sigaction(SIGXFSZ, &previousFileSize_, nullptr);
  if (readEnd_ < 0) return;
  // Handlers go back before the pipe closes, so no late signal writes to a closed descriptor.
  for (int i = 0; i < kCount; ++i)
    if (installed_[i]) sigaction(kQuitSignals[i], &previous_[i], nullptr);
  notifier_.reset();
  close(signalPipe);
  signalPipe = -1;
  close(readEnd_);
}

}  // namespace fw

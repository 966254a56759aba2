#pragma once
// How a run of the program protects itself, its secrets and its store. All of
// it is set up from here:
//
//   memory   KeepMemoryPrivate, called first thing in main, before any secret
//            is in memory: no core file, no other process of the user reading it.
//   signals  for the length of Run: SIGTERM, SIGHUP and SIGINT end the run as
//            Quit does, closing any modal dialog as its Escape would first (a
//            quit signal ignored at start stays ignored); SIGXFSZ is ignored,
//            so that a write past the file-size limit fails with its reason.
//   display  for the length of Run's event loop: when the connection to the
//            display breaks and the toolkit ends the process, Quit's work (the
//            store's save) is done first, with no dialog shown.
//   store    RunLock (fw_run_lock.h), which the program takes on its store's
//            folder in its Open event: one run per store.
#include "framework/fw_run_lock.h"

namespace fw {

// Keeps the process's memory (and the secrets in it) to itself: the process
// becomes non-dumpable, so that no core file is written when it crashes and
// other processes of the same user cannot attach to it or read its memory,
// and its core file size limit becomes 0.
void KeepMemoryPrivate();

}  // namespace fw

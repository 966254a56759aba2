#!/usr/bin/python3
"""The X server ending under a running program (a crash, or a logout that
tears the display down before any signal).

Starts an X server of its own, since the one the runner gives is shared with
the accessibility session; starts kavro2 on it with the store of an earlier
run, types the password, adds an entry with "+" (which reaches the disk only
when the program closes), then kills the X server. The toolkit ends the
process; the data file must hold the new entry after the old one, as Quit
would have saved it, with no temporary file left beside it.

Usage: display_lost.py PATH/TO/kavro2
Needs Xvfb and a D-Bus session bus, e.g.:
  x_display.py dbus-run-session -- display_lost.py build/bin/kavro2
"""

import os
import sys
import tempfile
from pathlib import Path

from desktop import Failure, Program, run_session
from session_end import add_entry, check_entry_saved, earlier_store
from x_display import start_x_server, stop_x_server


def display_lost(program, server):
    add_entry(program)
    server.kill()
    server.wait()
    program.wait_for_exit("after its X server ended")
    check_entry_saved(program)
    left = sorted(p.name for p in program.config.iterdir()
                  if p.name not in ("Kavro2.prefs", "Kavro2.data", "Kavro2.lock"))
    if left:
        raise Failure(f"left beside the store: {', '.join(left)}")


def main():
    if len(sys.argv) != 2:
        sys.exit(__doc__)
    exe = os.path.abspath(sys.argv[1])
    server, display = start_x_server()
    os.environ["DISPLAY"] = display  # for the program and for xdotool
    try:
        with tempfile.TemporaryDirectory(prefix="kavro-e2e-") as tmp:
            run_session("display lost", Program(exe, Path(tmp), earlier_store),
                        display_lost, server)
    finally:
        stop_x_server(server)
    print("display lost: the new entry was saved before the program ended")
    return 0


if __name__ == "__main__":
    sys.exit(main())

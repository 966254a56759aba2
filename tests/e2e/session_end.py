#!/usr/bin/python3
"""The desktop session ending under a running program, on a real X display.

Run 1: the store of an earlier run, the password prompt up, SIGTERM (what a
shutdown or a session manager sends): the run ends with status 0 and both
files are as they were, since the store was never unlocked. Run 2: the
password typed, "+" (an entry that only reaches the disk when the program
closes), SIGTERM: the run ends with status 0 and the data file holds the new
entry after the old one. Run 3: as run 2, with the delete question over the
new entry open (a window that waits for a person), SIGTERM: the question
closes as its Escape would (No: nothing deleted), and the run ends with
status 0 with the new entry saved.

Usage: session_end.py PATH/TO/kavro2
Needs an X server in DISPLAY and a D-Bus session bus, as first_run.py does.
"""

import os
import signal
import subprocess
import sys
import tempfile
from pathlib import Path

from desktop import (Atspi, Failure, Program, click, enabled, find,
                     message_boxes, run_session)
from first_run import prompts
from main_road import rows, unlock

PREFS = b"30\t40\t700\t500\r250\rname\tno\tyes\rNzI5NA==\r"  # password 7294
DATA = b"Bank\tYWxpY2U=\tczNjcmV0\thttps://bank.example\t\r"
# What "+" adds: "New", an empty user name and password, "http://".
ADDED = b"New\t\t\thttp://\t\r"


def earlier_store(config):
    (config / "Kavro2.prefs").write_bytes(PREFS)
    (config / "Kavro2.data").write_bytes(DATA)


def terminate(program, what):
    program.proc.send_signal(signal.SIGTERM)
    status = program.wait_for_exit(f"after SIGTERM {what}")
    if status != 0:
        raise Failure(f"the program ended with status {status}, not 0")


def at_the_prompt(program):
    program.wait_for("password prompt", lambda: prompts(program))
    terminate(program, "at the prompt")
    for file, want in (("Kavro2.prefs", PREFS), ("Kavro2.data", DATA)):
        found = (program.config / file).read_bytes()
        if found != want:
            raise Failure(f"{file} holds {found!r}, expected {want!r}")


def add_entry(program):
    window = unlock(program)
    add = find(window, Atspi.Role.PUSH_BUTTON, "+")
    if not add or not enabled(add):
        raise Failure("no enabled + button after unlocking")
    click(add)
    program.wait_for("the new entry in the list",
                     lambda: rows(window) == ["Bank", "New"])
    return window


def check_entry_saved(program):
    found = (program.config / "Kavro2.data").read_bytes()
    if found != DATA + ADDED:
        raise Failure(f"Kavro2.data holds {found!r}, expected "
                      f"{DATA + ADDED!r}")


def with_a_new_entry(program):
    add_entry(program)
    terminate(program, "with an unsaved entry")
    check_entry_saved(program)


def with_a_question_open(program):
    # The pointer still rests on "+" from the run before, and a move to where
    # it already is never ends with xdotool's --sync.
    subprocess.run(["xdotool", "mousemove", "0", "0"], check=True, timeout=10)
    window = add_entry(program)
    delete = find(window, Atspi.Role.PUSH_BUTTON, "-")
    if not delete or not enabled(delete):
        raise Failure("no enabled - button with the new entry selected")
    click(delete)
    program.wait_for("the delete question", lambda: message_boxes(program))
    terminate(program, "with the delete question open")
    check_entry_saved(program)


SCENARIOS = [
    ("at the prompt", at_the_prompt,
     "SIGTERM ended the run with status 0, both files as they were"),
    ("with a new entry", with_a_new_entry,
     "SIGTERM saved the new entry and ended the run with status 0"),
    ("with a question open", with_a_question_open,
     "SIGTERM closed the question, saved the new entry and ended the run "
     "with status 0"),
]


def main():
    if len(sys.argv) != 2:
        sys.exit(__doc__)
    exe = os.path.abspath(sys.argv[1])
    for title, scenario, passed in SCENARIOS:
        with tempfile.TemporaryDirectory(prefix="kavro-e2e-") as tmp:
            run_session(title, Program(exe, Path(tmp), earlier_store),
                        scenario)
        print(f"{title}: {passed}")
    return 0


if __name__ == "__main__":
    sys.exit(main())

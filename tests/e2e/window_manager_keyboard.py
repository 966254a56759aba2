#!/usr/bin/python3
"""Windows opened from the password prompt take the keyboard under a window
manager (openbox), also for the command that first loads the store into the
main window, which then stands behind the prompt.

Run 1: Ctrl+K at the prompt of a new run opens the preferences; Escape then
closes the preferences, not the prompt: the run goes on with the prompt up,
and the prompt takes the password typed next. Run 2: File > Change
password... at the prompt of a new run, then Escape: likewise.

Usage: window_manager_keyboard.py PATH/TO/kavro2
Needs an X server in DISPLAY with no window manager yet (openbox is started
here) and a D-Bus session bus, as first_run.py does.
"""

import os
import sys
import tempfile
import time
from pathlib import Path

from desktop import Failure, Program, WindowManager, key, run_session, type_text
from main_road import close_and_wait, main_window
from prompt_menu_and_keyboard import choose, wait_gone, window_titled
from second_start import prompts, write_store

PASSWORD = "s3cret"
# The preferences and the change-password window share the title.
OPENED_TITLE = "Untitled"


def escape_closes_the_opened_window(program, what):
    window_titled(program, OPENED_TITLE)
    # Time for the window manager to settle the focus, as a user takes.
    time.sleep(1.0)
    key("Escape")
    wait_gone(program, OPENED_TITLE, f"the {what} to close on Escape")
    time.sleep(0.5)
    if not program.alive():
        raise Failure(f"Escape meant for the {what} ended the run")
    if not prompts(program):
        raise Failure(f"Escape meant for the {what} closed the prompt")


def preferences_by_keyboard(program):
    program.wait_for("password prompt", lambda: prompts(program))
    time.sleep(0.5)
    key("ctrl+k")
    escape_closes_the_opened_window(program, "preferences window")
    # The keyboard is back in the prompt.
    type_text(PASSWORD)
    key("Return")
    window = program.wait_for("the main window unlocked",
                              lambda: main_window(program, "Lock"))
    close_and_wait(program, window)


def change_password_from_the_menu(program):
    prompt = program.wait_for("password prompt", lambda: prompts(program))[0]
    choose(program, prompt, "File", "Change password...")
    escape_closes_the_opened_window(program, "change-password window")


def main():
    if len(sys.argv) != 2:
        sys.exit(__doc__)
    exe = os.path.abspath(sys.argv[1])
    with WindowManager(), \
            tempfile.TemporaryDirectory(prefix="kavro-e2e-") as tmp:
        for step, session in (("Ctrl+K", preferences_by_keyboard),
                              ("Change password", change_password_from_the_menu)):
            home = Path(tmp) / step.replace(" ", "-").replace("+", "")
            home.mkdir()
            run_session(step, Program(exe, home, write_store), session)
    print("window manager keyboard: the preferences and the change-password "
          "window opened from a new run's prompt took the keyboard; Escape "
          "closed them and left the prompt")
    return 0


if __name__ == "__main__":
    sys.exit(main())

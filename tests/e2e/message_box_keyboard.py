#!/usr/bin/python3
"""The keyboard after a message box closes, on a real X display with no
window manager (nothing but the program itself hands the keyboard on), or
under the one the runner asks for.

In the unlocked main window, with the list holding the keyboard: Escape on the
delete question with the pointer outside every window, OK on the export
result, and OK on the change-password error each give the keyboard back to
the main window's list, not to no window at all.

Usage: message_box_keyboard.py PATH/TO/kavro2
Needs an X server in DISPLAY and a D-Bus session bus, as first_run.py does.
"""

import os
import subprocess
import sys
import tempfile
import time
from pathlib import Path

from desktop import (Atspi, Program, click, find, has_state, key,
                     message_boxes, run_session, type_text,
                     window_manager_if_asked, x_window_of)
from main_road import main_window, the_list
from prompt_menu_and_keyboard import choose, wait_gone, window_titled
from second_start import prompts, write_store

PASSWORD = "s3cret"


def x_focus():
    return subprocess.run(["xdotool", "getwindowfocus"], capture_output=True,
                          text=True).stdout.strip()


def answer(program, keys, box):
    """Waits for the message box, presses the keys, and checks that the
    keyboard is back in the main window's list."""
    program.wait_for(box, lambda: message_boxes(program))
    time.sleep(0.5)
    key(*keys)
    program.wait_for(f"closing of {box}", lambda: not message_boxes(program))
    window = main_window(program, "Lock")
    wid = x_window_of(program, window)
    program.wait_for(
        f"keyboard focus in the main window's list after {box}",
        lambda: x_focus() == wid
        and has_state(the_list(window), Atspi.StateType.FOCUSED))


def session(program):
    prompt = program.wait_for("password prompt", lambda: prompts(program))[0]
    click(prompt)
    type_text(PASSWORD)
    key("Return")
    window = program.wait_for("the main window unlocked",
                              lambda: main_window(program, "Lock"))
    click(find(the_list(window), Atspi.Role.TABLE_CELL, "Bank"))

    click(find(window, Atspi.Role.PUSH_BUTTON, "-"))
    subprocess.run(["xdotool", "mousemove", "0", "1023"], check=True)
    answer(program, ["Escape"], "the delete question")

    choose(program, window, "File", "Export...")
    program.wait_for("the export dialog",
                     lambda: program.window("Export your data file"))
    time.sleep(0.5)
    type_text("exported.txt")
    key("Return")
    answer(program, ["Return"], "the export result")

    choose(program, window, "File", "Change password...")
    window_titled(program, "Untitled")
    time.sleep(0.5)
    type_text("not it")
    key("Return")
    answer(program, ["Return"], "the change-password error")
    wait_gone(program, "Untitled", "the change-password window to close")


def main():
    if len(sys.argv) != 2:
        sys.exit(__doc__)
    exe = os.path.abspath(sys.argv[1])
    with window_manager_if_asked(), \
            tempfile.TemporaryDirectory(prefix="kavro-e2e-") as tmp:
        run_session("message boxes", Program(exe, Path(tmp), write_store),
                    session)
    print("message box keyboard: after the delete question, the export result "
          "and the change-password error the keyboard was back in the list")
    return 0


if __name__ == "__main__":
    sys.exit(main())

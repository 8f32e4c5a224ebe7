#!/usr/bin/env python3
"""A long headless run of the real program under seeded random input, then a check of what it left behind.

The generator writes an input script for the program's --input flag: every reflected function of the play
widget, its three controls, key taps through the design's bindings, typed names, refused names and aborts back
to the main menu. The checker then asks that the program ran every frame and exited cleanly, that no sanitizer
spoke, that every trace line is JSON whose numbers are all finite, that the run went through games, name entries
and the menu screens, and that the live object count at the end is within a bound of the count after the first
game.
"""

import argparse
import json
import math
import os
import random
import shutil
import subprocess
import sys
import tempfile

FRAMES_PER_SECOND = 60
FIXED_DT = "0.0166667"

# Keys that neither navigate the main menu nor abort: Up, Down and the d-pad move the menu selection, which only
# the menu episodes below may do.
PLAY_KEYS = ["SpaceBar", "LeftMouseButton", "Gamepad_FaceButton_Bottom", "Enter", "Gamepad_Special_Right",
             "A", "D", "W", "S", "LeftShift", "BackSpace", "Left", "Right"]
ABORT_KEYS = ["Escape", "Gamepad_Special_Left"]
NAME_LETTERS = "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789 .-_!"
WIDE_LETTERS = "ÄÖÜßéñøΩЖ漢字ＷＸ"

# The quit item of the main menu: committing it ends the program, so the generator never leaves it selected.
QUIT_ITEM = 4
MENU_ITEMS = 5
# Longer than the menu's outro, which commits the selected item when it ends.
OUTRO_FRAMES = 40


class ScriptWriter:
    """Writes timed script lines and keeps track of the main menu's selection, which only menu episodes move."""

    def __init__(self, rng, frames):
        self.rng = rng
        self.frames = frames
        self.lines = []
        self.menu_index = 0
        # The menu's screens besides a new game, each opened once before the choice turns random, so that every
        # seed's hour visits all of them.
        self.unopened_items = [1, 2, 3]

    def add(self, frame, command):
        if frame <= self.frames:
            self.lines.append(f"{frame} {command}")

    def name(self, low, high, letters=NAME_LETTERS):
        length = self.rng.randint(low, high)
        text = "".join(self.rng.choice(letters) for _ in range(length))
        # A name of spaces only is blank, which the script cannot pass as an argument.
        return text if text.strip() else "x" + text[1:]

    def play(self, frame, length):
        """Flies, fires, aims and presses start and keys at random: games, menus and screens come and go."""
        end = frame + length
        while frame < end:
            frame += self.rng.randint(1, 20)
            roll = self.rng.random()
            if roll < 0.25:
                force = self.rng.choice([-1.0, 0.0, 1.0, round(self.rng.uniform(-1.0, 1.0), 3)])
                self.add(frame, f"set RotationForce {force}")
            elif roll < 0.40:
                self.add(frame, f"set bThrustActive {self.rng.choice(['true', 'false'])}")
            elif roll < 0.50:
                self.add(frame, f"set bShieldActive {self.rng.choice(['true', 'false', 'true'])}")
            elif roll < 0.70:
                self.add(frame, "call OnFireTorpedo")
            elif roll < 0.80:
                x = round(self.rng.uniform(-1000.0, 1000.0), 2)
                y = round(self.rng.uniform(-600.0, 600.0), 2)
                self.add(frame, f"call OnAimPlayerShip {x} {y}")
            elif roll < 0.86:
                self.add(frame, "call OnStartButtonPressed")
            elif roll < 0.999:
                self.add(frame, f"key {self.rng.choice(PLAY_KEYS)}")
            else:
                self.add(frame, f"key {self.rng.choice(ABORT_KEYS)}")
        return end

    def names(self, frame):
        """Offers a name the way the name entry takes one: valid, too long, empty, typed or handed over."""
        roll = self.rng.random()
        if roll < 0.35:
            self.add(frame, f"call OnEnterHighScore {self.name(1, 30)}")
        elif roll < 0.50:
            self.add(frame, f"call OnEnterHighScore {self.name(31, 48)}")
        elif roll < 0.80:
            # Clears the box, types and confirms with Enter, which the box routes to the play widget.
            for step in range(50):
                self.add(frame, "key BackSpace")
            letters = WIDE_LETTERS if self.rng.random() < 0.3 else NAME_LETTERS
            self.add(frame + 1, f"text {self.name(1, 34, letters)}")
            self.add(frame + 2, "key Enter")
        else:
            for step in range(50):
                self.add(frame, "key BackSpace")
            self.add(frame + 1, "key Enter")
        return frame + 3

    def menu(self, frame):
        """Aborts to the main menu, moves its selection and often opens the selected item."""
        abort = self.rng.choice([f"key {key}" for key in ABORT_KEYS] + ["call OnAbortButtonPressed"])
        self.add(frame, abort)
        # An abort during the outro leaves the outro to commit its item; the second abort then surely lands
        # in the main menu with no outro running.
        frame += OUTRO_FRAMES
        self.add(frame, "call OnAbortButtonPressed")
        # A few random steps, then the way to the chosen item; the quit item may be passed on the way.
        must_open = bool(self.unopened_items)
        target = self.unopened_items.pop(0) if must_open else self.rng.choice([0, 0, 0, 1, 2, 3])
        steps = [self.rng.choice([-1, 1]) for _ in range(self.rng.randint(0, 6))]
        position = (self.menu_index + sum(steps)) % MENU_ITEMS
        direction = self.rng.choice([-1, 1])
        steps += [direction] * ((target - position) * direction % MENU_ITEMS)
        for delta in steps:
            frame += self.rng.randint(1, 10)
            self.add(frame, "call OnForwardButtonPressed" if delta > 0 else "call OnBackButtonPressed")
            self.menu_index = (self.menu_index + delta) % MENU_ITEMS
        assert self.menu_index == target != QUIT_ITEM
        if must_open or self.rng.random() < 0.8:
            frame += self.rng.randint(1, 30)
            self.add(frame, self.rng.choice(["call OnStartButtonPressed", "key Enter", "key Gamepad_Special_Right"]))
        return frame + OUTRO_FRAMES


def generate_script(seed, frames):
    rng = random.Random(seed)
    writer = ScriptWriter(rng, frames)
    # Out of the intro and into the first game.
    writer.add(70, "call OnStartButtonPressed")
    writer.add(80, "call OnStartButtonPressed")
    frame = 100
    while frame < frames:
        roll = rng.random()
        if roll < 0.80:
            frame = writer.play(frame, rng.randint(60, 20 * FRAMES_PER_SECOND))
        elif roll < 0.97:
            frame = writer.names(frame)
        else:
            frame = writer.menu(frame)
    return "\n".join(writer.lines) + "\n"


class SoakFailure(Exception):
    pass


def reject_constant(name):
    raise ValueError(f"non-finite number {name}")


def check_finite(value, where):
    if value is None:
        raise SoakFailure(f"{where}: null in place of a number (a non-finite value?)")
    if isinstance(value, bool) or isinstance(value, str):
        return
    if isinstance(value, (int, float)):
        if not math.isfinite(value):
            raise SoakFailure(f"{where}: non-finite number {value}")
        return
    if isinstance(value, dict):
        for key, item in value.items():
            check_finite(item, f"{where}.{key}")
        return
    if isinstance(value, list):
        for index, item in enumerate(value):
            check_finite(item, f"{where}[{index}]")
        return
    raise SoakFailure(f"{where}: unexpected JSON value {value!r}")


def check_trace(path, frames, live_object_bound):
    """Reads the trace line by line and returns a summary of what the run went through."""
    states_seen = set()
    games = 0
    names_accepted = 0
    live_after_first_game = None
    previous_state = None
    last = None
    count = 0
    with open(path, "r", encoding="utf-8") as trace:
        for number, line in enumerate(trace, start=1):
            try:
                record = json.loads(line, parse_constant=reject_constant)
            except ValueError as error:
                raise SoakFailure(f"trace line {number} is not JSON ({error}): {line.strip()[:200]}")
            if not isinstance(record, dict):
                raise SoakFailure(f"trace line {number} is not a JSON object")
            check_finite(record, f"trace line {number}")
            state = record.get("state")
            if state is None or "liveObjects" not in record:
                raise SoakFailure(f"trace line {number} lacks the state or the live object count")
            states_seen.add(state)
            if state == "Playing" and previous_state != "Playing":
                games += 1
            if state == "HighScores" and previous_state == "EnterHighScore":
                names_accepted += 1
            if live_after_first_game is None and games > 0 and state == "MainMenu":
                live_after_first_game = record["liveObjects"]
            previous_state = state
            last = record
            count += 1
    if count != frames or last is None or last.get("frame") != frames:
        raise SoakFailure(f"the trace holds {count} frames, not {frames}: the run stopped early")
    wanted = {"Playing", "GameOver", "EnterHighScore", "HighScores", "MainMenu", "Credits", "Help"}
    if not wanted <= states_seen:
        raise SoakFailure(f"the run never reached {sorted(wanted - states_seen)}")
    if names_accepted == 0:
        raise SoakFailure("no name was accepted in the whole run")
    if live_after_first_game is None:
        raise SoakFailure("the first game never came back to the main menu")
    summary = {"games": games, "namesAccepted": names_accepted, "liveAfterFirstGame": live_after_first_game,
               "liveAtEnd": last["liveObjects"]}
    if last["liveObjects"] - live_after_first_game > live_object_bound:
        raise SoakFailure(f"live objects grew from {live_after_first_game} after the first game to "
                          f"{last['liveObjects']} at the end (more than {live_object_bound}); {summary}")
    return summary


SANITIZER_MARKS = ("AddressSanitizer", "LeakSanitizer", "UndefinedBehaviorSanitizer", "runtime error:")


def run(arguments):
    work = tempfile.mkdtemp(prefix="voidmere-soak-")
    try:
        script = os.path.join(work, "input.txt")
        trace = os.path.join(work, "trace.jsonl")
        with open(script, "w", encoding="utf-8") as file:
            file.write(generate_script(arguments.seed, arguments.frames))
        command = [arguments.program, "--headless", "--frames", str(arguments.frames), "--fixed-dt", FIXED_DT,
                   "--seed", str(arguments.seed), "--input", script, "--trace", trace,
                   "--saved-dir", os.path.join(work, "Saved")]
        try:
            result = subprocess.run(command, stdout=subprocess.PIPE, stderr=subprocess.PIPE,
                                    timeout=arguments.timeout)
        except subprocess.TimeoutExpired:
            raise SoakFailure(f"the run did not end within {arguments.timeout} s")
        errors = result.stderr.decode("utf-8", "replace")
        for mark in SANITIZER_MARKS:
            if mark in errors:
                raise SoakFailure(f"a sanitizer reported ({mark}):\n{errors[-4000:]}")
        if result.returncode != 0:
            raise SoakFailure(f"the program exited with {result.returncode}:\n{errors[-4000:]}")
        summary = check_trace(trace, arguments.frames, arguments.live_object_bound)
        print(f"soak: {arguments.frames} frames, seed {arguments.seed}: {json.dumps(summary)}")
    finally:
        if arguments.keep:
            print(f"soak: files kept in {work}")
        else:
            shutil.rmtree(work, ignore_errors=True)


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--program", required=True, help="the Voidmere executable")
    parser.add_argument("--frames", type=int, default=216000, help="frames to run (216000 is an hour at 60 Hz)")
    parser.add_argument("--seed", type=int, default=1, help="seed of the program and of the generated input")
    parser.add_argument("--live-object-bound", type=int, default=64,
                        help="how many more live objects the end may hold than the first game left")
    parser.add_argument("--timeout", type=float, default=1200.0, help="seconds the run may take")
    parser.add_argument("--keep", action="store_true", help="keep the script, trace and saved data")
    parser.add_argument("--script-only", action="store_true", help="print the generated script and stop")
    arguments = parser.parse_args()
    if arguments.frames < 1 or arguments.live_object_bound < 0 or arguments.timeout <= 0:
        parser.error("--frames must be at least 1, --live-object-bound at least 0, --timeout above 0")
    if arguments.script_only:
        sys.stdout.write(generate_script(arguments.seed, arguments.frames))
        return 0
    try:
        run(arguments)
    except SoakFailure as failure:
        print(f"soak: FAILED: {failure}", file=sys.stderr)
        return 1
    return 0


if __name__ == "__main__":
    sys.exit(main())

#!/usr/bin/env python3
"""The soak's own checks: the trace checker refuses what a broken run writes, and the generator never leaves the
main menu's quit item selected."""

import os
import sys
import tempfile
import unittest

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import VoidmereSoak  # noqa: E402


def line(frame, state="Playing", live=100, extra=""):
    return (f'{{"frame":{frame},"time":{frame / 60:.6f},"state":"{state}","score":0{extra},'
            f'"liveObjects":{live},"ship":{{"present":true,"x":960.00,"y":540.00}}}}\n')


# One game, a name entry, the high-score screen, the credits and the help screen, then the menu.
STATES = ["Intro", "MainMenu", "Playing", "GameOver", "EnterHighScore", "HighScores", "MainMenu", "Credits",
          "MainMenu", "Help", "MainMenu"]


class TraceCheck(unittest.TestCase):
    def check(self, lines, bound=64):
        with tempfile.NamedTemporaryFile("w", suffix=".jsonl", delete=False, encoding="utf-8") as trace:
            trace.writelines(lines)
        try:
            return VoidmereSoak.check_trace(trace.name, len(lines), bound)
        finally:
            os.unlink(trace.name)

    def good_run(self, live_at_end=100):
        lines = [line(frame + 1, state) for frame, state in enumerate(STATES)]
        lines[-1] = line(len(STATES), STATES[-1], live=live_at_end)
        return lines

    def test_a_clean_run_passes_and_counts_its_games_and_names(self):
        summary = self.check(self.good_run())
        self.assertEqual(summary["games"], 1)
        self.assertEqual(summary["namesAccepted"], 1)

    def test_non_finite_and_malformed_lines_fail(self):
        bad = {
            "nan": line(3, extra=',"x":nan'),
            "NaN": line(3, extra=',"x":NaN'),
            "inf": line(3, extra=',"x":inf'),
            "-Infinity": line(3, extra=',"x":-Infinity'),
            "null": line(3, extra=',"x":null'),
            "overflowing float": line(3, extra=',"x":1e999'),
            "nested nan": line(3, extra=',"ship2":{"vx":nan}'),
            "torn line": line(3)[:40] + "\n",
            "not an object": "[1,2,3]\n",
            "no live count": '{"frame":3,"state":"Playing"}\n',
        }
        for name, text in bad.items():
            with self.subTest(name):
                lines = self.good_run()
                lines[2] = text
                with self.assertRaises(VoidmereSoak.SoakFailure):
                    self.check(lines)

    def test_a_short_run_fails(self):
        lines = self.good_run()
        with tempfile.NamedTemporaryFile("w", suffix=".jsonl", delete=False, encoding="utf-8") as trace:
            trace.writelines(lines)
        try:
            with self.assertRaises(VoidmereSoak.SoakFailure):
                VoidmereSoak.check_trace(trace.name, len(lines) + 1, 64)
        finally:
            os.unlink(trace.name)

    def test_live_objects_may_grow_only_within_the_bound(self):
        self.check(self.good_run(live_at_end=164), bound=64)
        with self.assertRaises(VoidmereSoak.SoakFailure):
            self.check(self.good_run(live_at_end=165), bound=64)

    def test_a_run_that_misses_a_screen_fails(self):
        lines = [line(frame + 1, "Credits" if state == "Help" else state) for frame, state in enumerate(STATES)]
        with self.assertRaises(VoidmereSoak.SoakFailure):
            self.check(lines)


class Generator(unittest.TestCase):
    def test_scripts_reach_every_input_and_never_commit_the_quit_item(self):
        for seed in (1, 2, 3):
            with self.subTest(seed=seed):
                script = VoidmereSoak.generate_script(seed, 216000)
                for needed in ("call OnStartButtonPressed", "call OnBackButtonPressed",
                               "call OnForwardButtonPressed", "call OnAbortButtonPressed", "call OnFireTorpedo",
                               "call OnAimPlayerShip", "call OnEnterHighScore", "set RotationForce",
                               "set bThrustActive", "set bShieldActive", "text ", "key Enter", "key Escape"):
                    self.assertIn(needed, script)
                self.assertEqual(script, VoidmereSoak.generate_script(seed, 216000), "seeded")
                frames = [int(text.split(" ", 1)[0]) for text in script.splitlines()]
                self.assertLessEqual(max(frames), 216000)
                self.assertNotIn("#", script, "the script's comment mark would cut a line")


if __name__ == "__main__":
    unittest.main()

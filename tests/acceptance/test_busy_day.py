"""A station doing everything at once for a few minutes, on a sound server of its own: a video's memory and
threads come back after it ends, and the memory between videos does not grow."""

import unittest

import busyday
import soundserver
from station import SANITIZED, skip_unless_runnable, wait_until

MINUTES = 4.5
SETTLE = 10  # seconds after a video ends before its memory is read back


class BusyDayTest(unittest.TestCase):
    def setUp(self):
        skip_unless_runnable(self)
        soundserver.skip_unless_available()
        if SANITIZED:
            self.skipTest("the sanitizers' allocator keeps freed memory on purpose")

    def test_memory_and_threads_come_back_after_each_video(self):
        # A video after every 8 audio items of 5 s: about one a minute.
        with busyday.BusyStation(busyday.ACTIVITIES, video_every=8) as busy:
            # The day's length is the scenario's own: the station works through it unless it dies.
            wait_until(lambda: not busy.station.alive(), MINUTES * 60, step=1)
            self.assertTrue(busy.station.alive(), "the busy station died")
            watcher = busy.watcher
            counts = watcher.counts()
            played = [span for span in watcher.opens["video"] if span[1] is not None]
            report = f"played {counts}, videos {[(round(a - busy.began), round(b - busy.began)) for a, b in played]}"
            self.assertGreaterEqual(len(played), 3, report)
            self.assertGreaterEqual(counts["audio"], 20, report)
            self.assertGreaterEqual(counts["speech"], 3, report)
            self.assertGreaterEqual(counts["caption passes"], 2, report)

            before = [watcher.memory_at(start - 1) for start, _ in played]
            after = [watcher.memory_at(stop + SETTLE) for _, stop in played]
            report += f", before each video {before}, {SETTLE} s after {after}"
            print(report)
            # What the first video took comes back.
            self.assertLess(after[0][0] - before[0][0], 40, report)
            for (_, threads_before), (_, threads_after) in zip(before, after):
                self.assertLessEqual(threads_after, threads_before + 4, report)
            # Between videos the memory stays where it was: a growth of a few MB a video is tens of MB an hour.
            self.assertLess(before[-1][0] - before[1][0], 12, report)


if __name__ == "__main__":
    unittest.main()

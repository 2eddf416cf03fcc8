"""An audio task on a machine without a sound device: it plays at its second, in silence, to the end, and
the terminal stays quiet."""

import os
import time
import unittest

from station import StationTestCase, make_tone, wait_until

# Seconds from the start of the program to the task's start: the load of a busy machine fits in.
LEAD = 12
FAILURE = ",文件错误:"
SILENCE = "没有可用的声音设备，静音播放"


class AudioTaskTest(StationTestCase):
    def test_plays_at_its_second_and_each_medium_to_its_end(self):
        first = make_tone(self.station.path("first.wav"), seconds=4)
        second = make_tone(self.station.path("second.wav"), seconds=4, freq=660)
        start = self.station.add_task("早操", [first, second], start_in=LEAD).timestamp()
        self.station.start()

        self.assertTrue(self.station.wait_for_open(first, start - time.time() + 10), "the first medium never opened")
        opened = time.time()
        self.assertLess(opened, start + 2.5, "the task did not start at its second")
        self.assertTrue(self.station.wait_for_open(second, 15), "the second medium never opened")
        # The first one played its whole length before the list moved on.
        self.assertGreater(time.time() - opened, 3.5)
        self.assertTrue(wait_until(lambda: not self.station.has_open(second), 10), "the second medium never ended")
        self.assertTrue(self.station.alive())

        log = self.station.log()
        self.assertNotIn(FAILURE, log)
        if not os.path.exists("/dev/snd"):
            self.assertEqual(log.count(SILENCE), 1, "no sound device: said once, for every medium")
            # The log says it; the sound libraries' own complaints stay off the terminal.
            output = self.station.output()
            self.assertNotIn("ALSA lib", output)
            self.assertNotIn("pw.conf", output)


if __name__ == "__main__":
    unittest.main()

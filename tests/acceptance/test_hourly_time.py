"""The hourly time spoken through the speech sequence: the chime first, then the voice, at the hour.

The station runs under libfaketime, which shows the process alone a wall clock a few seconds before an
hour; the machine's clock is never touched, and the monotonic clock the timers use stays the real one.
"""

import datetime
import os
import time
import unittest

import soundserver
from station import FAKETIME, StationTestCase, wait_until

LEAD = 20  # seconds from the station's start to the hour


class HourlyTimeTest(StationTestCase):
    def test_the_hour_is_spoken_after_its_chime(self):
        if not os.path.exists(FAKETIME):
            self.skipTest("needs libfaketime")
        st = self.station
        hour = datetime.datetime.now().replace(hour=9, minute=0, second=0, microsecond=0)
        sound = soundserver.attach(self, record=False)
        # The wall clock starts LEAD seconds before 09:00 and runs on from there.
        st.shift_wall_clock((hour - datetime.timedelta(seconds=LEAD) - datetime.datetime.now()).total_seconds())
        st.control["复选控制"] = {"AlarmTell": 1}
        st.control["广告时间选项"] = {"runPic": 1, "PicStartTime": "06:00:00", "PicEndTime": "22:00:00"}
        st.start()
        started = time.monotonic()
        seen = {}

        def watch():
            now = time.monotonic()
            if any(os.path.basename(path).upper() == "TONE.WAV" for path in st.opened_files()):
                seen.setdefault("tone", now)
            if sound.voice_playing():
                seen.setdefault("voice", now)
            return "voice" in seen

        self.assertTrue(wait_until(watch, LEAD + 30, step=0.05), f"the hour was not spoken: {seen}")
        self.assertIn("tone", seen, "no chime before the hour's speech")
        self.assertGreaterEqual(seen["tone"] - started, LEAD - 1, "the chime came before the hour")
        self.assertLess(seen["tone"], seen["voice"], "the voice began before the chime")
        self.assertLess(seen["voice"] - started, LEAD + 10, "the hour was spoken late")
        # One announcement per hour: it is not spoken again.
        self.assertTrue(wait_until(lambda: not sound.voice_playing(), 20), "the speech did not end")
        self.assertFalse(wait_until(sound.voice_playing, 8), "the hour was spoken again")
        self.assertTrue(st.alive())


if __name__ == "__main__":
    unittest.main()

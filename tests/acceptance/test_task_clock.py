"""A task whose second passes while the station stands still still plays."""

import datetime
import os
import signal
import time

from station import StationTestCase, make_tone


def sleep_until(when):
    time.sleep(max(0.0, (when - datetime.datetime.now()).total_seconds()))


class TaskClockTest(StationTestCase):
    def test_a_task_passed_while_the_station_stood_still_starts_late_and_is_logged(self):
        tone = make_tone(self.station.path("钟.wav"), seconds=30)
        start = self.station.add_task("钟", [tone], start_in=12, length=120)
        self.station.start()
        sleep_until(start - datetime.timedelta(seconds=3))
        self.assertTrue(self.station.alive())

        # The machine is too busy to run the station from 3 s before the
        # task's second to 5 s after it.
        os.kill(self.station.proc.pid, signal.SIGSTOP)
        try:
            sleep_until(start + datetime.timedelta(seconds=5))
        finally:
            os.kill(self.station.proc.pid, signal.SIGCONT)

        self.assertTrue(self.station.wait_for_open(tone, 5), "the task's medium was never opened")
        self.assertTrue(self.station.wait_for_log("定时任务开始：钟", 5))
        self.assertRegex(self.station.log(), r"任务「钟」（[0-9:]+-[0-9:]+）的开始时间在停顿中已过，晚了[4-9]秒开始")
        self.assertTrue(self.station.alive())

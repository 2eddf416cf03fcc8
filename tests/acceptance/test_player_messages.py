"""The player's own word in the message log: a medium that cannot be played is logged once with the player's
reason, the player's own error about it once, and a medium that plays adds no line of the player's, a video
drawn without a GPU included."""

import os
import time
import unittest

from station import StationTestCase, make_tone, make_video, wait_until

LEAD = 12  # seconds from the start of the program to the task's start: the load of a busy machine fits in
REASON = "播放器未能播放 "


class PlayerMessagesTest(StationTestCase):
    def test_a_broken_medium_is_logged_with_the_players_reason_once(self):
        first = make_tone(self.station.path("first.wav"), seconds=2)
        broken = self.station.path("broken.mp3")
        with open(broken, "wb") as f:
            f.write(os.urandom(50_000))
        last = make_tone(self.station.path("last.wav"), seconds=2, freq=660)
        start = self.station.add_task("晨曲", [first, broken, last], start_in=LEAD).timestamp()
        self.station.start()

        self.assertTrue(self.station.wait_for_open(first, start - time.time() + 10), "the first medium never opened")
        self.assertTrue(self.station.wait_for_log(REASON + broken + "：", 30), "the broken medium's reason is missing")
        self.assertTrue(self.station.wait_for_open(last, 15), "the item after the broken one never played")
        self.assertTrue(wait_until(lambda: not self.station.has_open(last), 10), "the last medium never ended")
        log = self.station.log()
        self.assertEqual(log.count(REASON), 1, "only the broken medium has a reason")
        self.assertEqual(log.count("mpv 错误："), 1, "the player's own error about it, once")
        self.assertTrue(self.station.alive())

    def test_a_video_without_a_gpu_adds_no_player_line(self):
        video = make_video(self.station.path("clip.mp4"), "red", 4)
        start = self.station.add_task("早间视频", [video], start_in=LEAD).timestamp()
        self.station.start()

        self.assertTrue(self.station.wait_for_open(video, start - time.time() + 10), "the video never opened")
        self.assertTrue(wait_until(lambda: not self.station.has_open(video), 20), "the video never ended")
        self.assertNotIn("mpv ", self.station.log(), "a video that plays adds no line of the player's")
        self.assertTrue(self.station.alive())


if __name__ == "__main__":
    unittest.main()

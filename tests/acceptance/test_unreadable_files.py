"""Station files that cannot be read: named in the log, left byte for byte."""

import os
import random
import unittest

from station import StationTestCase, write_station_file


class UnreadableFilesTest(StationTestCase):

    def test_garbled_files_are_named_in_the_log_and_left_as_they_are(self):
        # 256 KB of random bytes where the no-play dates should be, a task list
        # whose sections have a gap and one name cut inside a character (a
        # rewrite to close the gap would lose it), and a log that is no text.
        dates = random.Random(11).randbytes(256 * 1024)
        with open(self.station.path("【DATE】.ini"), "wb") as f:
            f.write(dates)
        write_station_file(self.station.home, "【SONG】.ini",
                           "[FileInfo1]\nName=早操\nTime=07:00:00\nDuration=07:10:00\nType=50\nDevice=每天\n"
                           "Recurrence=顺序\nRemind=开\nIndex=1\n[FileInfo3]\nName=午间\n")
        with open(self.station.path("【SONG】.ini"), "ab") as f:
            f.write("Time=12:00:00\r\nRemark=新闻".encode("gb18030")[:-1] + b"\r\n")
        with open(self.station.path("【SONG】.ini"), "rb") as f:
            song = f.read()
        old_log = random.Random(13).randbytes(4096)
        with open(self.station.path("【PLAYLOG】.txt"), "wb") as f:
            f.write(old_log)
        # What a write cut short by a crash leaves beside its file.
        leftover = self.station.path("【DATE】.ini.tollanix-Ab3dE9")
        with open(leftover, "wb") as f:
            f.write(b"[Holiday]\r\n")

        self.station.start()

        self.assertTrue(self.station.wait_for_log(self.station.path("【DATE】.ini"), 30))
        self.assertTrue(self.station.wait_for_log(self.station.path("【SONG】.ini"), 10))
        self.assertTrue(self.station.alive())
        with open(self.station.path("【DATE】.ini"), "rb") as f:
            self.assertEqual(f.read(), dates)
        with open(self.station.path("【SONG】.ini"), "rb") as f:
            self.assertEqual(f.read(), song)
        kept = [n for n in os.listdir(self.station.home) if n.startswith("【PLAYLOG】-无法读取-")]
        self.assertEqual(len(kept), 1, os.listdir(self.station.home))
        self.assertIn(kept[0], self.station.log())
        with open(self.station.path(kept[0]), "rb") as f:
            self.assertEqual(f.read(), old_log)
        self.assertFalse(os.path.exists(leftover))


if __name__ == "__main__":
    unittest.main()

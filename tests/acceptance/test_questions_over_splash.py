"""Questions of the load open in the clear: the always-on-top splash steps aside."""

import datetime
import os
import subprocess
import unittest

from station import StationTestCase, wait_until, write_station_file

SPLASH = "提示信息"


class QuestionsOverSplashTest(StationTestCase):
    window_manager = True  # stacking and focus as on the operator's desktop

    def answer_no_and_see_the_splash_back(self, title):
        """Waits for the question, checks the splash is off screen while it is
        open, answers No with the keyboard and sees the splash come back."""
        boxes = wait_until(lambda: self.display.viewable_windows_named(title), 30)
        self.assertTrue(boxes, f"no question {title!r}")
        self.assertEqual(self.display.viewable_windows_named(SPLASH), [], "the splash covers the question")
        subprocess.run(["xdotool", "windowactivate", "--sync", boxes[0], "key", "Escape"],
                       env=self.display.env(), check=True, timeout=10)
        self.assertTrue(wait_until(lambda: not self.display.viewable_windows_named(title), 10))
        self.assertTrue(wait_until(lambda: self.display.viewable_windows_named(SPLASH), 3),
                        "the splash did not come back while the load went on")
        self.assertTrue(self.station.alive())

    def test_autostart_migration_question(self):
        autostart = os.path.join(self.station.config, "autostart")
        os.makedirs(autostart)
        with open(os.path.join(autostart, "MySoftware.desktop"), "w") as f:
            f.write("[Desktop Entry]\nType=Application\nName=MySoftware\nExec=/old/app\n")
        self.station.start()
        self.answer_no_and_see_the_splash_back("自动启动路径提示")

    def test_shutdown_question_of_a_no_play_date(self):
        today = datetime.date.today().isoformat()
        write_station_file(self.station.home, "【DATE】.ini",
                           f"[Holiday]\nDate0={today}\n[The number of Date]\nquantity=1\n")
        self.station.control["复选控制"] = {"noPlayCloseComputer": 1}
        self.station.start()
        self.answer_no_and_see_the_splash_back("关机提示")


if __name__ == "__main__":
    unittest.main()

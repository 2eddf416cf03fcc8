"""A task's list as the station reads it at the task's second: a huge one, and a task list cut short or
without its Index keys."""

import datetime
import time
import unittest

from station import (PRODUCT, SANITIZED, FileReplacements, StationTestCase, make_tone, read_station_file, wait_until,
                     write_station_file)

ENTRIES = 600_000
# Held by its list, the task started 9 to 10 s after its second and the console answered as late; these
# limits catch that with room for a loaded machine (the sanitizer build reads the list about three times slower).
START_LIMIT = 6.0 if SANITIZED else 3.0
ANSWER_LIMIT = 6.0


def sleep_until(when):
    time.sleep(max(0.0, (when - datetime.datetime.now()).total_seconds()))


class HugeTaskListTest(StationTestCase):

    def test_a_task_of_600000_entries_is_not_held_by_its_list_nor_is_the_console(self):
        st = self.station
        tones = [make_tone(st.path(f"曲{k}.wav"), seconds=20) for k in range(3)]
        start = st.add_task("长列表", [], start_in=25, length=120)
        # Missing entries first and between, three that exist: at 3, in the middle and last.
        places = {3: tones[0], ENTRIES // 2: tones[1], ENTRIES - 1: tones[2]}
        entries = [places.get(n, st.path(f"无此目录/缺{n}.mp3")) for n in range(ENTRIES)]
        st.start()
        # The list is written after the start, as the editor would: the station reads it at the task's second.
        write_station_file(st.home, "长列表.ini",
                           f"[多媒体文件数量]\n数量={ENTRIES}\n图片总数量=0\n[歌曲]\n"
                           + "".join(f"歌曲名称{n}={e}\n" for n, e in enumerate(entries)))
        self.assertTrue(wait_until(lambda: st.windows_named(PRODUCT, only_visible=False), 20))
        self.assertGreater((start - datetime.datetime.now()).total_seconds(), 1, "the list took too long to write")

        sleep_until(start)
        second_start = st.launch()
        self.addCleanup(lambda: (second_start.kill(), second_start.wait()))
        opened = wait_until(lambda: st.has_open(tones[0]) and time.time(), 15, step=0.02)
        self.assertTrue(opened, "the first existing entry was never opened")
        delay = opened - start.timestamp()
        print(f"\n600000 entries: the first existing one opened {delay:.2f} s after the task's second")
        self.assertLess(delay, START_LIMIT)
        console = wait_until(lambda: st.windows_named(PRODUCT), 10, step=0.05)
        answered = time.time() - start.timestamp()
        print(f"the console answered a second start {answered:.2f} s after the task's second")
        self.assertTrue(console, "the console never answered the second start")
        self.assertLess(answered, ANSWER_LIMIT)

        # The missing entries before the first existing one are reported before the start, those after
        # it once they are checked: the first ones line by line, all of them counted; the log is not flooded.
        self.assertTrue(st.wait_for_log(f"共有 {ENTRIES - 6} 项路径错误", 60))
        log = st.log()
        self.assertLess(log.index(entries[2]), log.index("定时任务开始：长列表"))
        self.assertLess(log.index("定时任务开始：长列表"), log.index(entries[4]))
        self.assertLess(log.count("定时任务的音乐路径错误"), 100)
        self.assertTrue(st.alive())


class TruncatedTaskListTest(StationTestCase):

    def test_a_task_list_cut_in_mid_line_is_logged_and_gets_no_empty_keys(self):
        st = self.station
        write_station_file(st.home, "【SONG】.ini",
                           "[FileInfo1]\nName=早操\nTime=07:00:00\nDuration=07:10:00\nType=50\nDevice=每天\n"
                           "Recurrence=顺序\nRemind=开\nIndex=1\n[FileInfo2]\nName=午间\nTime=12:00:00\n")
        with open(st.path("【SONG】.ini"), "ab") as f:
            f.write(b"Durat")
        st.start()

        self.assertTrue(st.wait_for_log("[FileInfo2]", 30), "the short section was not logged")
        self.assertIn("没有读全", st.log())
        wait_until(lambda: "Index" in read_station_file(st.path("【SONG】.ini"))[0].get("FileInfo2", {}), 10)
        sections, raw = read_station_file(st.path("【SONG】.ini"))
        self.assertEqual(sections["FileInfo2"], {"Name": "午间", "Time": "12:00:00", "Index": "2"})
        for key in ("Type", "Device", "Recurrence", "Remind"):
            self.assertNotIn(f"\r\n{key}=\r\n".encode(), raw)
        self.assertTrue(st.alive())


class TaskListWithoutIndexTest(StationTestCase):

    window_manager = True  # the console is brought up as on the operator's desktop

    def test_5000_tasks_without_index_start_and_the_list_is_mended_in_one_write(self):
        st = self.station
        count = 5000
        sections = [f"[FileInfo{n}]\nName=任务{n}\nTime={n // 3600 % 24:02d}:{n // 60 % 60:02d}:{n % 60:02d}\n"
                    f"Duration=23:59:00\nType=50\nDevice=每天\nRecurrence=顺序\nRemind=关\n" for n in range(1, count + 1)]
        write_station_file(st.home, "【SONG】.ini", "".join(sections))
        replacements = FileReplacements(st.home, "【SONG】.ini")
        self.addCleanup(replacements.close)
        began = time.monotonic()
        st.start()
        self.show_console()  # a second start is answered once the start-up, the task list's load included, is done
        print(f"\n{count} tasks without Index: the console answered {time.monotonic() - began:.1f} s after the start")

        self.assertEqual(replacements.count(), 1, "the task list was not written exactly once")
        # Each Index after the section's last key, nothing else changed; GB18030 with CR LF.
        expected = "".join(f"{s}Index={n}\n" for n, s in enumerate(sections, 1))
        self.assertEqual(read_station_file(st.path("【SONG】.ini"))[1],
                         expected.replace("\n", "\r\n").encode("gb18030"))
        self.assertTrue(st.alive())


if __name__ == "__main__":
    unittest.main()

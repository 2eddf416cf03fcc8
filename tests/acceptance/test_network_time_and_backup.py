"""Network time through a recording clock setter, and a backup restored into a fresh station."""

import datetime
import os
import re
import socket
import stat
import subprocess
import threading
import time
import unittest

from station import (BACKUP_BUTTON, BACKUP_FILES, OPTION_TAB, RESTORE_BUTTON, RESTORE_FILES, Station,
                     StationTestCase, wait_until, write_station_file)

NET_TIME_BOX = (369, 164)  # inside the console, from its top-left corner


class DaytimeServer:
    """A daytime server on 127.0.0.1 that answers with its clock ahead by a given time (two hours unless told)."""

    def __init__(self, ahead=datetime.timedelta(hours=2)):
        self.ahead = ahead
        self.sock = socket.socket()
        self.sock.bind(("127.0.0.1", 0))
        self.sock.listen()
        self.port = self.sock.getsockname()[1]
        self.sent = []
        threading.Thread(target=self._serve, daemon=True).start()

    def _serve(self):
        while True:
            try:
                peer, _ = self.sock.accept()
            except OSError:
                return
            when = datetime.datetime.now(datetime.timezone.utc).replace(microsecond=0) + self.ahead
            self.sent.append(when)
            # Split in two packets, as a slow line may deliver it.
            reply = f"\n61393 {when:%y-%m-%d %H:%M:%S} 00 0 0 812.3 UTC(NIST) * \n".encode()
            peer.sendall(reply[:15])
            time.sleep(0.05)
            peer.sendall(reply[15:])
            peer.close()

    def close(self):
        self.sock.close()


def closed_port():
    probe = socket.socket()
    probe.bind(("127.0.0.1", 0))
    port = probe.getsockname()[1]
    probe.close()
    return port


class NetworkTimeAndBackupTest(StationTestCase):
    display_size = (1366, 768)
    window_manager = True

    def setUp(self):
        super().setUp()
        self.station.control["播放窗口尺寸"] = {"PlayLeft": 1250, "PlayTop": 650, "PlayWidth": 100, "PlayHeight": 80}

    def open_options(self, station):
        """The console, brought up by a second start, on its option tab; gives its id."""
        console = self.show_console(as_id=True, station=station)
        self.click(console, OPTION_TAB, pause=1)
        return console

    def test_a_daytime_server_sets_the_clock_through_the_recording_program(self):
        server = DaytimeServer()
        self.addCleanup(server.close)
        recorder = self.station.path("record-clock")
        with open(recorder, "w") as f:
            f.write("#!/usr/bin/env python3\nimport sys\n"
                    "open(sys.argv[0] + '.calls', 'a').write(' '.join(sys.argv[1:]) + '\\n')\n")
        os.chmod(recorder, os.stat(recorder).st_mode | stat.S_IEXEC)
        self.station.control["netTime"] = {"netTimeOnOff": 1}
        self.station.control["时间服务器"] = {"Server1": f"127.0.0.1:{closed_port()}",
                                         "Server2": f"127.0.0.1:{server.port}"}
        self.station.control["校时命令"] = {"Program": recorder}
        self.station.start()

        calls = recorder + ".calls"
        def read_calls():
            if not os.path.exists(calls):
                return []
            with open(calls) as f:
                return f.read().split()
        self.assertTrue(wait_until(read_calls, 30), "the clock setter was never called")
        self.assertEqual(read_calls(), [f"{server.sent[0]:%Y-%m-%dT%H:%M:%SZ}"])
        local = server.sent[0].astimezone()
        self.assertTrue(self.station.wait_for_log(f"网络时间：{local:%H:%M}与系统时间:", 10), "no time line")
        line = re.search(r"网络时间：(\d\d:\d\d)与系统时间:(\d\d:\d\d),请检查电脑主板与电池是否正常\r?$",
                         self.station.log(), re.M)
        self.assertTrue(line, "the time line is not the station's text")
        if local.date() != datetime.date.today():
            self.assertIn(f"网络日期：{local:%Y-%m-%d}与系统日期:", self.station.log())

        # Ticking the box again shows the window with its result, without a second synchronisation.
        console = self.open_options(self.station)
        self.click(console, NET_TIME_BOX, pause=1)  # unticks
        self.click(console, NET_TIME_BOX, pause=1)  # ticks: shows the window
        self.assertTrue(wait_until(lambda: self.station.windows_named("网络校时"), 10), "the window did not show")
        self.assertFalse(wait_until(lambda: len(read_calls()) > 1, 1), "showing the window synchronised again")
        # Closed, it unloads; ticking again synchronises anew.
        window = self.station.windows_named("网络校时")[0]
        self.xdo("windowactivate", "--sync", window)
        self.xdo("key", "alt+F4")
        self.assertTrue(wait_until(lambda: not self.station.windows_named("网络校时"), 10), "the window stayed")
        self.click(console, NET_TIME_BOX, pause=1)
        self.click(console, NET_TIME_BOX, pause=1)
        self.assertTrue(wait_until(lambda: len(read_calls()) == 2, 15), "no new synchronisation")
        self.assertTrue(self.station.alive())

    def test_a_single_server_years_ahead_does_not_set_the_clock(self):
        server = DaytimeServer(ahead=datetime.timedelta(days=5 * 365))
        self.addCleanup(server.close)
        recorder = self.station.path("record-clock")
        with open(recorder, "w") as f:
            f.write("#!/bin/sh\necho \"$@\" >> \"$0.calls\"\n")
        os.chmod(recorder, os.stat(recorder).st_mode | stat.S_IEXEC)
        self.station.control["netTime"] = {"netTimeOnOff": 1}
        self.station.control["时间服务器"] = {"Server1": f"127.0.0.1:{server.port}"}
        self.station.control["校时命令"] = {"Program": recorder}
        self.station.start()

        self.assertTrue(self.station.wait_for_log("网络校时被拒绝：", 30), "the refusal was not logged")
        sent = server.sent[0].astimezone()
        line = re.search(r"网络校时被拒绝：网络时间(.{19})与本机时间.{19}相差超过一天，只配置了一个时间服务器.*Server2.*本机时间未改动",
                         self.station.log())
        self.assertTrue(line, "the log does not say why the step was refused")
        self.assertEqual(line.group(1), f"{sent:%Y-%m-%d %H:%M:%S}")
        self.assertNotIn("网络校时已成功", self.station.log())
        self.assertNotIn("请检查电脑主板与电池是否正常", self.station.log())
        self.assertFalse(wait_until(lambda: os.path.exists(recorder + ".calls"), 1), "the clock was set")

        # The window, shown by ticking the box, keeps the refusal as its result.
        console = self.open_options(self.station)
        self.click(console, NET_TIME_BOX, pause=1)  # unticks
        self.click(console, NET_TIME_BOX, pause=1)  # ticks: shows the window
        window = wait_until(lambda: self.station.windows_named("网络校时"), 10)
        self.assertTrue(window, "the window did not show")
        self.display.screenshot(self.station.path("refused-window.png"))
        self.assertFalse(os.path.exists(recorder + ".calls"), "the clock was set")
        self.assertTrue(self.station.alive())

    def test_a_backup_restored_into_a_fresh_station_gives_back_every_file(self):
        files = {"【SONG】.ini": "[FileInfo1]\r\nName=早操\r\n", "早操.ini": "[多媒体文件数量]\r\n数量=0\r\n",
                 "Notes.TXT": "说明\r\n", "sub/deep/晚间.ini": "[歌曲]\r\n"}
        for name, text in files.items():
            os.makedirs(os.path.dirname(self.station.path(name)), exist_ok=True)
            write_station_file(self.station.home, name, text)
        with open(self.station.path("LOGO.bmp"), "wb") as f:
            f.write(b"BM not a list")
        backup = self.station.path("../" + os.path.basename(self.station.home) + "-backup")
        backup = os.path.realpath(backup)
        os.makedirs(backup)
        self.addCleanup(lambda: subprocess.run(["rm", "-rf", backup]))
        self.station.start()

        console = self.open_options(self.station)
        known = self.unnamed_dialogs(self.station)
        self.click(console, BACKUP_BUTTON, pause=1)
        window = wait_until(lambda: self.station.windows_named("任务备份与还原"), 10)
        self.assertTrue(window, "the backup window did not open")
        known = self.unnamed_dialogs(self.station)
        self.choose_folder(self.station, window[0], known, backup, advice=True)
        self.click_for_box(window[0], BACKUP_FILES, self.station, known)
        self.answer_box(self.station, known)  # 已完成操作！
        for name in files:
            with open(os.path.join(backup, name), "rb") as a, open(self.station.path(name), "rb") as b:
                self.assertEqual(a.read(), b.read(), name)
        self.assertFalse(os.path.exists(os.path.join(backup, "LOGO.bmp")))
        self.assertTrue(self.station.alive())
        self.station.terminate()

        fresh = Station(self.display, play_window=(1250, 650, 100, 80))
        self.addCleanup(fresh.close)
        fresh.start()
        console = self.open_options(fresh)
        known = self.unnamed_dialogs(fresh)
        self.click(console, RESTORE_BUTTON, pause=1)
        window = wait_until(lambda: fresh.windows_named("任务备份与还原"), 10)
        self.assertTrue(window, "the restore window did not open")
        known = self.unnamed_dialogs(fresh)
        self.choose_folder(fresh, window[0], known, backup, advice=False)
        self.click_for_box(window[0], RESTORE_FILES, fresh, known)
        warning = self.answer_box(fresh, known)  # the warning, answered Yes
        self.assertTrue(wait_until(lambda: warning not in self.new_boxes(fresh, known), 10), "the warning stayed")
        self.answer_box(fresh, known)  # 已完成操作，退出软件！
        self.assertEqual(fresh.proc.wait(15), 0)

        for root, _, names in os.walk(backup):
            for name in names:
                relative = os.path.relpath(os.path.join(root, name), backup)
                with open(os.path.join(root, name), "rb") as a, open(fresh.path(relative), "rb") as b:
                    self.assertEqual(a.read(), b.read(), relative)


if __name__ == "__main__":
    unittest.main()

// Linked into every test program (see tollanix_add_test): sets, before
// main() and its QApplication, what the test needs of its environment, so
// it runs the same by hand as under CTest.
//   TOLLANIX_TEST_X11: the test starts an X server of its own (XvfbDisplay);
//                      the others draw on Qt's offscreen platform.
//   TOLLANIX_TEST_TZ:  the time zone the test's dates are in.
//   TOLLANIX_TEST_NULL_MEDIA_OUTPUT: the station's players play on mpv's
//                      null outputs, with no sound device or video window.
#include <QByteArray>
#include <QtGlobal>

#include <ctime>

namespace {
void setTestEnvironment()
{
#ifndef TOLLANIX_TEST_X11
    qputenv("QT_QPA_PLATFORM", "offscreen");
#endif
#ifdef TOLLANIX_TEST_TZ
    qputenv("TZ", TOLLANIX_TEST_TZ);
    tzset();
#endif
#ifdef TOLLANIX_TEST_NULL_MEDIA_OUTPUT
    qputenv("TOLLANIX_MPV_AO", "null");
    qputenv("TOLLANIX_MPV_VO", "null");
#endif
}
} // namespace

Q_CONSTRUCTOR_FUNCTION(setTestEnvironment)

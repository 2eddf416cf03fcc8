/*
 * Drives a frmTimeShow window with a scripted font dialog inside a temporary program folder. A
 * chosen font has to reach the overlay clock through the ClockFontTarget interface and be written
 * to the INI file; the preview label takes its font from that file when the window is shown. The
 * steps build on each other: the last one needs the bold setting left by the second.
 */
#include "captions/clockfonttarget.h"
#include "captions/frmtimeshow.h"
#include "common/labelfont.h"
#include "fakes/scripteddialogs.h"
#include "fakes/tempprogramfolder.h"
#include "fakes/widgetlookup.h"
#include "platform/textcodec.h"

#include <QLabel>
#include <QTest>

namespace {
// The overlay clock as a plain label.
struct LabelClock final : ClockFontTarget {
    void setClockFont(const FontChoice &font) override { applyLabelFont(&label, font); }

    QLabel label{QStringLiteral("00:00:00")};
};
} // namespace

class FrmTimeShowTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void chosenFontGoesToTheClockAndIsReadAtTheNextShowing()
    {
        TempProgramFolder folder;
        ScriptedDialogs boxes;
        LabelClock overlayClock;
        const QLabel &clock = overlayClock.label;
        frmTimeShow window(overlayClock);
        window.show();
        const QLabel *demo = widgetNamed<QLabel>(window, "lblTimeDemo");
        const QFont design = demo->font();

        // Cancelled: nothing changes, nothing is written.
        window.cmdTimeFontSet_Click();
        // No font answer has been scripted yet, so the first click counts as a cancelled dialog.
        QVERIFY(!folder.exists(QStringLiteral("【CONTROL】.ini")));
        QCOMPARE(demo->font().family(), design.family());

        const FontChoice chosen{QStringLiteral("黑体"), 10.5, true, false, false, true, 0x0000FF};
        boxes.answerFont(chosen);
        window.cmdTimeFontSet_Click();
        QCOMPARE(clock.font().pointSizeF(), 10.5);
        QVERIFY(clock.font().bold() && clock.font().strikeOut());
        // The colour 0x0000FF is red-green-blue here, so the label turns blue. The file stores the
        // same blue with the red and blue bytes swapped: 255 * 65536 = 16711680.
        QCOMPARE(clock.palette().color(QPalette::WindowText), QColor(0, 0, 255));
        QVERIFY(TextCodec::decode(folder.readBytes(QStringLiteral("【CONTROL】.ini")))
                    .contains(QStringLiteral("Size=10.5\r\nBold=True\r\nItalic=False\r\nUnderline=False\r\n"
                                             "FontStrikethru=True\r\nForeColor=16711680\r\n")));

        // Closed, the file changed by hand, shown again: the preview reads it.
        window.close();
        // This replaces the whole file, so the entries checked above are gone before the next
        // showing.
        folder.writeBytes(QStringLiteral("【CONTROL】.ini"),
                          "[\xca\xb1\xbc\xe4\xd7\xd6\xcc\xe5]\r\nName=Serif\r\nSize=20\r\n");
        window.show();
        QCOMPARE(demo->font().family(), QStringLiteral("Serif"));
        QCOMPARE(demo->font().pointSizeF(), 20.0);
        QCOMPARE(demo->font().bold(), true); // Bold missing: kept from before
    }
};

QTEST_MAIN(FrmTimeShowTest)
#include "frmtimeshow_test.moc"

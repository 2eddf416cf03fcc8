// The console as the station builds it, on the offscreen platform: every
// page fits the fixed 1024 x 667 window, and the message panel shows at its
// place with its buttons usable.
#include "fakes/fakeclock.h"
#include "fakes/scripteddialogs.h"
#include "fakes/tempprogramfolder.h"
#include "fakes/widgetlookup.h"
#include "frame/frame11.h"
#include "frame/mainform1.h"
#include "platform/singleinstance.h"
#include "station/station.h"

#include <QAbstractSpinBox>
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollArea>
#include <QStyle>
#include <QTabBar>
#include <QTabWidget>
#include <QTest>

#include <memory>

namespace {

// The station loaded on a fresh folder, its console shown.
struct LoadedStation {
    LoadedStation()
        : clock(QDateTime(QDate(2026, 5, 4), QTime(8, 0, 0))),
          instance(folder.path())
    {
        // If the folder can't be claimed, no station is made and form stays null; the tests check
        // form before they use it.
        if (!instance.claim())
            return;
        station = std::make_unique<Station>(instance);
        form = &station->mainForm();
        // The window must be shown, because isVisible() is false for the children of a hidden one
        // and the layout checks would then find no controls.
        form->mnuPopShow_Click();
    }

    // Looks the panel up by object name and gives null if there is none. It goes through form, so
    // it may be called only after form was checked.
    Frame11 *messagePanel() const { return form->findChild<Frame11 *>(QStringLiteral("Frame11")); }

    // The order of the members counts: instance is built from the folder's path, and the station,
    // declared later, is destroyed while folder, clock, boxes and instance still exist.
    TempProgramFolder folder;
    FakeClock clock;
    ScriptedDialogs boxes;
    SingleInstance instance;
    std::unique_ptr<Station> station;
    // Owned by the station and valid only as long as it lives.
    MainForm1 *form = nullptr;
};

// The inner parts of Qt's compound controls (a spin box's editor, a list's
// scroll bars, a tab bar's arrows) are the compound control's business.
bool innerPart(const QWidget *widget, const QWidget *console)
{
    if (widget->objectName().startsWith(QLatin1String("qt_")))
        return true;
    // Starts at the parent, so a combo box itself is still a control and only what lies inside it
    // is skipped. QAbstractScrollArea takes in QScrollArea and text edits as well, so their
    // viewports and contents count as inner parts.
    for (const QWidget *up = widget->parentWidget(); up && up != console; up = up->parentWidget())
        if (qobject_cast<const QAbstractSpinBox *>(up) || qobject_cast<const QComboBox *>(up) ||
            qobject_cast<const QTabBar *>(up) || qobject_cast<const QAbstractScrollArea *>(up))
            return true;
    return false;
}

// Pages behind the current tab are not visible, so the result holds only for the tabs selected at
// the time of the call. Child widgets that are windows of their own are left out, as they need not
// fit into the console.
QList<QWidget *> visibleControls(QWidget *console)
{
    QList<QWidget *> controls;
    for (QWidget *widget : console->findChildren<QWidget *>())
        if (widget->isVisible() && !widget->isWindow() && !innerPart(widget, console))
            controls.append(widget);
    return controls;
}

// A control that is no mere holder of others.
bool holdsNoControl(const QWidget *widget, const QWidget *console)
{
    for (const QWidget *child : widget->findChildren<QWidget *>(Qt::FindDirectChildrenOnly))
        if (child->isVisible() && !innerPart(child, console))
            return false;
    return true;
}

QString describe(const QWidget *widget, const QWidget *console)
{
    // The position is given relative to the widget passed as console, which must be an ancestor
    // for mapTo() to work.
    const QRect r(widget->mapTo(console, QPoint(0, 0)), widget->size());
    return QStringLiteral("%1 %2 at %3,%4 %5x%6")
        .arg(QString::fromLatin1(widget->metaObject()->className()), widget->objectName())
        .arg(r.x())
        .arg(r.y())
        .arg(r.width())
        .arg(r.height());
}

// A control lies wholly inside the console and inside each widget around it,
// or part of it is cut off.
bool wholeInside(const QWidget *widget, const QWidget *console)
{
    // Fitting into the parent alone is not enough: a control 100 wide fills a frame 100 wide, but
    // with that frame at x 950 it ends at 1050, past the console's 1024. The console's own
    // rectangle is tested before the loop stops.
    for (const QWidget *up = widget->parentWidget(); up; up = up->parentWidget()) {
        if (!up->rect().contains(QRect(widget->mapTo(up, QPoint(0, 0)), widget->size())))
            return false;
        if (up == console)
            break;
    }
    return true;
}

// A control squeezed by its layout shows part of its caption or value.
bool captionShowsWhole(const QWidget *widget)
{
    const QStyle *style = widget->style();
    // Stays 0 for widgets without a caption and for labels that wrap their words, so these pass
    // the width tests below. The ampersand marks a shortcut key and is not drawn, so it must not
    // add to the width.
    const int textWidth = [widget] {
        QString text;
        if (const auto *button = qobject_cast<const QAbstractButton *>(widget))
            text = button->text();
        else if (const auto *label = qobject_cast<const QLabel *>(widget); label && !label->wordWrap())
            text = label->text();
        else if (const auto *group = qobject_cast<const QGroupBox *>(widget))
            text = group->title();
        return widget->fontMetrics().horizontalAdvance(text.remove(QLatin1Char('&')));
    }();
    // Check boxes and radio buttons are abstract buttons too, so they have to come before the
    // general button test, which leaves out the indicator and its spacing.
    if (qobject_cast<const QCheckBox *>(widget))
        return style->pixelMetric(QStyle::PM_IndicatorWidth) + style->pixelMetric(QStyle::PM_CheckBoxLabelSpacing) +
                   textWidth <=
               widget->width();
    if (qobject_cast<const QRadioButton *>(widget))
        return style->pixelMetric(QStyle::PM_ExclusiveIndicatorWidth) +
                   style->pixelMetric(QStyle::PM_RadioButtonLabelSpacing) + textWidth <=
               widget->width();
    // Four pixels are kept for the edges: a caption 40 wide needs a button of at least 44.
    if (qobject_cast<const QAbstractButton *>(widget) || qobject_cast<const QGroupBox *>(widget))
        return textWidth + 4 <= widget->width();
    if (qobject_cast<const QLabel *>(widget))
        return textWidth <= widget->contentsRect().width();
    // These have no fixed caption, so their own minimum size hint decides.
    if (qobject_cast<const QAbstractSpinBox *>(widget) || qobject_cast<const QComboBox *>(widget))
        return widget->width() >= widget->minimumSizeHint().width();
    return true;
}

QStringList layoutFaults(QWidget *console)
{
    QStringList faults;
    // Each control is reported once at most; one that is cut off is not measured for its caption
    // as well.
    for (const QWidget *control : visibleControls(console)) {
        if (!wholeInside(control, console))
            faults.append(QStringLiteral("cut off: ") + describe(control, console));
        else if (!captionShowsWhole(control))
            faults.append(QStringLiteral("squeezed: ") + describe(control, console));
    }
    return faults;
}

} // namespace

class ConsoleLayoutTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // Qt Test runs this slot once before the others, so both variables are set before any station
    // is built.
    void initTestCase()
    {
        qputenv("TOLLANIX_MPV_AO", "null");
        qputenv("TOLLANIX_MPV_VO", "null");
    }

    void everyPageFitsTheConsoleWithNothingCutOff()
    {
        LoadedStation loaded;
        QVERIFY(loaded.form);
        MainForm1 &form = *loaded.form;
        QCOMPARE(form.size(), QSize(1024, 667));
        // Equal minimum and maximum sizes are what keep the window from being resized.
        QCOMPARE(form.minimumSize(), form.maximumSize());

        // Switching a tab only queues the new layout, so the events are processed before anything
        // is measured. A failing QVERIFY2 leaves just this lambda; the failure is recorded and the
        // loop goes on to the remaining pages. The size is compared again because a page that
        // needs more room could push the window larger.
        const auto check = [&form](const QString &page) {
            QCoreApplication::processEvents();
            const QStringList faults = layoutFaults(&form);
            QVERIFY2(faults.isEmpty(), qPrintable(page + QLatin1Char('\n') + faults.join(QLatin1Char('\n'))));
            QCOMPARE(form.size(), QSize(1024, 667));
        };
        auto *SSTab1 = widgetNamed<QTabWidget>(form, "SSTab1");
        auto *SSTab2 = widgetNamed<QTabWidget>(form, "SSTab2");
        // Goes through every pairing of left and right tab, since both sides are on the screen
        // together.
        for (int left = 0; left < SSTab1->count(); ++left) {
            SSTab1->setCurrentIndex(left);
            for (int right = 0; right < SSTab2->count(); ++right) {
                SSTab2->setCurrentIndex(right);
                check(SSTab1->tabText(left).trimmed() + QLatin1Char('/') + SSTab2->tabText(right));
            }
        }
        loaded.messagePanel()->show();
        check(QStringLiteral("message panel"));
    }

    void messagePanelShowsAtItsPlaceWithItsThreeButtons()
    {
        LoadedStation loaded;
        QVERIFY(loaded.form);
        MainForm1 &form = *loaded.form;
        // The panel's page has to be the current one, or isVisible() would stay false even after
        // the panel is shown.
        widgetNamed<QTabWidget>(form, "SSTab2")->setCurrentIndex(2);
        QWidget *messagePanelPlace = widgetNamed<QWidget>(form, "messagePanelPlace");
        Frame11 *panel = loaded.messagePanel();
        QVERIFY(panel);
        QVERIFY(!panel->isVisible());

        // The operator moves the mouse over 消息提醒.
        panel->chkLogTips_MouseMove();
        QCoreApplication::processEvents();
        QVERIFY(panel->isVisible());
        QCOMPARE(form.size(), QSize(1024, 667));
        // 4935 x 1455 twips at 120, 5040 on the option page.
        QCOMPARE(panel->parentWidget(), messagePanelPlace);
        // At 15 twips to the pixel: 120 gives 8, 5040 gives 336, 4935 gives 329 and 1455 gives 97.
        QCOMPARE(panel->geometry(), QRect(8, 336, 329, 97));

        const QList<QWidget *> parts{
            widgetNamed<QWidget>(*panel, "txtInformation"), widgetNamed<QWidget>(*panel, "cmdOpenTXT"),
            widgetNamed<QWidget>(*panel, "cmdTipsClear"), widgetNamed<QWidget>(*panel, "cmdTipsHide")};
        for (QWidget *part : parts) {
            QVERIFY2(part->isVisible() && part->width() > 0 && part->height() > 0, qPrintable(describe(part, panel)));
            QVERIFY2(panel->rect().contains(part->geometry()), qPrintable(describe(part, panel)));
            // Nothing lies over it: a click at its centre reaches it.
            const QWidget *hit = form.childAt(part->mapTo(&form, part->rect().center()));
            // childAt() gives the innermost widget at the point, which for a text box is its
            // viewport, so a descendant of the part counts as a hit too.
            QVERIFY2(hit == part || part->isAncestorOf(hit), qPrintable(describe(part, panel)));
        }
        // The panel covers no other control of the page, its option box included.
        for (const QWidget *control : visibleControls(messagePanelPlace))
            if (!panel->isAncestorOf(control) && holdsNoControl(control, &form)) {
                // Both rectangles must be in the coordinates of messagePanelPlace; geometry() is
                // relative to the parent, which was compared with that widget above. Containers
                // were skipped, since one that surrounds the panel would overlap it by nature.
                const QRect r(control->mapTo(messagePanelPlace, QPoint(0, 0)), control->size());
                QVERIFY2(!r.intersects(panel->geometry()), qPrintable(describe(control, &form)));
            }

        // The hide button has to close the panel without the window changing its size.
        QTest::mouseClick(widgetNamed<QPushButton>(*panel, "cmdTipsHide"), Qt::LeftButton);
        QVERIFY(!panel->isVisible());
        QCOMPARE(form.size(), QSize(1024, 667));
    }
};

// Real widgets need a QApplication, which QTEST_MAIN creates when widgets are in use.
QTEST_MAIN(ConsoleLayoutTest)
#include "console_layout_test.moc"

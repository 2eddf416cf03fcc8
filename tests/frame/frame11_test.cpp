#include "frame/frame11.h"

#include "fakes/tempprogramfolder.h"
#include "fakes/widgetlookup.h"
#include "platform/programfolder.h"
#include "platform/textcodec.h"
#include "store/class1.h"
#include "store/messagelog.h"

#include <QCheckBox>
#include <QDesktopServices>
#include <QEnterEvent>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>
#include <QTextBlock>
#include <QUrl>

#include <memory>

namespace {

const QStringList threeLines = {
    QStringLiteral("[2026-05-01 07:59:00]自动启动路径已更新"),
    QStringLiteral("[2026-05-01 08:00:00]播放开始"),
    QStringLiteral("[2026-05-01 08:30:00]文件错误:/媒体/铃声.mp3"),
};

// A console option page with its message panel over a loaded log.
struct Console {
    explicit Console(const TempProgramFolder &folder, const QStringList &stored = threeLines)
    {
        QByteArray bytes;
        for (const QString &line : stored)
            bytes += TextCodec::encode(line) + "\r\n";
        folder.writeBytes(MessageLog::fileName(), bytes);
        log.load();
        panel = new Frame11(log, &page);
        widgetNamed<QCheckBox>(page, "chkLogTips")->move(8, 440);
        page.resize(400, 500);
        page.show();
    }

    QString boxText() const { return part<QPlainTextEdit>("txtInformation")->toPlainText(); }
    template<typename T>
    T *part(const char *name) const
    {
        return widgetNamed<T>(*panel, name);
    }

    // Declared before the page and thus destroyed after it, so the log outlives the panel that
    // refers to it.
    MessageLog log;
    QWidget page;
    Frame11 *panel = nullptr;
};

// Opens the ini anew for each call, so a test sees what was stored and not what a widget holds.
// Call it while the temporary folder is alive, because the path comes from programFile().
QString storedLogTips()
{
    Class1 ini;
    ini.SpecifyIni(programFile(QStringLiteral("【CONTROL】.ini")));
    return ini.ReadString(QStringLiteral("复选控制"), QStringLiteral("LogTips"));
}

} // namespace

// Stands in for the desktop's file opener.
class OpenedUrls : public QObject {
    Q_OBJECT
public:
    QList<QUrl> urls;
public Q_SLOTS:
    void open(const QUrl &url) { urls << url; }
};

class Frame11Test : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void panelIsHiddenAtFirstAndShowsTheLoadedLog()
    {
        TempProgramFolder folder;
        Console console(folder);
        QVERIFY(!console.panel->isVisible());
        QCOMPARE(console.panel->title(), QStringLiteral("消息"));
        QCOMPARE(console.panel->size(), QSize(329, 97));
        QCOMPARE(console.boxText(), threeLines.join(QLatin1Char('\n')));
        QVERIFY(console.part<QPlainTextEdit>("txtInformation")->isReadOnly());
    }

    void messageShowsPanelOnlyWhileOptionIsTicked_data()
    {
        QTest::addColumn<bool>("ticked");
        QTest::newRow("ticked") << true;
        QTest::newRow("unticked") << false;
    }

    void messageShowsPanelOnlyWhileOptionIsTicked()
    {
        QFETCH(bool, ticked);
        TempProgramFolder folder;
        Console console(folder);
        widgetNamed<QCheckBox>(console.page, "chkLogTips")->setChecked(ticked);

        console.log.addMessage(QStringLiteral("[2026-05-04 08:00:00]消息"));

        QCOMPARE(console.panel->isVisible(), ticked);
        QCOMPARE(console.part<QLabel>("lbl_LOGScount")->text(), QStringLiteral("4条"));
        QCOMPARE(console.boxText(),
                 (threeLines + QStringList{QStringLiteral("[2026-05-04 08:00:00]消息")}).join(QLatin1Char('\n')));
        QVERIFY(!folder.exists(QStringLiteral("【CONTROL】.ini")));
    }

    void boxTakesNewLinesWithoutResettingItsText()
    {
        TempProgramFolder folder;
        Console console(folder);
        QTextDocument *document = console.part<QPlainTextEdit>("txtInformation")->document();
        document->firstBlock().setUserState(7);

        console.log.addMessage(QStringLiteral("four"));
        console.log.addMessage(QStringLiteral("five"));

        QCOMPARE(document->firstBlock().userState(), 7);
        QCOMPARE(document->blockCount(), 5);
        QCOMPARE(console.part<QPlainTextEdit>("txtInformation")->textCursor().position(),
                 document->characterCount() - 1);
    }

    void firstMessageIntoEmptyBoxIsItsFirstLine()
    {
        TempProgramFolder folder;
        Console console(folder, {});
        console.log.addMessage(QStringLiteral("one"));
        // No empty line may come before it, as would happen if a line break were added without
        // looking.
        QCOMPARE(console.boxText(), QStringLiteral("one"));
    }

    void clearEmptiesBoxLabelAndFile()
    {
        TempProgramFolder folder;
        Console console(folder);
        console.log.addMessage(QStringLiteral("four"));

        QTest::mouseClick(console.part<QPushButton>("cmdTipsClear"), Qt::LeftButton);

        QCOMPARE(console.boxText(), QString());
        QCOMPARE(console.part<QLabel>("lbl_LOGScount")->text(), QString());
        QCOMPARE(folder.readBytes(MessageLog::fileName()).size(), 0);
        console.log.addMessage(QStringLiteral("new"));
        QCOMPARE(console.boxText(), QStringLiteral("new"));
    }

    void mouseOverOptionShowsAndHideButtonHides()
    {
        TempProgramFolder folder;
        Console console(folder);
        QEnterEvent enter(QPointF(2, 2), QPointF(2, 2), QPointF(2, 2));
        QCoreApplication::sendEvent(widgetNamed<QCheckBox>(console.page, "chkLogTips"), &enter);
        QVERIFY(console.panel->isVisible());

        QTest::mouseClick(console.part<QPushButton>("cmdTipsHide"), Qt::LeftButton);
        QVERIFY(!console.panel->isVisible());
    }

    void optionWritesItsKeyWhenOperatorChangesIt()
    {
        TempProgramFolder folder;
        Console console(folder);
        QCheckBox *box = widgetNamed<QCheckBox>(console.page, "chkLogTips");

        QTest::mouseClick(box, Qt::LeftButton);
        QCOMPARE(storedLogTips(), QStringLiteral("1"));
        QVERIFY(console.panel->isVisible());

        box->setFocus();
        QTest::keyClick(box, Qt::Key_Space);
        QCOMPARE(storedLogTips(), QStringLiteral("0"));
        QVERIFY(!console.panel->isVisible());

        box->setChecked(true);
        QCOMPARE(storedLogTips(), QStringLiteral("0"));
    }

    void openButtonHandsTheLogFileToTheDesktop()
    {
        TempProgramFolder folder;
        Console console(folder, {});
        QVERIFY(QFile::remove(folder.file(MessageLog::fileName())));
        OpenedUrls opened;
        QDesktopServices::setUrlHandler(QStringLiteral("file"), &opened, "open");

        QTest::mouseClick(console.part<QPushButton>("cmdOpenTXT"), Qt::LeftButton);
        QDesktopServices::unsetUrlHandler(QStringLiteral("file"));

        QCOMPARE(opened.urls, QList<QUrl>{QUrl::fromLocalFile(console.log.filePath())});
        QVERIFY(folder.exists(MessageLog::fileName()));
    }
};

// Widgets need a full application object, so unlike tests without a user interface this one needs
// a Qt platform to run on.
QTEST_MAIN(Frame11Test)
#include "frame11_test.moc"

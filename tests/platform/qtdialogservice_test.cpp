// The real boxes with Qt's Chinese texts loaded, as the station shows them.
#include "platform/qtdialogservice.h"
#include "platform/qttranslations.h"

#include <QApplication>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QFileDialog>
#include <QFontDatabase>
#include <QFontDialog>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QRegularExpression>
#include <QTest>
#include <QTimer>

#include <algorithm>
#include <functional>

namespace {
// Opens a modal box and, once it shows, hands it to answer (which must close it).
void whileOpen(const std::function<void()> &open, const std::function<void(QDialog *)> &answer)
{
    // open() blocks inside the modal box's own event loop, so the answer has to come from a timer
    // that this loop serves. The lambda holds references to locals and parameters, which stay
    // valid because poll is destroyed before they go out of scope.
    QTimer poll;
    poll.setInterval(10);
    QObject::connect(&poll, &QTimer::timeout, [&] {
        if (auto *box = qobject_cast<QDialog *>(QApplication::activeModalWidget())) {
            // Stopped before answer runs, so a tick handled while the box is being answered cannot
            // hand it over a second time.
            poll.stop();
            answer(box);
        }
    });
    poll.start();
    // Returns once answer has closed the box; callers can then check what their lambdas recorded.
    open();
}

// The captions of the box's buttons, sorted, without their keyboard
// shortcut: "是(&Y)" shows as 是 with (Y) after it.
QStringList buttonCaptions(const QDialog *box)
{
    // Matches the shortcut just at the end of a caption, which is where Qt's Chinese texts put it.
    static const QRegularExpression shortcut(QStringLiteral("\\(&.\\)$"));
    QStringList captions;
    for (const QAbstractButton *button : box->findChild<QDialogButtonBox *>()->buttons())
        captions.append(button->text().remove(shortcut));
    // Button order varies with the platform's style. Sorting by character code makes the expected
    // lists fixed: 否 (U+5426) comes before 是 (U+662F), and 取消 (U+53D6) before 打开 (U+6253).
    captions.sort();
    return captions;
}
} // namespace

class QtDialogServiceTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // Qt Test runs this before the other slots and skips them if it fails, so captions are not
    // compared without the Chinese texts being loaded.
    void initTestCase() { QVERIFY(installQtTranslations()); }

    void yesNoBoxReadsChineseUnderItsTitle_data()
    {
        QTest::addColumn<QString>("title");
        QTest::addColumn<QString>("shown");
        // An empty title must fall back to the product title, while the next row's title is shown
        // as given.
        QTest::newRow("no title of its own") << QString() << QStringLiteral("澜岱多媒体定时播放系统");
        QTest::newRow("its own title") << QStringLiteral("退出提示") << QStringLiteral("退出提示");
    }

    void yesNoBoxReadsChineseUnderItsTitle()
    {
        QFETCH(QString, title);
        QFETCH(QString, shown);
        QtDialogService boxes;
        QString seenTitle;
        QStringList seenButtons;
        int answer = 0;
        whileOpen([&] { answer = boxes.askYesNo(QStringLiteral("确定退出软件吗"), title); },
                  [&](QDialog *box) {
                      seenTitle = box->windowTitle();
                      seenButtons = buttonCaptions(box);
                      // whileOpen passes a plain QDialog, so the cast relies on askYesNo showing a
                      // QMessageBox. The click closes the box and gives askYesNo its result.
                      static_cast<QMessageBox *>(box)->button(QMessageBox::Yes)->click();
                  });
        QCOMPARE(seenTitle, shown);
        QCOMPARE(seenButtons, (QStringList{QStringLiteral("否"), QStringLiteral("是")}));
        QCOMPARE(answer, DialogService::Yes);
    }

    void messageBoxReadsChineseUnderTheProductTitle()
    {
        QtDialogService boxes;
        QString seenTitle;
        QStringList seenButtons;
        whileOpen([&] { boxes.showMessage(QStringLiteral("日期有重复，无法添加！"), QString()); },
                  [&](QDialog *box) {
                      seenTitle = box->windowTitle();
                      seenButtons = buttonCaptions(box);
                      box->accept();
                  });
        QCOMPARE(seenTitle, QStringLiteral("澜岱多媒体定时播放系统"));
        QCOMPARE(seenButtons, QStringList{QStringLiteral("确定")});
    }

    void fileDialogReadsChinese()
    {
        QtDialogService boxes;
        QString seenTitle;
        QStringList seenButtons;
        // Starts with an entry so that the empty list checked at the end has to come from the
        // cancelled dialog.
        QStringList chosen{QStringLiteral("not cancelled")};
        const auto open = [&] {
            chosen = boxes.openFiles(QStringLiteral("打开多个文件"), QStringLiteral("*.wav"), {});
        };
        whileOpen(open, [&](QDialog *box) {
            seenTitle = box->windowTitle();
            seenButtons = buttonCaptions(box);
            box->reject();
        });
        QCOMPARE(seenTitle, QStringLiteral("打开多个文件"));
        QCOMPARE(seenButtons, (QStringList{QStringLiteral("取消"), QStringLiteral("打开")}));
        QVERIFY(chosen.isEmpty());
    }

    void fontDialogKeepsAFractionalSizeAndAFaceItCouldNotFind()
    {
        QtDialogService boxes;
        // 10.5 is a size that a whole-number field cannot hold. The box is accepted untouched, so
        // the final comparison shows that opening and accepting alone change nothing in the
        // choice.
        const FontChoice stored{QStringLiteral("黑体"), 10.5, true, false, false, false, 0x0000FF};
        FontChoice choice = stored;
        QString shownSize;
        // Starts as true so that the check below fails unless the box was really inspected.
        bool wholeSizeBoxShown = true;
        QStringList texts;
        whileOpen([&] { QVERIFY(boxes.chooseFont(choice)); },
                  [&](QDialog *box) {
                      shownSize = box->findChild<QComboBox *>(QStringLiteral("sizeBox"))->currentText();
                      const QList<QLineEdit *> edits = box->findChildren<QLineEdit *>();
                      for (const QLineEdit *edit : edits)
                          texts.append(edit->text());
                      // A line edit with an integer validator is a size field that takes whole
                      // numbers. Visibility has to be read before accept(), since the fields of a
                      // closed box are no longer visible.
                      wholeSizeBoxShown = std::any_of(edits.cbegin(), edits.cend(), [](const QLineEdit *edit) {
                          return edit->isVisible() && qobject_cast<const QIntValidator *>(edit->validator());
                      });
                      box->accept();
                  });
        QCOMPARE(shownSize, QStringLiteral("10.5"));
        QVERIFY(!wholeSizeBoxShown);
        // The sample is Chinese, as the station's texts are.
        QVERIFY(!texts.contains(QStringLiteral("AaBbYyZz")));
        QVERIFY(texts.contains(QFontDatabase::writingSystemSample(QFontDatabase::SimplifiedChinese)));
        QCOMPARE(choice, stored);
    }

    void fontDialogTakesATypedSizeAndAChosenFace()
    {
        QtDialogService boxes;
        FontChoice choice{QStringLiteral("黑体"), 42, false, false, false, false, 0x0000FF};
        QString face;
        whileOpen([&] { QVERIFY(boxes.chooseFont(choice)); },
                  [&](QDialog *box) {
                      auto *fonts = box->findChild<QFontDialog *>();
                      const QStringList families = QFontDatabase::families();
                      // Picks a family other than the selected one, because choosing the same face
                      // again would prove nothing.
                      const auto other = std::find_if(families.cbegin(), families.cend(), [&](const QString &family) {
                          return family != fonts->currentFont().family();
                      });
                      QVERIFY(other != families.cend());
                      face = *other;
                      fonts->setCurrentFont(QFont(face));
                      // 12.25 stands in for typed input. QFont(face) carries a default size, so
                      // getting 12.25 back shows that the size box decides the result.
                      box->findChild<QComboBox *>(QStringLiteral("sizeBox"))->setCurrentText(QStringLiteral("12.25"));
                      box->accept();
                  });
        QCOMPARE(choice.family, face);
        QCOMPARE(choice.pointSize, 12.25);
    }
};

// These tests open widgets and need a QApplication, which the GUI-less main does not create.
QTEST_MAIN(QtDialogServiceTest)
#include "qtdialogservice_test.moc"

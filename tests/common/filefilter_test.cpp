/*
 * Checks the conversion of pipe-separated "description|pattern" filters into the form Qt file
 * dialogs take, with entries joined by ";;" and patterns by blanks. Small table rows each isolate
 * one rule, then one long media filter runs through all of it at once. The result carries both the
 * full filter and the entry to preselect, which is the second one when there is more than one.
 */
#include "common/filefilter.h"

#include <QTest>

class FileFilterTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void convertsPipeFilters_data()
    {
        QTest::addColumn<QString>("pipe");
        QTest::addColumn<QString>("filter");
        QTest::addColumn<QString>("selected");
        // With a single pair there is no second entry, so the first is preselected. Each pattern
        // is given in lower and upper case, so matching does not depend on the case of the file's
        // suffix.
        QTest::newRow("pictures, one pair")
            << QStringLiteral("(*.bmp;*.jpg)|*.bmp;*.jpg") << QStringLiteral("(*.bmp *.BMP *.jpg *.JPG)")
            << QStringLiteral("(*.bmp *.BMP *.jpg *.JPG)");
        // The pattern "*.*" becomes "*", because in Qt "*.*" would demand a dot in the name. The
        // patterns in the description's brackets are replaced rather than repeated.
        QTest::newRow("all files and a type")
            << QStringLiteral("All Files (*.*)|*.*|AV_Type Files|*.mp3;*.VOB")
            << QStringLiteral("All Files (*);;AV_Type Files (*.mp3 *.MP3 *.vob *.VOB)")
            << QStringLiteral("AV_Type Files (*.mp3 *.MP3 *.vob *.VOB)");
        QTest::newRow("blanks around patterns")
            << QStringLiteral("a|*.a|Mp4 Files (*.mp4)|*.mp4 |ts Files (*.ts )|*.ts")
            << QStringLiteral("a (*.a *.A);;Mp4 Files (*.mp4 *.MP4);;ts Files (*.ts *.TS)")
            << QStringLiteral("Mp4 Files (*.mp4 *.MP4)");
        // A spelling that is neither all lower nor all upper case is added as a third pattern.
        QTest::newRow("mixed case kept as well") << QStringLiteral("x|*.Mp3") << QStringLiteral("x (*.mp3 *.MP3 *.Mp3)")
                                                 << QStringLiteral("x (*.mp3 *.MP3 *.Mp3)");
        // Three fields make one pair and a leftover "b", which has no pattern to go with it.
        QTest::newRow("dangling description dropped")
            << QStringLiteral("a|*.a|b") << QStringLiteral("a (*.a *.A)") << QStringLiteral("a (*.a *.A)");
        // The pair "a" with nothing after it is skipped, so "b" becomes the sole entry and is
        // preselected.
        QTest::newRow("empty pattern dropped")
            << QStringLiteral("a||b|*.b") << QStringLiteral("b (*.b *.B)") << QStringLiteral("b (*.b *.B)");
        QTest::newRow("empty") << QString() << QString() << QString();
    }
    void convertsPipeFilters()
    {
        QFETCH(QString, pipe);
        QFETCH(QString, filter);
        QFETCH(QString, selected);
        const QtFileFilter qt = toQtFileFilter(pipe);
        QCOMPARE(qt.filter, filter);
        QCOMPARE(qt.selectedFilter, selected);
    }

    void convertsTheMediaFilterWhole()
    {
        const QString media = QStringLiteral(
            "All Files (*.*)|*.*|AV_Type Files|*.mp3;*.rmvb;*.rm;*.swf;*.mp4;*.midi;*.VOB;*.mov;*.dvd;*.mpeg;*.asf;"
            "*.wma;*.dat;*.wav;*.avi;*.mov;*.wmv;*.mid;*.rmi;*.ts;*.mkv;*.tp;*.cue;*.flac;*.ape|mp3 Files (*.mp3)|"
            "*.mp3|VOB Files (*.VOB)|*.VOB|RMVB Files (*.rmvb)|*.rmvb|RM Files (*.rm)|*.rm|Mp4 Files (*.mp4)|*.mp4 "
            "|SWF Files (*.swf)|*.swf|MIDI Files (*.midi)|*.midi|MOV Files (*.mov)|*.mov|DVD Files (*.dvd)|*.dvd|"
            "MPEG Files (*.mpeg)|*.mpeg|Asf Files (*.asf)|*.asf|Wma Files (*.wma)|*.wma|Video Files (*.dat)|*.dat|"
            "WAVE Files (*.wav)|*.wav|AVI Files (*.avi)|*.avi|Movie Files (*.mov)|*.mov|Media Files (*.wmv)|*.wmv|"
            "Mid Files (*.mid;*.rmi)|*.mid;*.rmi|ts Files (*.ts )|*.ts|mkv Files (*.mkv )|*.mkv|tp Files (*.tp )|"
            "*.tp|cue Files (*.cue )|*.cue|flac Files (*.flac )|*.flac|ape Files (*.ape )|*.ape");
        const QtFileFilter qt = toQtFileFilter(media);
        const QStringList entries = qt.filter.split(QStringLiteral(";;"));
        // The text holds 26 description and pattern pairs, and none may be lost or merged, even
        // though some cover the same suffix.
        QCOMPARE(entries.size(), 26);
        QCOMPARE(entries.at(1), qt.selectedFilter);
        QVERIFY(qt.selectedFilter.startsWith(QStringLiteral("AV_Type Files (*.mp3 *.MP3 *.rmvb *.RMVB")));
        QVERIFY(qt.selectedFilter.endsWith(QStringLiteral("*.ape *.APE)")));
        // The count is case-sensitive, so the upper-case twin "*.MOV" does not add to it.
        QCOMPARE(qt.selectedFilter.count(QStringLiteral("*.mov ")), 1); // listed twice, offered once
        QCOMPARE(entries.at(19), QStringLiteral("Mid Files (*.mid *.MID *.rmi *.RMI)"));
    }
};

QTEST_GUILESS_MAIN(FileFilterTest)
#include "filefilter_test.moc"

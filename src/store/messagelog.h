#pragma once

#include <QByteArray>
#include <QObject>
#include <QString>
#include <QStringList>

// The station's message log: the lines of the console's log box, mirrored to
// "【PLAYLOG】.txt" in the program folder at every change.
//
// The log is the master copy of the box. Its text is the lines joined by
// CR LF, plus one more CR LF right after loading (the loaded text ends with
// its line break until the first message). The file always holds every line
// followed by CR LF, in the code page, and no empty line, however often the
// station starts; an empty log is a file of 0 bytes. No message line is empty
// or holds a control character.
//
// A write that fails is reported once on the warning channel (a log line about
// the log's own file would recurse); the lines are kept and the next change
// writes the whole file again.
//
// Everything runs on the user-interface thread.
class MessageLog : public QObject {
    Q_OBJECT
public:
    // Past this many messages the log restarts with a single notice line.
    static constexpr int MaxMessages = 36500;

    // The file lies in the program folder found when the log is created.
    explicit MessageLog(QObject *parent = nullptr);
    // Uninstalls the log when it is the program's message log.
    ~MessageLog() override;

    static QString fileName() { return QStringLiteral("【PLAYLOG】.txt"); }
    QString filePath() const { return m_path; }

    // Start-up: reads the file into the log without its empty lines, appends
    // the messages that arrived before, rewrites the file and counts the
    // lines. A missing file leaves the log as it was; one that cannot be read
    // or is no text is renamed aside ("【PLAYLOG】-无法读取-<date>-<time>.txt",
    // logged) so that nothing of it is lost.
    void load();

    // Appends one message line (callers give whole lines, usually beginning
    // with "[" + nowStampText() + "]"); line breaks, tabs and other control
    // characters inside it become blanks, and a text of blanks logs nothing.
    // Before load() the line is held and appended behind the loaded lines.
    // Raises the count; the message that takes it past MaxMessages leaves
    // only the clearing notice.
    void addMessage(const QString &text);

    // Empties the log, its count and its count text; the file becomes 0 bytes.
    void clear();

    // Rewrites the file from the lines (which never hold an empty line).
    void tidyAndRewrite();

    // The count becomes the number of lines.
    void countLines();

    int logCount() const { return m_logCount; }
    // True while the text ends with the line break of the loaded text, so the
    // next message goes directly behind it.
    bool logFirstLine() const { return m_logFirstLine; }
    // The count followed by "条" once a message came; empty after clearing.
    QString countText() const { return m_countText; }
    const QStringList &lines() const { return m_lines; }
    // The box's text, with CR LF between lines.
    QString text() const;
    bool isLoaded() const { return m_loaded; }
    // False while the file lags behind the log because its last write failed.
    bool fileInSync() const { return !m_writeFailing; }

Q_SIGNALS:
    // A message was counted (before it is appended); the window shows its
    // panel when its option asks for it.
    void messageAdded();
    // One line went at the end of the text; the rest is unchanged.
    void lineAppended(const QString &line);
    // The text was replaced as a whole (load, clear, clearing notice).
    void textReset();
    void countTextChanged(const QString &text);

private:
    void appendLine(const QString &line);
    void resetTo(const QStringList &lines, bool endsWithBreak);
    void setCountText(const QString &text);
    void writeFile();

    QString m_path;
    QStringList m_lines;
    // The text in the code page, kept beside the lines so that a message costs
    // one line's encoding, not the whole log's.
    QByteArray m_bytes;
    QStringList m_heldBeforeLoad;
    QString m_countText;
    int m_logCount = 0;
    bool m_logFirstLine = false;
    bool m_loaded = false;
    bool m_writeFailing = false;
};

// Makes a log the program's message log (nullptr: none). Messages given to
// addMessage() while none was installed are handed to it now.
void installMessageLog(MessageLog *log);

// Appends a message line to the program's message log.
void addMessage(const QString &text);

// Appends "[" + the station's date and time + "]" + text, the form of every
// line the station logs of itself.
void logLine(const QString &text);

/*
 * Shows one script, a topic and its text, for adding, editing or viewing, with the mode text
 * serving as window title too. open() loads the fields unless a script is still loaded. Saving
 * writes to ScriptLibrary and has the target refresh its scripts, while listening and creating a
 * task hand the text on screen to the target without saving it. These three end in finish() when
 * they succeed, which lets the next open() load afresh; importing only fills the fields.
 */
#include "speech/frmpresentation.h"

#include "common/dialoghelpers.h"
#include "common/filefilter.h"
#include "common/importedtext.h"
#include "common/modalbusyscope.h"
#include "common/twips.h"
#include "common/windowplacement.h"
#include "platform/dialogservice.h"
#include "speech/scripteditortarget.h"
#include "speech/scriptlibrary.h"

#include <QCloseEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>

namespace {

// These texts are both titles and mode keys: cmdPnSave_Click() compares the window title with
// AddMode to choose between adding and editing, so the title must not change while a script is
// loaded.
const QString AddMode = QStringLiteral("增加文稿");
const QString EditMode = QStringLiteral("编辑文稿");

void message(const QString &text)
{
    dialogs().showMessage(text, QString());
}

// The rectangle holds left, top, width and height in twips; each number is converted separately.
// The parent owns the button.
QPushButton *button(const QString &caption, const char *name, QWidget *parent, QRect twipsRect)
{
    auto *b = new QPushButton(caption, parent);
    b->setObjectName(QLatin1String(name));
    b->setGeometry(twips(twipsRect.x()), twips(twipsRect.y()), twips(twipsRect.width()), twips(twipsRect.height()));
    return b;
}

} // namespace

frmPresentation::frmPresentation(ScriptEditorTarget &target, QWidget *parent)
    : LongLivedWindow(parent),
      m_target(target),
      txtP_topics(new QLineEdit(this)),
      txtPnPttnContent(new QPlainTextEdit(this)),
      cmdExportEdit(button(QStringLiteral("创建任务"), "cmdExportEdit", this, {6840, 530, 975, 375})),
      cmdImportText(button(QStringLiteral("导入文本"), "cmdImportText", this, {7920, 530, 975, 375})),
      cmdListen(button(QStringLiteral("试听"), "cmdListen", this, {6840, 3960, 615, 375})),
      cmdPnSave(button(QStringLiteral("保存"), "cmdPnSave", this, {7560, 3960, 615, 375})),
      cmdPnCancel(button(QStringLiteral("取消"), "cmdPnCancel", this, {8280, 3960, 615, 375}))
{
    setObjectName(QStringLiteral("frmPresentation"));
    setWindowTitle(QStringLiteral("编辑播音文稿"));
    setWindowFlags(Qt::Window | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    setFixedSize(twips(9000), twips(4410));
    auto *label1 = new QLabel(QStringLiteral("文稿主题："), this);
    label1->setGeometry(twips(120), twips(240), twips(960), twips(255));
    auto *label3 =
        new QLabel(QStringLiteral("文稿内容：（输入内容 %Date代表日期，%Week代表星期，%Time代表时间）"), this);
    label3->setGeometry(twips(120), twips(700), twips(6600), twips(255));
    txtP_topics->setObjectName(QStringLiteral("txtP_topics"));
    txtP_topics->setGeometry(twips(1080), twips(120), twips(7815), twips(375));
    txtPnPttnContent->setObjectName(QStringLiteral("txtPnPttnContent"));
    txtPnPttnContent->setGeometry(twips(120), twips(960), twips(8775), twips(2895));
    txtPnPttnContent->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    cmdExportEdit->setToolTip(QStringLiteral("将当前文稿新建为播音任务中再进行编辑，以便调用。"));
    cmdImportText->setToolTip(QStringLiteral("将TXT文件内容导入到文稿中"));
    cmdListen->setToolTip(QStringLiteral("对文稿内容立即进行试听"));
    connect(cmdPnSave, &QPushButton::clicked, this, [this] { cmdPnSave_Click(); });
    connect(cmdImportText, &QPushButton::clicked, this, [this] { cmdImportText_Click(); });
    connect(cmdListen, &QPushButton::clicked, this, [this] { cmdListen_Click(); });
    connect(cmdExportEdit, &QPushButton::clicked, this, [this] { cmdExportEdit_Click(); });
    // Cancelling drops what was typed, because the next open() clears the fields and loads again.
    connect(cmdPnCancel, &QPushButton::clicked, this, [this] { finish(); });
}

void frmPresentation::open(const QString &mode, int section, const QString &topic)
{
    // While a script is loaded, a further open() ignores its arguments and only brings the window
    // forward, so unsaved text is not overwritten.
    if (!m_loaded)
        Form_Load(mode, section, topic);
    showNormalState();
    activateWindow();
}

void frmPresentation::Form_Load(const QString &mode, int section, const QString &topic)
{
    m_loaded = true;
    centreOnScreen(this);
    setWindowTitle(mode);
    // The fields and the remembered script are emptied first, because read_EditPresentation()
    // changes nothing when it finds no match and the previous script would otherwise remain.
    txtP_topics->clear();
    txtPnPttnContent->clear();
    txtTopicsTemp.clear();
    txtPnIndex = 0;
    const bool adding = mode == AddMode;
    // Any mode text other than the two constants means viewing: listening is enabled, importing
    // and saving are not.
    const bool viewing = !adding && mode != EditMode;
    // A section of 0 or less names no script, so the fields stay empty.
    if (!adding && section > 0)
        read_EditPresentation(section, topic);
    cmdListen->setEnabled(viewing);
    cmdImportText->setEnabled(!viewing);
    cmdPnSave->setEnabled(!viewing);
}

void frmPresentation::read_EditPresentation(int intPnIndex, const QString &srtPresentationName)
{
    // Section and topic must both match, so a section number that now belongs to another topic
    // loads nothing. Only the requested topic is trimmed, not the stored one. The loop runs on
    // after a match, so the last of several would win.
    for (const Script &script : ScriptLibrary::load())
        if (script.section == intPnIndex && script.topic == srtPresentationName.trimmed()) {
            txtPnPttnContent->setPlainText(script.text);
            txtP_topics->setText(script.topic);
            // Keeps the topic as loaded; the save needs it to find the script after the user has
            // typed a new topic.
            txtTopicsTemp = script.topic;
            txtPnIndex = script.section;
        }
}

void frmPresentation::cmdPnSave_Click()
{
    const QString topic = txtP_topics->text();
    const QString text = txtPnPttnContent->toPlainText();
    // An empty topic goes on to the check of its own below.
    if (!topic.trimmed().isEmpty() && !chkTaskName(topic))
        return;
    // A topic of blanks counts as empty; the text is tested untrimmed.
    if (text.isEmpty() || topic.trimmed().isEmpty()) {
        message(QStringLiteral("不允许标题内容为空"));
        return;
    }
    const bool adding = windowTitle() == AddMode;
    // Editing passes the loaded topic along, so that the script's own name can be told from one
    // used by another script.
    if (ScriptLibrary::topicTaken(topic, adding ? QString() : txtTopicsTemp)) {
        message(QStringLiteral("该名称已存在，请重新输入"));
        return;
    }
    if (adding) {
        // A result of 0 is taken as failure. As with every refusal here, the window stays open and
        // keeps what was typed.
        if (ScriptLibrary::add(topic, text) == 0) {
            message(QStringLiteral("文稿保存失败"));
            return;
        }
    } else {
        // The script is looked up by its loaded topic, since the field may already hold a new one:
        // renaming A to B looks for A.
        switch (ScriptLibrary::edit(txtTopicsTemp, topic, text)) {
        case ScriptLibrary::EditResult::Saved: break;
        case ScriptLibrary::EditResult::Gone: message(QStringLiteral("要保存的文稿已不在文稿列表中")); return;
        case ScriptLibrary::EditResult::Failed: message(QStringLiteral("文稿保存失败")); return;
        }
    }
    // Reached only after a successful write, so the target never refreshes for a refused save.
    m_target.refreshScripts();
    finish();
}

void frmPresentation::cmdImportText_Click()
{
    const QtFileFilter filter = toQtFileFilter(QStringLiteral("txt Files (*.txt)|*.txt|"));
    QStringList paths;
    {
        // The inner block ends this object's life as soon as the dialog returns, before the file
        // is read.
        const ModalBusyScope busy;
        paths = dialogs().openFiles(QStringLiteral("导入文本内容"), filter.filter, filter.selectedFilter);
    }
    // A cancelled dialog or an unreadable file leaves the script as it was.
    const auto imported = ImportedText::read(paths.value(0));
    if (!imported)
        return;
    txtPnPttnContent->setPlainText(imported->text);
    // A file that yields no topic leaves the typed one in place, though the text has been
    // replaced.
    if (!imported->topic.isEmpty())
        txtP_topics->setText(imported->topic);
}

void frmPresentation::cmdListen_Click()
{
    // The text is handed over exactly as it stands in the box, untrimmed.
    m_target.listen(txtPnPttnContent->toPlainText());
    finish();
}

void frmPresentation::cmdExportEdit_Click()
{
    const QString topic = txtP_topics->text();
    const QString text = txtPnPttnContent->toPlainText();
    if (text.isEmpty() || topic.isEmpty()) {
        message(QStringLiteral("不允许标题内容为空"));
        return;
    }
    // Form_Load() does not disable this button in any mode, so a task can also be made from a
    // script being viewed or not yet saved. The text loses its outer blanks here; the topic is
    // passed as typed.
    m_target.createTask(topic, text.trimmed());
    finish();
}

void frmPresentation::finish()
{
    // hide() does not trigger closeEvent(), so the flag has to be cleared here as well; otherwise
    // the next open() would show the old script.
    m_loaded = false;
    hide();
}

void frmPresentation::closeEvent(QCloseEvent *event)
{
    LongLivedWindow::closeEvent(event);
    // The title bar's close button comes through here and not through finish(), and unsaved text
    // is dropped in the same way.
    m_loaded = false;
}

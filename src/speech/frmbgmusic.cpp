/*
 * Lets the user edit a list of music paths and hands the selected one to the box named by Tag.
 * Form_Load() fills the list, openFor() sets Tag, and confirm() saves, delivers the path and hides
 * the window. Hiding keeps the list in memory, while closing marks it for reloading at the next
 * openFor().
 */
#include "speech/frmbgmusic.h"

#include "common/filefilter.h"
#include "common/listhelpers.h"
#include "common/twips.h"
#include "common/windowplacement.h"
#include "speech/bgmusicpresets.h"
#include "speech/bgmusictarget.h"

#include <QCloseEvent>
#include <QListWidget>
#include <QPushButton>

frmBGmusic::frmBGmusic(BgMusicTarget &target, QWidget *parent)
    : LongLivedWindow(parent),
      m_target(target),
      listBGmusic(new QListWidget(this))
{
    setObjectName(QStringLiteral("frmBGmusic"));
    setWindowTitle(QStringLiteral("预设背景音乐列表"));
    setWindowFlags(Qt::Window | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                   Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint);
    setFixedSize(twips(8230), twips(5700));
    listBGmusic->setObjectName(QStringLiteral("listBGmusic"));
    listBGmusic->setToolTip(QStringLiteral("双击当前行作为背景音乐"));
    listBGmusic->setGeometry(twips(95), twips(120), twips(7935), twips(4560));
    const std::array<const char16_t *, 8> captions{u"添加", u"删除", u"清空", u"上移",
                                                   u"下移", u"置顶", u"保存", u"确定"};
    // Left edges by button index, which is also the case number in cmdBGedit_Click(). From left to
    // right the visible buttons are 3, 4, 5, 2, 1, 0 and 7.
    const std::array<int, 8> lefts{5520, 4560, 3600, 360, 1320, 2280, 0, 6840};
    for (int i = 0; i < 8; ++i) {
        cmdBGedit[i] = new QPushButton(QString::fromUtf16(captions[i]), this);
        cmdBGedit[i]->setObjectName(QStringLiteral("cmdBGedit_%1").arg(i));
        cmdBGedit[i]->setGeometry(twips(lefts[i]), twips(4770), twips(855), twips(375));
        connect(cmdBGedit[i], &QPushButton::clicked, this, [this, i] { cmdBGedit_Click(i); });
    }
    cmdBGedit[7]->setToolTip(QStringLiteral("选中当前行作为背景音乐"));
    cmdBGedit[6]->hide();
    cmdBGedit[6]->setEnabled(false);
    connect(listBGmusic, &QListWidget::itemDoubleClicked, this, [this] { confirm(); });
}

void frmBGmusic::Form_Load()
{
    centreOnScreen(this);
    listBGmusic->clear();
    listBGmusic->addItems(BgMusicPresets::load());
}

void frmBGmusic::openFor(const QString &tag)
{
    // m_closed starts out false, so the first opening shows what an earlier Form_Load() put in the
    // list.
    if (m_closed)
        Form_Load();
    m_closed = false;
    showNormalState();
    // Each opening replaces the tag, so when a second box opens a picker still on show, the path
    // goes to that box.
    Tag = tag;
}

void frmBGmusic::BGM_save()
{
    QStringList paths;
    for (int i = 0; i < listBGmusic->count(); ++i)
        paths.append(listBGmusic->item(i)->text());
    BgMusicPresets::save(paths);
}

void frmBGmusic::file_to_obj(const QString &tag, const QString &path)
{
    if (tag == QLatin1String(SpeechWindowTag))
        m_target.setSpeechWindowMusic(path);
    else if (tag == QLatin1String(SpeechTaskEditorTag))
        m_target.setSpeechTaskEditorMusic(path);
    // Must stay last: confirm() passes Tag itself by reference, so clearing it earlier would empty
    // tag before the comparisons.
    Tag.clear();
}

void frmBGmusic::cmdBGedit_Click(int index)
{
    switch (index) {
    case 0: openMultiFiles(listBGmusic, mediaFileFilter()); break;
    case 1:
        // The current item can be unselected, and then nothing is removed. Deleting a
        // QListWidgetItem also takes it out of its list.
        if (QListWidgetItem *item = listBGmusic->currentItem(); item && item->isSelected())
            delete item;
        break;
    case 2: listBGmusic->clear(); break;
    case 3: listItemMove(listBGmusic, -1); break;
    case 4: listItemMove(listBGmusic, 1); break;
    case 5: listItemMove(listBGmusic, 0); break;
    case 6: BGM_save(); break;
    case 7: confirm(); break;
    }
}

void frmBGmusic::confirm()
{
    BGM_save();
    const QListWidgetItem *item = listBGmusic->currentItem();
    // With no row selected an empty path is still handed over.
    file_to_obj(Tag, item && item->isSelected() ? item->text() : QString());
    hide();
}

void frmBGmusic::closeEvent(QCloseEvent *event)
{
    LongLivedWindow::closeEvent(event);
    // Set only here, not by the hide() in confirm(), so edits survive a confirmed choice and are
    // dropped on closing.
    m_closed = true;
}

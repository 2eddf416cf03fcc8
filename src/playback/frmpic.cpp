/*
 * Edits the advert's picture and music lists with their settings, stores them in a file, and
 * starts or pauses the picture show. The constructor builds and connects the controls, then
 * Form_Load fills the combo boxes and loads the file through getPicFile. The show receives this
 * window as its AdvertControls and reads the settings straight from the widgets, so these are the
 * single copy of the settings here. Edits turn the save button red until cmdSave_Click has written
 * them. Two controls also carry state: the caption of cmdStop says whether the slides are paused,
 * and a tag on cmdGetMaster forces one pause.
 */
#include "playback/frmpic.h"

#include "common/dialoghelpers.h"
#include "common/filefilter.h"
#include "common/framelessdrag.h"
#include "common/listhelpers.h"
#include "common/namedwidget.h"
#include "common/taskplayout.h"
#include "common/twips.h"
#include "common/windowplacement.h"
#include "platform/dialogservice.h"
#include "platform/programfolder.h"
#include "platform/videosurface.h"
#include "playback/advertfile.h"
#include "playback/pictureshow.h"
#include "playback/playlistpanel.h"
#include "store/leadingnumber.h"
#include "store/messagelog.h"

#include <QCloseEvent>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QIcon>
#include <QLabel>
#include <QListWidget>
#include <QPainter>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTimer>
#include <QToolButton>
#include <QVBoxLayout>

#include <cmath>

namespace {
const QColor windowColour(0x00, 0x80, 0xCC); // &H00CC8000
const QColor editedColour(0xFF, 0x00, 0x00); // &H000000FF
// One space means running and two mean paused. cmdStop_Click compares the caption with these two
// strings, so they must stay different, and no other caption may be given to that button.
const QString running = QStringLiteral(" ");
const QString paused = QStringLiteral("  ");
const QString pictureFilter = QStringLiteral("(*.bmp;*.jpg)|*.bmp;*.jpg");

QString imageFile()
{
    return programFile(QStringLiteral("【IMAGE】.ini"));
}

// A picture button's face: its words on the window's colour, 100 × 50.
QIcon buttonFace(const QString &words)
{
    QPixmap face(100, 50);
    face.fill(windowColour);
    QPainter painter(&face);
    painter.setPen(Qt::white);
    painter.drawText(face.rect(), Qt::AlignCenter, words);
    return QIcon(face);
}

QPushButton *pictureButton(const QString &name, const QString &words, const QString &tip, QWidget *parent)
{
    auto *button = new QPushButton(running, parent);
    button->setObjectName(name);
    button->setIcon(buttonFace(words));
    button->setIconSize(QSize(100, 50));
    // Only the face is drawn: a styled button would lay its bevel and the
    // caption's room (the caption is the pause state, " " or "  ") over it.
    button->setFixedSize(100, 50);
    button->setStyleSheet(QStringLiteral("QPushButton { border: none; padding: 0; }"
                                         "QPushButton:pressed { padding: 2px 0 0 2px; }"));
    button->setToolTip(tip);
    return button;
}

QPushButton *textButton(const QString &name, const QString &caption, QWidget *parent)
{
    auto *button = new QPushButton(caption, parent);
    button->setObjectName(name);
    return button;
}

QStringList itemsOf(const QListWidget *list)
{
    QStringList items;
    for (int i = 0; i < list->count(); ++i)
        items.append(list->item(i)->text());
    return items;
}

int checkedIndex(QRadioButton *const *buttons, int count, int fallback)
{
    // Gives the first checked button's index. The fallback covers a group with nothing checked, so
    // callers always get a usable mode number.
    for (int i = 0; i < count; ++i)
        if (buttons[i]->isChecked())
            return i;
    return fallback;
}
} // namespace

frmPic::frmPic(PictureShow &show, PlayListPanel &playList, MusicPreview::PlayerFactory makePlayer, QWidget *parent)
    : QWidget(parent, Qt::FramelessWindowHint | Qt::Window),
      cmdStop(pictureButton(QStringLiteral("cmdStop"), QStringLiteral("暂停图片"), QStringLiteral("停止播放广告图片"),
                            this)),
      cmdPlay(pictureButton(QStringLiteral("cmdPlay"), QStringLiteral("插播广告"),
                            QStringLiteral("是指立即插播广告中的图片和音乐"), this)),
      cmdSave(pictureButton(QStringLiteral("cmdSave"), QStringLiteral("保存"),
                            QStringLiteral("保存所有设置并退出,变红色表示列表已被修改"), this)),
      cmdReEdit(pictureButton(QStringLiteral("cmdReEdit"), QStringLiteral("读出"), QString(), this)),
      imgGGMinfrm(new QToolButton(this)),
      imgGGhidefrm(new QToolButton(this)),
      FrameFreePictureSet(new QGroupBox(QStringLiteral("图片设置"), this)),
      FrameFreeAVset(new QGroupBox(QStringLiteral("影音设置"), this)),
      Image2(new QLabel(this)),
      cboSwithTime(new QComboBox(this)),
      OptPlayMode{new QRadioButton(QStringLiteral("循环"), this), new QRadioButton(QStringLiteral("随机"), this)},
      cmdPicDown(textButton(QStringLiteral("cmdPicDown"), QStringLiteral("下移"), this)),
      cmdPicUp(textButton(QStringLiteral("cmdPicUp"), QStringLiteral("上移"), this)),
      cmdFreePicMoveTop(textButton(QStringLiteral("cmdFreePicMoveTop"), QStringLiteral("置顶"), this)),
      cmdClear(textButton(QStringLiteral("cmdClear"), QStringLiteral("清空"), this)),
      cmdDel(textButton(QStringLiteral("cmdDel"), QStringLiteral("删除"), this)),
      cmdAddPic(textButton(QStringLiteral("cmdAddPic"), QStringLiteral("添加"), this)),
      ListPic(new QListWidget(this)),
      wmpMasSurface(new VideoSurface(this)),
      cboPicVol(new QComboBox(this)),
      OptMusicMode{new QRadioButton(QStringLiteral("顺序"), this), new QRadioButton(QStringLiteral("循环"), this),
                   new QRadioButton(QStringLiteral("随机"), this)},
      cmdMusicDownMove(textButton(QStringLiteral("cmdMusicDownMove"), QStringLiteral("下移"), this)),
      cmdMusicUpMove(textButton(QStringLiteral("cmdMusicUpMove"), QStringLiteral("上移"), this)),
      cmdFreeMusicMoveTop(textButton(QStringLiteral("cmdFreeMusicMoveTop"), QStringLiteral("置顶"), this)),
      cmdMusicClear(textButton(QStringLiteral("cmdMusicClear"), QStringLiteral("清空"), this)),
      cmdMusicDel(textButton(QStringLiteral("cmdMusicDel"), QStringLiteral("删除"), this)),
      cmdMusicAdd(textButton(QStringLiteral("cmdMusicAdd"), QStringLiteral("添加"), this)),
      ListMusicMaster(new QListWidget(this)),
      cmdGetMaster(textButton(QStringLiteral("cmdGetMaster"), QStringLiteral("读出图片"), this)),
      txtAddrErrorLog(new QPlainTextEdit(this)),
      tmrImgshow(new QTimer(this)),
      m_show(show),
      m_playList(playList),
      m_preview(std::move(makePlayer))
{
    setObjectName(QStringLiteral("frmPic"));
    setWindowTitle(QStringLiteral("媒体广告"));
    resize(twips(11505), twips(10335));
    new FramelessDrag(this);
    QPalette colour = palette();
    colour.setColor(QPalette::Window, windowColour);
    setPalette(colour);
    setAutoFillBackground(true);
    buildEditor();

    tmrImgshow->setObjectName(QStringLiteral("tmrImgshow"));
    tmrImgshow->setInterval(1000);
    connect(tmrImgshow, &QTimer::timeout, this, &frmPic::tmrImgshow_Timer);
    tmrImgshow->start();
    connect(&m_show, &PictureShow::previewDrawn, Image2, &QLabel::setPixmap);
    // The pause look of the button comes back through this signal. cmdStop_Click therefore calls
    // pauseSlides without changing the caption itself, and a pause begun inside the show alters
    // the button too.
    connect(&m_show, &PictureShow::slidesPaused, this, [this] { setPausedLook(true); });
}

frmPic::~frmPic() = default;

void frmPic::buildEditor()
{
    for (QToolButton *image : {imgGGMinfrm, imgGGhidefrm})
        image->setAutoRaise(true);
    imgGGMinfrm->setObjectName(QStringLiteral("imgGGMinfrm"));
    imgGGMinfrm->setText(QStringLiteral("—"));
    imgGGhidefrm->setObjectName(QStringLiteral("imgGGhidefrm"));
    imgGGhidefrm->setText(QStringLiteral("×"));
    nameAll({{FrameFreePictureSet, "FrameFreePictureSet"},
             {FrameFreeAVset, "FrameFreeAVset"},
             {Image2, "Image2"},
             {cboSwithTime, "cboSwithTime"},
             {OptPlayMode[0], "OptPlayMode0"},
             {OptPlayMode[1], "OptPlayMode1"},
             {ListPic, "ListPic"},
             {wmpMasSurface, "wmpMasSurface"},
             {cboPicVol, "cboPicVol"},
             {OptMusicMode[0], "OptMusicMode0"},
             {OptMusicMode[1], "OptMusicMode1"},
             {OptMusicMode[2], "OptMusicMode2"},
             {ListMusicMaster, "ListMusicMaster"},
             {txtAddrErrorLog, "txtAddrErrorLog"}});
    // Never shown by this class. The button serves as the carrier of the "tag" property that
    // cmdReEdit_Click sets and cmdStop_Click consumes.
    cmdGetMaster->hide();
    txtAddrErrorLog->hide();
    txtAddrErrorLog->setReadOnly(true);
    // Beyond this many lines the box drops its oldest ones, so a long run with many wrong paths
    // cannot grow it without limit.
    txtAddrErrorLog->setMaximumBlockCount(MaxPathErrorLines);
    QPalette red = txtAddrErrorLog->palette();
    red.setColor(QPalette::Text, Qt::red);
    txtAddrErrorLog->setPalette(red);
    Image2->setScaledContents(false);
    Image2->setFixedSize(PictureShow::PreviewSize);
    Image2->hide();
    cmdAddPic->setToolTip(QStringLiteral("添加广告播放的图片"));
    ListPic->setToolTip(QStringLiteral("图片列表（广告的编辑列表）"));
    ListMusicMaster->setToolTip(QStringLiteral("影音列表（编辑列表）"));
    cboPicVol->setToolTip(QStringLiteral("取值范围：0-100"));
    // Editable boxes accept text that is not in their lists, so the values have to be checked when
    // they are used or saved.
    for (QComboBox *box : {cboSwithTime, cboPicVol})
        box->setEditable(true);
    wmpMasSurface->setMinimumSize(240, 135);

    auto *top = new QHBoxLayout;
    for (QPushButton *b : {cmdStop, cmdPlay, cmdSave, cmdReEdit})
        top->addWidget(b);
    top->addStretch(1);
    top->addWidget(imgGGMinfrm, 0, Qt::AlignTop);
    top->addWidget(imgGGhidefrm, 0, Qt::AlignTop);

    // Adding a control to this layout moves it from the window into the group box.
    // setFramesEnabled relies on that: disabling the box disables the controls in it, while the
    // buttons of the top row stay usable.
    auto *pictures = new QGridLayout(FrameFreePictureSet);
    pictures->addWidget(Image2, 0, 0, 1, 4);
    pictures->addWidget(new QLabel(QStringLiteral("切换时间"), this), 1, 0);
    pictures->addWidget(cboSwithTime, 1, 1);
    pictures->addWidget(new QLabel(QStringLiteral("秒"), this), 1, 2);
    pictures->addWidget(OptPlayMode[0], 2, 0);
    pictures->addWidget(OptPlayMode[1], 2, 1);
    int column = 0;
    // Three buttons go in each row, starting at row 3. cmdDel is the fifth, so column is 4 and it
    // lands in row 3 + 4 / 3 = 4, column 4 % 3 = 1. Six buttons fill rows 3 and 4, which leaves
    // row 5 for the list; a seventh would collide with it.
    for (QPushButton *b : {cmdPicDown, cmdPicUp, cmdFreePicMoveTop, cmdClear, cmdDel, cmdAddPic})
        pictures->addWidget(b, 3 + column / 3, column % 3), ++column;
    pictures->addWidget(ListPic, 5, 0, 1, 4);

    auto *music = new QGridLayout(FrameFreeAVset);
    music->addWidget(wmpMasSurface, 0, 0, 1, 4);
    music->addWidget(new QLabel(QStringLiteral("个性音量"), this), 1, 0);
    music->addWidget(cboPicVol, 1, 1);
    music->addWidget(new QLabel(QStringLiteral("0-100"), this), 1, 2);
    // The buttons stand in another order than their indexes. The index is the mode number that is
    // loaded and saved, so rearrange the display here and not in the array.
    music->addWidget(OptMusicMode[1], 2, 0);
    music->addWidget(OptMusicMode[2], 2, 1);
    music->addWidget(OptMusicMode[0], 2, 2);
    column = 0;
    for (QPushButton *b :
         {cmdMusicDownMove, cmdMusicUpMove, cmdFreeMusicMoveTop, cmdMusicClear, cmdMusicDel, cmdMusicAdd})
        music->addWidget(b, 3 + column / 3, column % 3), ++column;
    music->addWidget(ListMusicMaster, 5, 0, 1, 4);

    auto *frames = new QHBoxLayout;
    frames->addWidget(FrameFreePictureSet);
    frames->addWidget(FrameFreeAVset);
    auto *page = new QVBoxLayout(this);
    page->addLayout(top);
    page->addLayout(frames, 1);

    connect(cmdPlay, &QPushButton::clicked, this, &frmPic::cmdPlay_Click);
    connect(cmdStop, &QPushButton::clicked, this, &frmPic::cmdStop_Click);
    connect(cmdSave, &QPushButton::clicked, this, &frmPic::cmdSave_Click);
    connect(cmdReEdit, &QPushButton::clicked, this, &frmPic::cmdReEdit_Click);
    connect(imgGGMinfrm, &QToolButton::clicked, this, &QWidget::showMinimized);
    connect(imgGGhidefrm, &QToolButton::clicked, this, &frmPic::imgGGhidefrm_Click);
    connect(ListPic, &QListWidget::itemClicked, this, &frmPic::ListPic_Click);
    connect(ListMusicMaster, &QListWidget::itemDoubleClicked, this, &frmPic::ListMusicMaster_DblClick);

    // Every list edit leaves unsaved changes; typing into a box does not,
    // choosing from its list does.
    const auto edit = [this](QPushButton *button, std::function<void()> action) {
        // The action is copied into the connection, because it runs long after buildEditor has
        // returned. The mark follows every click, also when the action left the list as it was,
        // for example after 删除 with nothing selected.
        connect(button, &QPushButton::clicked, this, [this, action] {
            action();
            markEdited(true);
        });
    };
    const auto removeCurrent = [](QListWidget *list) {
        // An item can be current without being selected, and then nothing is removed. takeItem
        // only detaches the item from the list, so it has to be deleted here.
        if (QListWidgetItem *item = list->currentItem(); item && item->isSelected())
            delete list->takeItem(list->row(item));
    };
    edit(cmdAddPic, [this] { openMultiFiles(ListPic, pictureFilter); });
    edit(cmdMusicAdd, [this] { openMultiFiles(ListMusicMaster, mediaFileFilter()); });
    edit(cmdDel, [this, removeCurrent] { removeCurrent(ListPic); });
    edit(cmdMusicDel, [this, removeCurrent] { removeCurrent(ListMusicMaster); });
    edit(cmdClear, [this] { ListPic->clear(); });
    edit(cmdMusicClear, [this] { ListMusicMaster->clear(); });
    edit(cmdPicUp, [this] { listItemMove(ListPic, -1); });
    edit(cmdMusicUpMove, [this] { listItemMove(ListMusicMaster, -1); });
    edit(cmdPicDown, [this] { listItemMove(ListPic, 1); });
    edit(cmdMusicDownMove, [this] { listItemMove(ListMusicMaster, 1); });
    // The move is given as an offset, as for up and down: from row 4 it is -4, which leads to row
    // 0.
    edit(cmdFreePicMoveTop, [this] { listItemMove(ListPic, -ListPic->currentRow()); });
    edit(cmdFreeMusicMoveTop, [this] { listItemMove(ListMusicMaster, -ListMusicMaster->currentRow()); });
    // activated reports a choice by the operator and not setEditText, so loading a file or
    // correcting a value does not mark the advert as edited.
    for (QComboBox *box : {cboSwithTime, cboPicVol})
        connect(box, &QComboBox::activated, this, [this] { markEdited(true); });
}

void frmPic::Form_Load()
{
    // Clearing first lets this step run again without doubling the entries. The defaults below
    // must come before getPicFile, which checks a mode button only if the file names a mode; after
    // it they would overwrite the loaded choice.
    cboSwithTime->clear();
    for (int s = 5; s <= 60; ++s)
        cboSwithTime->addItem(QString::number(s));
    cboPicVol->clear();
    for (int v = 0; v <= 100; ++v)
        cboPicVol->addItem(QString::number(v));
    cboPicVol->setEditText(QStringLiteral("50"));
    OptMusicMode[1]->setChecked(true);
    OptPlayMode[0]->setChecked(true);
    getPicFile();
    markEdited(false);
    setPausedLook(false);
}

void frmPic::getPicFile()
{
    // The edit mark is left to the caller: Form_Load clears it afterwards, cmdReEdit_Click sets
    // it.
    QStringList log;
    const AdvertFile file = AdvertFile::load(imageFile(), &log);
    for (const QString &line : log)
        logLine(line);
    // Missing files stay in the advert's lists (a drive mounted later finds
    // them again); only the live show skips them.
    ListPic->clear();
    ListPic->addItems(file.pictures);
    if (file.pictureOrder)
        OptPlayMode[*file.pictureOrder]->setChecked(true);
    cboPicVol->setEditText(file.volume);
    cboSwithTime->setEditText(file.switchTime);
    ListMusicMaster->clear();
    ListMusicMaster->addItems(file.music);
    if (file.musicMode)
        OptMusicMode[*file.musicMode]->setChecked(true);
    // No control shows this value. It is kept so that editedAdvert can write it back and a save
    // does not lose it.
    m_noDateMute = file.noDateMute;
}

// The show.

void frmPic::cmdPlay_Click()
{
    // The show reads the widgets as they stand, so edits take effect here even before they are
    // saved.
    m_show.start(PictureShow::Start::HandOverMusic, *this);
}

void frmPic::startTaskShow()
{
    // AdvertControls is a private base, so code outside the class cannot pass this window to the
    // show and has to come through here.
    m_show.start(PictureShow::Start::KeepPlayList, *this);
}

QStringList frmPic::playablePictures()
{
    return playable(ListPic);
}

int frmPic::pictureEntries() const
{
    // Counts missing files too, so it can be larger than the number of entries playablePictures
    // returns. musicEntries relates to playableMusic in the same way.
    return ListPic->count();
}

int frmPic::pictureOrder() const
{
    return checkedIndex(OptPlayMode, 2, 0);
}

QString frmPic::switchTime() const
{
    return cboSwithTime->currentText();
}

int frmPic::musicEntries() const
{
    return ListMusicMaster->count();
}

QStringList frmPic::playableMusic()
{
    return playable(ListMusicMaster);
}

int frmPic::musicMode() const
{
    return checkedIndex(OptMusicMode, 3, 1);
}

void frmPic::mendPersonalVolume()
{
    const QString text = cboPicVol->currentText().trimmed();
    const double level = leadingNumber(text);
    // Corrects the box itself, so the operator sees the value in use. An empty text, 0 and 101 all
    // become 50, while 1 and 100 stay.
    if (text.isEmpty() || level < 1 || level > 100)
        cboPicVol->setEditText(QStringLiteral("50"));
}

int frmPic::personalVolume() const
{
    // Rounds before the range test and leaves the box alone: 72.6 gives 73 and 100.4 gives 100,
    // but 0.4 becomes 0 and so gives 50.
    const double level = std::round(leadingNumber(cboPicVol->currentText()));
    return level >= 1 && level <= 100 ? int(level) : 50;
}

void frmPic::lockSettings()
{
    // The settings stay locked until cmdReEdit_Click enables the frames again.
    setFramesEnabled(false);
}

QStringList frmPic::playable(const QListWidget *list)
{
    // Works on a copy of the texts. Missing entries are taken out of the copy and reported, while
    // the list widget, and with it the next save, keeps them.
    QStringList entries = itemsOf(list);
    const QStringList missing = TaskPlayout::removeMissingPictures(entries);
    appendPathErrorLog(missing);
    for (const QString &line : missing)
        logLine(QStringLiteral("媒体广告：") + line);
    return entries;
}

void frmPic::cmdStop_Click()
{
    // The tag is tested before the caption because cmdReEdit_Click needs a pause in either state.
    // By caption alone, slides that were already paused would start running again. The tag is
    // emptied at once, so the operator's next click follows the caption.
    if (cmdGetMaster->property("tag").toString() == QStringLiteral("OK")) {
        cmdGetMaster->setProperty("tag", QString());
        m_show.pauseSlides();
    } else if (cmdStop->text() == running) {
        m_show.pauseSlides();
    } else if (cmdStop->text() == paused) {
        m_show.runSlideClock(true);
        setPausedLook(false);
    }
}

void frmPic::setPausedLook(bool isPaused)
{
    // The caption holds the present state, while the face names what the next click will do. Both
    // change here together so that they cannot disagree.
    cmdStop->setText(isPaused ? paused : running);
    cmdStop->setIcon(buttonFace(isPaused ? QStringLiteral("播放图片") : QStringLiteral("暂停图片")));
}

void frmPic::tmrImgshow_Timer()
{
    // The preview label starts hidden and is checked once a second, so it can appear up to a
    // second after its first picture arrives.
    Image2->setVisible(!Image2->pixmap().isNull());
}

// With 40000 lines the slice starts at 40000 - 36500 = 3500. For shorter lists the maximum with 0
// keeps the start from going negative. An empty list is skipped, since appending an empty text
// would still add a blank line.
void frmPic::appendPathErrorLog(const QStringList &lines)
{
    // One append for all: a list of hundreds of thousands of wrong paths is
    // laid out once, and only the lines the box keeps are added.
    if (!lines.isEmpty())
        txtAddrErrorLog->appendPlainText(
            lines.sliced(std::max<qsizetype>(0, lines.size() - MaxPathErrorLines)).join(QLatin1Char('\n')));
}

// The editor.

void frmPic::markEdited(bool edited)
{
    // The flag behind saveMarkedRed and the button colour change together, so set neither of them
    // elsewhere.
    m_edited = edited;
    QPalette colour = cmdSave->palette();
    colour.setColor(QPalette::Button, edited ? editedColour : windowColour);
    cmdSave->setPalette(colour);
}

void frmPic::setFramesEnabled(bool enabled)
{
    FrameFreePictureSet->setEnabled(enabled);
    FrameFreeAVset->setEnabled(enabled);
}

void frmPic::setSaveEnabled(bool enabled)
{
    cmdSave->setEnabled(enabled);
}

AdvertFile frmPic::editedAdvert() const
{
    AdvertFile file;
    file.pictures = itemsOf(ListPic);
    file.music = itemsOf(ListMusicMaster);
    // With no button checked these fall back to order 0 and music mode 1, the same defaults that
    // pictureOrder and musicMode give the show.
    file.pictureOrder = OptPlayMode[1]->isChecked() ? 1 : 0;
    file.musicMode = OptMusicMode[2]->isChecked() ? 2 : OptMusicMode[0]->isChecked() ? 0 : 1;
    file.volume = cboPicVol->currentText().trimmed();
    file.switchTime = cboSwithTime->currentText().trimmed();
    file.noDateMute = m_noDateMute;
    return file;
}

void frmPic::cmdSave_Click()
{
    // Nothing is written while a value is bad. The box gets a usable value, the operator is told,
    // and the window stays open with its edit mark, so saving takes another click. The switch time
    // is judged first, so two bad values are reported one after the other.
    switch (AdvertFile::check(cboSwithTime->currentText(), cboPicVol->currentText())) {
    case AdvertFile::Check::BadSwitchTime:
        cboSwithTime->setEditText(QStringLiteral("10"));
        dialogs().showMessage(QStringLiteral("图片播放时间设置不正确！"), QString());
        return;
    case AdvertFile::Check::BadVolume:
        cboPicVol->setEditText(QStringLiteral("50"));
        dialogs().showMessage(QStringLiteral("音量设置不正确！"), QString());
        return;
    case AdvertFile::Check::Ok: break;
    }
    // Reached only with valid settings, so a refused save lets the music preview play on.
    m_preview.stop();
    QString error;
    if (!editedAdvert().save(imageFile(), &error)) {
        // The old file stays as it was, and so do the unsaved edits.
        logLine(QStringLiteral("媒体广告未能保存：") + error);
        dialogs().showMessage(QStringLiteral("写文件时出错"), QString());
        return;
    }
    markEdited(false);
    hide();
}

void frmPic::cmdReEdit_Click()
{
    // Any answer but "6" leaves the playback, the lists and the edit mark untouched.
    if (msgYesNo(QStringLiteral("该操作会停止正在播放的任务！是否要继续？"), QStringLiteral("读出媒体广告内容")) !=
        QStringLiteral("6"))
        return;
    m_playList.CommandStopKey_Click();
    // Must be set directly before the call below, which consumes it and then pauses the slides
    // whatever the button shows.
    cmdGetMaster->setProperty("tag", QStringLiteral("OK"));
    cmdStop_Click();
    getPicFile();
    // Gives back what may have been switched off since: the save button here, and below the two
    // frames that lockSettings disables.
    setSaveEnabled(true);
    markEdited(true);
    setFramesEnabled(true);
}

void frmPic::ListPic_Click()
{
    // The slot takes no item from the signal and asks the list instead, which has no current item
    // when it is empty.
    if (const QListWidgetItem *item = ListPic->currentItem())
        m_show.draw(item->text());
}

void frmPic::ListMusicMaster_DblClick()
{
    if (const QListWidgetItem *item = ListMusicMaster->currentItem())
        m_preview.play(wmpMasSurface->videoWindow(), item->text());
}

void frmPic::imgGGhidefrm_Click()
{
    hide();
    // Only the music preview ends with the window; the slides are left as they are.
    m_preview.stop();
}

void frmPic::showNormalState()
{
    // Centred before it first maps, so it never moves under the pointer.
    if (!m_placed) {
        m_placed = true;
        centreOnScreen(this);
    }
    // Also brings the window back from the minimised state, which a plain show() would keep.
    showNormal();
    raise();
    activateWindow();
    update();
}

void frmPic::paintEvent(QPaintEvent *event)
{
    QWidget::paintEvent(event);
    QPainter painter(this);
    painter.setPen(QColor(0xC2, 0xDD, 0xEB)); // &H00EBDDC2
    // A one-pixel outline reaches one pixel beyond the given width and height. At a width of 100
    // the reduced rectangle covers columns 0 to 99; without the reduction the right and bottom
    // edges would fall outside the window.
    painter.drawRect(rect().adjusted(0, 0, -1, -1));
}

void frmPic::closeEvent(QCloseEvent *event)
{
    // The close is refused and the window hidden instead, so its lists, timer and signal
    // connections live on for the show.
    event->ignore();
    hide();
}

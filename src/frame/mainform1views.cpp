// What the station's other parts show on the console and put into its places.
#include "frame/mainform1.h"

#include "frame/frame11.h"

#include <QLabel>
#include <QLayout>
#include <QPushButton>
#include <QTabWidget>

namespace {
void showText(QLabel *label, const QString &text)
{
    if (label->text() != text)
        label->setText(text);
}
} // namespace

// The last branch takes every value not named before it, so a new Place would land in the window
// settings until it gets a branch of its own. Panels added to the same place stack downwards in
// the order of the calls.
void MainForm1::placePanel(Place place, QWidget *panel)
{
    QWidget *target = place == Place::PlayList      ? playListPlace
                      : place == Place::PreviewList ? previewListPlace
                      : place == Place::TaskGrid    ? taskGridPlace
                      : place == Place::NowPlaying  ? nowPlayingPlace
                                                    : windowSettingsPlace;
    target->layout()->addWidget(panel);
}

// The new panel belongs to the option page as its parent, so the caller must not delete it through
// the reference. Each call makes another panel.
Frame11 &MainForm1::addMessagePanel(MessageLog &log)
{
    return *new Frame11(log, messagePanelPlace);
}

void MainForm1::showListTab(int page)
{
    SSTab1->setCurrentIndex(page);
}

void MainForm1::showTaskTab(int page)
{
    SSTab2->setCurrentIndex(page);
}

void MainForm1::setPlayListTabCaption(const QString &caption)
{
    SSTab1->setTabText(0, caption);
}

void MainForm1::setTitleText(const QString &text)
{
    Label2->setText(text);
}

QString MainForm1::titleText() const
{
    return Label2->text();
}

// An index outside 0 to 3 is ignored.
void MainForm1::showFootLabel(int index, const QString &text)
{
    if (index >= 0 && index < int(lbl_STB_tips.size()))
        showText(lbl_STB_tips[size_t(index)], text);
}

void MainForm1::showDate(const QString &text)
{
    showText(lblTimeNow[0], text);
}

void MainForm1::showTime(const QString &text)
{
    showText(lblTimeNow[1], text);
}

void MainForm1::showMediaName(const QString &text)
{
    showText(lblMusicName, text);
}

// The text is shown as given: the slash in the starting "00:00 /" is part of it and must come from
// the caller.
void MainForm1::showMediaPosition(const QString &text)
{
    showText(Label5, text);
}

void MainForm1::showMediaDuration(const QString &text)
{
    showText(Label6, text);
}

// Copies the sheet of cmdVideoManage, which has no value of its own here and keeps what
// to_backcolor gave it.
void MainForm1::resetFunctionButtonColor(FunctionButton button)
{
    QPushButton *target = button == FunctionButton::Advertising ? cmdOpenAdvertising
                          : button == FunctionButton::Scroll    ? cmdScrollOpen
                                                                : cmdOpenTTS;
    target->setStyleSheet(cmdVideoManage->styleSheet());
}

/*
 * Shows and edits the play window's rectangle as text in four boxes, with preset sizes beside
 * them, and keeps a mark for edits that are not yet saved. Typing, choosing a preset and filling
 * the boxes from code all end in setUnsavedMark, which holds the flag and the save button's colour
 * together. Saving and output to the TV leave as signals, so the receiver reads the boxes back and
 * clears the mark itself.
 */
#include "playback/framewindowsettings.h"

#include "common/namedwidget.h"
#include "playback/playsizerules.h"
#include "store/leadingnumber.h"

#include <QButtonGroup>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

FrameWindowSettings::FrameWindowSettings(QWidget *parent)
    : QGroupBox(QStringLiteral("视窗设置"), parent),
      m_left(new QLineEdit(QStringLiteral("0"), this)),
      m_top(new QLineEdit(QStringLiteral("0"), this)),
      m_width(new QLineEdit(QStringLiteral("1024"), this)),
      m_height(new QLineEdit(QStringLiteral("768"), this)),
      m_save(new QPushButton(QStringLiteral("保存"), this)),
      m_toTv(new QPushButton(QStringLiteral("输出到电视"), this)),
      m_mainSize(new QLabel(QStringLiteral("1024*768"), this)),
      m_secondSize(new QLabel(QStringLiteral("1440*900"), this))
{
    auto *grid = new QGridLayout(this);
    const QString captions[] = {QStringLiteral("X"), QStringLiteral("Y"), QStringLiteral("宽"), QStringLiteral("高")};
    QLineEdit *boxes[] = {m_left, m_top, m_width, m_height};
    for (int i = 0; i < 4; ++i) {
        grid->addWidget(new QLabel(captions[i], this), i, 0);
        grid->addWidget(boxes[i], i, 1);
        // textChanged also fires for setText, so setBoxes and setBoxTexts raise the mark whenever
        // they change a text. A caller that loads stored values has to call setUnsavedMark(false)
        // afterwards.
        connect(boxes[i], &QLineEdit::textChanged, this, [this] { setUnsavedMark(true); });
    }
    const QString presetCaptions[PresetCount] = {QStringLiteral("自定义大小"), QStringLiteral("1024*768"),
                                                 QStringLiteral("1440*900"),   QStringLiteral("1920*1200"),
                                                 QStringLiteral("4096*2160"),  QStringLiteral("2560*1440")};
    auto *group = new QButtonGroup(this);
    for (int i = 0; i < PresetCount; ++i) {
        m_presets[i] = new QRadioButton(presetCaptions[i], this);
        group->addButton(m_presets[i], i);
        grid->addWidget(m_presets[i], i, 2);
        // released comes from a press and release, not from setChecked. That is why selectPreset
        // and the initial choice below leave the width and height boxes alone.
        connect(m_presets[i], &QRadioButton::released, this, [this, i] { OptSizeSet_MouseUp(i); });
    }
    m_presets[5]->setChecked(true);
    grid->addWidget(m_save, 4, 1);
    grid->addWidget(m_toTv, 5, 1);
    grid->addWidget(m_mainSize, 6, 0);
    grid->addWidget(new QLabel(QStringLiteral("主要显示器"), this), 7, 0);
    grid->addWidget(m_secondSize, 6, 1);
    grid->addWidget(new QLabel(QStringLiteral("扩展显示器"), this), 7, 1);
    nameAll({{m_left, "txtPlayLeft"},
             {m_top, "txtPlayTop"},
             {m_width, "txtPlayWidth"},
             {m_height, "txtPlayHeight"},
             {m_save, "cmdSeveSize"},
             {m_toTv, "cmdVideo_out2"},
             {m_mainSize, "lblmain_size"},
             {m_secondSize, "lbl_S_size"}});
    connect(m_save, &QPushButton::clicked, this, &FrameWindowSettings::cmdSeveSize_Clicked);
    connect(m_toTv, &QPushButton::clicked, this, &FrameWindowSettings::cmdVideo_out2_Clicked);
    setUnsavedMark(false);
}

FrameWindowSettings::BoxTexts FrameWindowSettings::boxTexts() const
{
    // The values are matched by position to BoxTexts, which is declared height, width, top, left.
    // Reordering either side would swap values without a compile error.
    return {m_height->text(), m_width->text(), m_top->text(), m_left->text()};
}

void FrameWindowSettings::setBoxTexts(const BoxTexts &texts)
{
    m_height->setText(texts.height);
    m_width->setText(texts.width);
    m_top->setText(texts.top);
    m_left->setText(texts.left);
}

void FrameWindowSettings::showScreenSizes(const QString &primary, const QString &second)
{
    m_mainSize->setText(primary);
    m_secondSize->setText(second);
}

QRect FrameWindowSettings::boxesRect() const
{
    // QRect takes left, top, width, height here, not two corners. setBoxes writes the same four
    // quantities, so a rectangle of 1024 by 768 at 0,0 reads back unchanged.
    return QRect(leadingInt(m_left->text().trimmed()), leadingInt(m_top->text().trimmed()),
                 leadingInt(m_width->text().trimmed()), leadingInt(m_height->text().trimmed()));
}

void FrameWindowSettings::setBoxes(const QRect &rect)
{
    m_left->setText(QString::number(rect.left()));
    m_top->setText(QString::number(rect.top()));
    m_width->setText(QString::number(rect.width()));
    m_height->setText(QString::number(rect.height()));
}

int FrameWindowSettings::selectedPreset() const
{
    // With no button checked the answer is 0, the same as for 自定义大小.
    for (int i = 0; i < PresetCount; ++i) {
        if (m_presets[i]->isChecked())
            return i;
    }
    return 0;
}

void FrameWindowSettings::selectPreset(int i)
{
    // An index outside 0 to 5 is ignored and the present choice stays.
    if (i >= 0 && i < PresetCount)
        m_presets[i]->setChecked(true);
}

void FrameWindowSettings::setUnsavedMark(bool unsaved)
{
    m_unsaved = unsaved;
    // Red (&H0000FF) marks unsaved edits; otherwise the standard button look.
    m_save->setStyleSheet(unsaved ? QStringLiteral("background-color: rgb(255, 0, 0);") : QString());
}

void FrameWindowSettings::OptSizeSet_MouseUp(int i)
{
    // Marked explicitly, because setText with an unchanged text emits nothing and a preset without
    // a size fills no box.
    setUnsavedMark(true);
    if (const auto size = PlaySizeRules::presetSize(i)) {
        m_width->setText(size->first);
        m_height->setText(size->second);
    }
}

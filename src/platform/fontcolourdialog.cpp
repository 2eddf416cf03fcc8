/*
 * Puts Qt's font chooser and a colour button into one modal dialog. choose() loads the caller's
 * values into the chooser and m_rgb, runs the dialog and copies the result back only on OK. While
 * it is open, pickColour() changes m_rgb and showColour() paints it on the button.
 */
#include "platform/fontcolourdialog.h"

#include <QColorDialog>
#include <QDialogButtonBox>
#include <QFontDialog>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

FontColourDialog::FontColourDialog(QWidget *parent)
    : QDialog(parent), m_fonts(new QFontDialog(this)), m_colour(new QPushButton(this))
{
    setWindowTitle(QStringLiteral("字体"));
    // Embedded as a plain widget: its own buttons give way to this dialog's.
    m_fonts->setOptions(QFontDialog::NoButtons | QFontDialog::DontUseNativeDialog);
    // A QFontDialog is a window of its own by default; this flag lets the layout place it inside.
    m_fonts->setWindowFlags(Qt::Widget);
    m_colour->setObjectName(QStringLiteral("colour"));
    m_colour->setMinimumWidth(80);
    connect(m_colour, &QPushButton::clicked, this, &FontColourDialog::pickColour);

    auto *buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);

    auto *colourRow = new QHBoxLayout;
    colourRow->addWidget(new QLabel(QStringLiteral("颜色"), this));
    colourRow->addWidget(m_colour);
    colourRow->addStretch();
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(m_fonts);
    layout->addLayout(colourRow);
    layout->addWidget(buttons);
}

bool FontColourDialog::choose(FontChoice &choice)
{
    QFont font(choice.family);
    // Qt rejects a point size of zero or less, so such a choice opens at 9.
    font.setPointSizeF(choice.pointSize > 0 ? choice.pointSize : 9);
    font.setBold(choice.bold);
    font.setItalic(choice.italic);
    font.setUnderline(choice.underline);
    font.setStrikeOut(choice.strikeOut);
    m_fonts->setCurrentFont(font);
    m_rgb = choice.rgb;
    showColour();
    // Cancelling leaves choice untouched; a colour picked meanwhile stays in m_rgb only until the
    // next choose().
    if (exec() != QDialog::Accepted)
        return false;
    const QFont chosen = m_fonts->currentFont();
    choice.family = chosen.family();
    choice.pointSize = chosen.pointSizeF();
    choice.bold = chosen.bold();
    choice.italic = chosen.italic();
    choice.underline = chosen.underline();
    choice.strikeOut = chosen.strikeOut();
    choice.rgb = m_rgb;
    return true;
}

void FontColourDialog::showColour()
{
    // Padded to six hex digits: 0x00FF00 gives #00ff00, where unpadded it would be #ff00.
    m_colour->setStyleSheet(QStringLiteral("background-color: #%1;").arg(m_rgb, 6, 16, QLatin1Char('0')));
}

void FontColourDialog::pickColour()
{
    const QColor colour = QColorDialog::getColor(QColor::fromRgb(m_rgb), this);
    // An invalid colour means the picker was cancelled.
    if (!colour.isValid())
        return;
    // rgb() carries alpha in its top byte; the mask drops it, as showColour() needs six digits.
    m_rgb = colour.rgb() & 0xFFFFFF;
    showColour();
}

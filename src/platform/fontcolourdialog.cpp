#include "platform/fontcolourdialog.h"

#include <QColorDialog>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QDoubleValidator>
#include <QFontDatabase>
#include <QFontDialog>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include <algorithm>

namespace {
constexpr double SmallestSize = 1;
constexpr double LargestSize = 1638;

QString sizeText(double size)
{
    return QString::number(size, 'g', 6);
}
} // namespace

FontColourDialog::FontColourDialog(QWidget *parent)
    : QDialog(parent),
      m_fonts(new QFontDialog(this)),
      m_size(new QComboBox(this)),
      m_colour(new QPushButton(this))
{
    setWindowTitle(QStringLiteral("字体"));
    // Embedded as a plain widget: its own buttons give way to this dialog's.
    m_fonts->setOptions(QFontDialog::NoButtons | QFontDialog::DontUseNativeDialog);
    m_fonts->setWindowFlags(Qt::Widget);
    hideWholeSizeBox();
    showChineseSample();

    m_size->setObjectName(QStringLiteral("sizeBox"));
    m_size->setEditable(true);
    m_size->setInsertPolicy(QComboBox::NoInsert);
    for (int size : QFontDatabase::standardSizes())
        m_size->addItem(QString::number(size));
    auto *validator = new QDoubleValidator(SmallestSize, LargestSize, 2, m_size);
    validator->setNotation(QDoubleValidator::StandardNotation);
    validator->setLocale(QLocale::c());
    m_size->setValidator(validator);
    m_size->setMinimumContentsLength(6);
    connect(m_size, &QComboBox::currentTextChanged, this, &FontColourDialog::showSizeInSample);
    // An editable box keeps Enter to itself; here it confirms, as in every box of a dialog.
    connect(m_size->lineEdit(), &QLineEdit::returnPressed, this, &QDialog::accept);
    m_colour->setObjectName(QStringLiteral("colour"));
    m_colour->setMinimumWidth(80);
    connect(m_colour, &QPushButton::clicked, this, &FontColourDialog::pickColour);

    auto *buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);

    auto *sizeLabel = new QLabel(QStringLiteral("大小(&S)"), this);
    sizeLabel->setBuddy(m_size);
    auto *row = new QHBoxLayout;
    row->addWidget(sizeLabel);
    row->addWidget(m_size);
    row->addSpacing(24);
    row->addWidget(new QLabel(QStringLiteral("颜色"), this));
    row->addWidget(m_colour);
    row->addStretch();
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(m_fonts);
    layout->addLayout(row);
    layout->addWidget(buttons);
}

std::optional<double> FontColourDialog::sizeOf(const QString &text)
{
    bool ok = false;
    const double size = QLocale::c().toDouble(text.trimmed(), &ok);
    if (!ok || size < SmallestSize || size > LargestSize)
        return std::nullopt;
    return size;
}

void FontColourDialog::hideWholeSizeBox()
{
    // Qt's size column: the box with a whole-number validator, its label and
    // its list, one column of the dialog's grid (the effects and the sample
    // span several columns).
    auto *grid = qobject_cast<QGridLayout *>(m_fonts->layout());
    const QList<QLineEdit *> edits = m_fonts->findChildren<QLineEdit *>();
    const auto whole = std::find_if(edits.cbegin(), edits.cend(), [](const QLineEdit *edit) {
        return qobject_cast<const QIntValidator *>(edit->validator()) != nullptr;
    });
    if (!grid || whole == edits.cend())
        return;
    int row = 0, sizeColumn = 0, rows = 0, columns = 0;
    grid->getItemPosition(grid->indexOf(*whole), &row, &sizeColumn, &rows, &columns);
    for (int i = 0; i < grid->count(); ++i) {
        int column = 0;
        grid->getItemPosition(i, &row, &column, &rows, &columns);
        if (QWidget *widget = grid->itemAt(i)->widget(); widget && column == sizeColumn && columns == 1)
            widget->hide();
    }
}

void FontColourDialog::showChineseSample()
{
    // Qt's sample reads "AaBbYyZz" until a writing system is picked; the
    // station's texts are Chinese. The list of faces stays unfiltered.
    for (QLineEdit *edit : m_fonts->findChildren<QLineEdit *>()) {
        if (edit->text() == QLatin1String("AaBbYyZz"))
            edit->setText(QFontDatabase::writingSystemSample(QFontDatabase::SimplifiedChinese));
    }
}

bool FontColourDialog::choose(FontChoice &choice)
{
    const double size = choice.pointSize > 0 ? choice.pointSize : 9;
    QFont font(choice.family);
    font.setPointSizeF(size);
    font.setBold(choice.bold);
    font.setItalic(choice.italic);
    font.setUnderline(choice.underline);
    font.setStrikeOut(choice.strikeOut);
    m_fonts->setCurrentFont(font);
    m_shown = m_fonts->currentFont();
    m_size->setCurrentText(sizeText(size));
    m_rgb = choice.rgb;
    showColour();
    if (exec() != QDialog::Accepted)
        return false;
    // What the operator left as the dialog showed it stays as it was given.
    const QFont chosen = m_fonts->currentFont();
    const auto take = [&](auto &field, auto(QFont::*get)() const) {
        if ((chosen.*get)() != (m_shown.*get)())
            field = (chosen.*get)();
    };
    take(choice.family, &QFont::family);
    take(choice.bold, &QFont::bold);
    take(choice.italic, &QFont::italic);
    take(choice.underline, &QFont::underline);
    take(choice.strikeOut, &QFont::strikeOut);
    choice.pointSize = sizeOf(m_size->currentText()).value_or(size);
    choice.rgb = m_rgb;
    return true;
}

void FontColourDialog::showSizeInSample()
{
    const std::optional<double> size = sizeOf(m_size->currentText());
    if (!size)
        return;
    QFont font = m_fonts->currentFont();
    font.setPointSizeF(*size);
    m_fonts->setCurrentFont(font);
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

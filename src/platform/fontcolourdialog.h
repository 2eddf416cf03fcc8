#pragma once

#include "platform/dialogservice.h"

#include <QDialog>
#include <QFont>

#include <optional>

class QComboBox;
class QFontDialog;
class QPushButton;

// One dialog for a font with its effects and its text colour, which Qt's
// own font dialog lacks. Lives as long as its opener, so its last values
// stay between uses; every opener primes it with its own.
//
// Qt's font dialog takes whole sizes only, and opens on another face when it
// cannot find the one it is given. So the size box here is the dialog's own
// and takes fractional sizes ("10.5"), and a face or style left as the
// dialog showed it comes back as it was primed (a face it could not find, a
// bold the face it showed instead lacks).
class FontColourDialog final : public QDialog {
    Q_OBJECT
public:
    explicit FontColourDialog(QWidget *parent = nullptr);

    // Opens modally on choice; true with the confirmed choice.
    bool choose(FontChoice &choice);

    // The size a size box's text stands for; nullopt for no size.
    static std::optional<double> sizeOf(const QString &text);

private:
    void hideWholeSizeBox();
    void showChineseSample();
    void showSizeInSample();
    void showColour();
    void pickColour();

    QFontDialog *m_fonts;
    QComboBox *m_size;
    QPushButton *m_colour;
    QFont m_shown; // the face and styles the dialog showed on opening
    quint32 m_rgb = 0;
};

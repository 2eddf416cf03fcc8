#pragma once

#include <QGroupBox>

class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;

// The frame "视窗设置": the play window's rectangle in four boxes (pixels,
// relative to the primary screen), the size presets, the save button with
// its unsaved mark, 输出到电视 and the two screen-size labels. It only shows
// and edits; PlayWindowPlacement does the saving and probing.
class FrameWindowSettings : public QGroupBox {
    Q_OBJECT
public:
    static constexpr int PresetCount = 6;

    explicit FrameWindowSettings(QWidget *parent = nullptr);

    // The four boxes' texts as they stand (txtPlayHeight, txtPlayWidth, txtPlayTop, txtPlayLeft).
    struct BoxTexts {
        QString height;
        QString width;
        QString top;
        QString left;
    };
    BoxTexts boxTexts() const;
    void setBoxTexts(const BoxTexts &texts);
    // lblmain_size and lbl_S_size: the primary and the second screen's sizes.
    void showScreenSizes(const QString &primary, const QString &second);

    // The boxes' numbers (leading numbers) as a rectangle.
    QRect boxesRect() const;
    void setBoxes(const QRect &rect);

    int selectedPreset() const;
    // Selects a preset without running its step.
    void selectPreset(int i);

    // The red mark of unsaved edits.
    bool unsavedMarked() const { return m_unsaved; }
    void setUnsavedMark(bool unsaved);

    // A button release on preset i: mark, then fill width and height.
    void OptSizeSet_MouseUp(int i);

Q_SIGNALS:
    void cmdSeveSize_Clicked();
    void cmdVideo_out2_Clicked();

private:
    QLineEdit *m_left;
    QLineEdit *m_top;
    QLineEdit *m_width;
    QLineEdit *m_height;
    QPushButton *m_save;
    QPushButton *m_toTv;
    QRadioButton *m_presets[PresetCount];
    QLabel *m_mainSize;
    QLabel *m_secondSize;
    bool m_unsaved = false;
};

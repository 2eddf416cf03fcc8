#pragma once

#include <QWidget>

class QLabel;
class QTimer;
class QToolButton;

// What the splash asks of the station.
class SplashTarget {
public:
    virtual ~SplashTarget() = default;
    // Whether the console's start delay runs. Reading it loads the console
    // when it is not loaded yet, as the first tick does.
    virtual bool startDelayRunning() = 0;
    // Loads the console without showing it, when not loaded yet.
    virtual void loadMainForm() = 0;
};

// The splash window: shown at start while the console loads, and later as a
// please-wait note. Its first dots tick loads the console.
class FrmTips : public QWidget {
    Q_OBJECT
public:
    // target must outlive the splash.
    explicit FrmTips(SplashTarget &target, QWidget *parent = nullptr);

    // Starts the dots and shows the splash centred on the screen.
    void Form_Load();
    // Shows the splash with its dots running (the day gate's please-wait note).
    void showPleaseWait();
    // Hides the splash and stops the dots.
    void hideTips();

    // A box or file dialog opens: the always-on-top splash would cover it and
    // take the click meant for it, so the splash stands aside (hidden) until
    // the last open box has closed. It then comes back if it is still wanted:
    // shown before and not hidden meanwhile, or shown while standing aside.
    void stepAside();
    void comeBack();
    // Whether the splash is meant to show, standing aside or not.
    bool wanted() const { return m_wanted; }

public Q_SLOTS:
    void tmrTipsLoading_Timer();
    void tmrDelayRunMainForm_Timer();
    void Image1_Click();

protected:
    void mouseReleaseEvent(QMouseEvent *event) override;
    void paintEvent(QPaintEvent *event) override;

private:
    void showWanted();
    void hideUnwanted();

    QLabel *lblTips;
    QToolButton *Image1;
    QTimer *tmrDelayRunMainForm;
    QTimer *tmrTipsLoading;
    int dotCount = 0;
    SplashTarget &m_target;
    bool m_wanted = false;
    int m_asideCount = 0;
};

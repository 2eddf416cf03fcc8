#include "frame/splashasidedialogs.h"

#include "frame/frmtips.h"

#include <QPointer>

SplashAsideDialogs::SplashAsideDialogs(DialogService &boxes, SplashHolder &splash)
    : m_boxes(boxes),
      m_splash(splash)
{
}

template<typename Open>
auto SplashAsideDialogs::withSplashAside(Open open)
{
    struct Aside {
        QPointer<FrmTips> splash;
        explicit Aside(FrmTips *tips)
            : splash(tips)
        {
            if (splash)
                splash->stepAside();
        }
        ~Aside()
        {
            if (splash)
                splash->comeBack();
        }
    } aside(m_splash.madeSplash());
    return open();
}

int SplashAsideDialogs::askYesNo(const QString &prompt, const QString &title)
{
    return withSplashAside([&] { return m_boxes.askYesNo(prompt, title); });
}

void SplashAsideDialogs::showMessage(const QString &text, const QString &title)
{
    withSplashAside([&] { m_boxes.showMessage(text, title); });
}

QStringList SplashAsideDialogs::openFiles(const QString &title, const QString &filter, const QString &selectedFilter)
{
    return withSplashAside([&] { return m_boxes.openFiles(title, filter, selectedFilter); });
}

bool SplashAsideDialogs::chooseFont(FontChoice &choice)
{
    return withSplashAside([&] { return m_boxes.chooseFont(choice); });
}

bool SplashAsideDialogs::chooseColour(quint32 &rgb)
{
    return withSplashAside([&] { return m_boxes.chooseColour(rgb); });
}

QString SplashAsideDialogs::chooseFolder(const QString &title)
{
    return withSplashAside([&] { return m_boxes.chooseFolder(title); });
}

QString SplashAsideDialogs::openFile(const QString &title, const QString &filter, const QString &selectedFilter)
{
    return withSplashAside([&] { return m_boxes.openFile(title, filter, selectedFilter); });
}

QString SplashAsideDialogs::saveFile(const QString &title, const QString &filter, const QString &selectedFilter)
{
    return withSplashAside([&] { return m_boxes.saveFile(title, filter, selectedFilter); });
}

#include "fakes/scripteddialogs.h"

ScriptedDialogs::ScriptedDialogs()
{
    installDialogs(this);
}

ScriptedDialogs::~ScriptedDialogs()
{
    installDialogs(nullptr);
}

int ScriptedDialogs::askYesNo(const QString &prompt, const QString &title)
{
    asked.append({QStringLiteral("yesno"), prompt, title});
    return m_yesNo.isEmpty() ? No : m_yesNo.dequeue();
}

void ScriptedDialogs::showMessage(const QString &text, const QString &title)
{
    asked.append({QStringLiteral("message"), text, title});
}

QStringList ScriptedDialogs::openFiles(const QString &title, const QString &filter, const QString &selectedFilter)
{
    asked.append({QStringLiteral("files"), title, title});
    lastFilter = filter;
    lastSelectedFilter = selectedFilter;
    return m_files.isEmpty() ? QStringList() : m_files.dequeue();
}

QString ScriptedDialogs::chooseFolder(const QString &title)
{
    asked.append({QStringLiteral("folder"), title, title});
    return m_folders.isEmpty() ? QString() : m_folders.dequeue();
}

QStringList ScriptedDialogs::messages() const
{
    QStringList texts;
    for (const Asked &a : asked)
        if (a.kind == QLatin1String("message"))
            texts.append(a.text);
    return texts;
}

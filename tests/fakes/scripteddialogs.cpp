/*
 * Each box is first added to asked and then answered from the queue for its kind, oldest answer
 * first. An empty queue gives the cancel value: No, an empty list, an empty string or false.
 * Nothing blocks, so code under test runs straight through its dialogs.
 */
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
    // A file dialog has no prompt, so its title fills both text and title.
    asked.append({QStringLiteral("files"), title, title});
    lastFilter = filter;
    lastSelectedFilter = selectedFilter;
    return m_files.isEmpty() ? QStringList() : m_files.dequeue();
}

bool ScriptedDialogs::chooseFont(FontChoice &choice)
{
    asked.append({QStringLiteral("font"), choice.family, QString()});
    // Saved before choice is overwritten, so a test can see what the dialog was opened with. On
    // cancel the caller's choice stays untouched.
    fontShown = choice;
    if (m_fonts.isEmpty())
        return false;
    choice = m_fonts.dequeue();
    return true;
}

bool ScriptedDialogs::chooseColour(quint32 &rgb)
{
    // Logged in hexadecimal without leading zeros: 0x00ff00 becomes "ff00".
    asked.append({QStringLiteral("colour"), QString::number(rgb, 16), QString()});
    colourShown = rgb;
    if (m_colours.isEmpty())
        return false;
    rgb = m_colours.dequeue();
    return true;
}

QString ScriptedDialogs::chooseFolder(const QString &title)
{
    asked.append({QStringLiteral("folder"), title, title});
    return m_folders.isEmpty() ? QString() : m_folders.dequeue();
}

QString ScriptedDialogs::openFile(const QString &title, const QString &filter, const QString &selectedFilter)
{
    asked.append({QStringLiteral("file"), title, title});
    lastFilter = filter;
    lastSelectedFilter = selectedFilter;
    return m_singleFiles.isEmpty() ? QString() : m_singleFiles.dequeue();
}

QString ScriptedDialogs::saveFile(const QString &title, const QString &filter, const QString &selectedFilter)
{
    asked.append({QStringLiteral("save"), title, title});
    lastFilter = filter;
    lastSelectedFilter = selectedFilter;
    // Shares its queue with openFile, so answers must be scripted in the order in which open and
    // save dialogs appear.
    return m_singleFiles.isEmpty() ? QString() : m_singleFiles.dequeue();
}

QStringList ScriptedDialogs::messages() const
{
    QStringList texts;
    // Picks the message boxes out of the common record, which keeps their order; questions and
    // choosers are skipped.
    for (const Asked &a : asked)
        if (a.kind == QLatin1String("message"))
            texts.append(a.text);
    return texts;
}

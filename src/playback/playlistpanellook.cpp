// The play list's look: its short-name twin and its colours.
#include "playback/playlistpanel.h"

#include "playback/playlistrules.h"

#include <QApplication>
#include <QListWidget>

void PlayListPanel::updata_playlist(bool blnshowlist2)
{
    QListWidget *soucelist = ListManualPlayFile;
    QListWidget *referencelist = ListLowPathName;
    referencelist->setVisible(blnshowlist2);
    soucelist->setVisible(!blnshowlist2);
    if (!blnshowlist2)
        return;
    QStringList full;
    for (int i = 0; i < soucelist->count(); ++i)
        full.append(soucelist->item(i)->text());
    QStringList shown;
    for (int i = 0; i < referencelist->count(); ++i)
        shown.append(referencelist->item(i)->text());
    if (!PlayListRules::shortListInStep(full, shown)) {
        referencelist->clear();
        referencelist->addItems(PlayListRules::shortNames(full));
    }
    // Both lists share one cell of the layout, which gives them one height
    // (the hidden full list's own height means nothing).
    m_updateCalls = m_updateCalls >= 10000 ? 0 : m_updateCalls + 1;
    if (referencelist->count() > 0 && m_updateCalls > 3) {
        m_updateCalls = 0;
        referencelist->setCurrentRow(soucelist->currentRow());
    }
    referencelist->setPalette(soucelist->palette());
}

void PlayListPanel::main_playlist_color(bool chkListColor, QWidget *ListDateNoPlay)
{
    const QPalette standard = QApplication::palette();
    QPalette palette = standard;
    if (chkListColor) {
        // On a list in the highlight colour the selection turns the colours
        // round, so the playing entry still stands out.
        const QColor highlight = standard.color(QPalette::Active, QPalette::Highlight);
        const QColor highlightedText = standard.color(QPalette::Active, QPalette::HighlightedText);
        palette.setColor(QPalette::Base, highlight);
        palette.setColor(QPalette::Text, highlightedText);
        palette.setColor(QPalette::Highlight, highlightedText);
        palette.setColor(QPalette::HighlightedText, highlight);
    } else {
        palette.setColor(QPalette::Base, Qt::white);
    }
    for (QWidget *list : {static_cast<QWidget *>(ListManualPlayFile), ListDateNoPlay}) {
        if (list)
            list->setPalette(palette);
    }
}

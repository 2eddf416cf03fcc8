#pragma once

#include "common/longlivedwindow.h"

#include <array>

class BgMusicTarget;
class QListWidget;
class QPushButton;

// The background-music picker. Loaded hidden at start; its load reads the
// preset list from 【BGMUSIC】.ini. An opener shows it with the Tag that
// names its own box; 确定 saves the list, hands the selected path to that box
// and hides the picker. Its close box drops unsaved changes: the next opening
// loads the list again.
class frmBGmusic : public LongLivedWindow {
    Q_OBJECT
public:
    static constexpr auto SpeechWindowTag = "TTSAppMain.txtBG_path.text";
    static constexpr auto SpeechTaskEditorTag = "frmTTSModify.txtTTS_BGmusic.text";

    explicit frmBGmusic(BgMusicTarget &target, QWidget *parent = nullptr);

    // Fills the list from the preset file.
    void Form_Load();

    // Shows the picker in its normal state for the box that tag names,
    // loading the list again when the picker was closed since.
    void openFor(const QString &tag);

    // Rewrites the preset file from the list.
    void BGM_save();
    // Writes the path into the box that tag names (exactly one of the two
    // tags; any other writes nothing), then empties Tag.
    void file_to_obj(const QString &tag, const QString &path);

    void cmdBGedit_Click(int index);

    // The tag of the box the picker was last opened for, empty once it was
    // handed its path.
    QString Tag;

protected:
    void closeEvent(QCloseEvent *event) override;

private:
    void confirm();

    BgMusicTarget &m_target;
    QListWidget *listBGmusic;
    std::array<QPushButton *, 8> cmdBGedit;

    bool m_closed = false;
};

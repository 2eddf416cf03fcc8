#pragma once

#include "speech/scriptlibrary.h"

#include <QAbstractTableModel>

#include <optional>

// The rows of the script grid: number, topic, section (hidden), text and an
// empty hidden column. With no script it holds one empty row.
class ScriptGridModel : public QAbstractTableModel {
    Q_OBJECT
public:
    enum Column { Number, Topic, Section, Text, Spare, ColumnCount };

    using QAbstractTableModel::QAbstractTableModel;

    void setScripts(const QList<Script> &scripts);
    // The script of a row; nullopt for the empty row.
    std::optional<Script> script(int row) const;
    int scriptCount() const { return int(m_scripts.size()); }
    // With list colouring the topic and text columns are coloured.
    void setListColour(bool on);

    // Column widths in twips; 0 hides the column.
    static int widthTwips(int column);

    int rowCount(const QModelIndex &parent = {}) const override;
    int columnCount(const QModelIndex &parent = {}) const override;
    QVariant data(const QModelIndex &index, int role) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;

private:
    QList<Script> m_scripts;
    bool m_listColour = false;
};

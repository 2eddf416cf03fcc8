#include "speech/scriptlisttab.h"

#include "common/dialoghelpers.h"
#include "platform/dialogservice.h"
#include "speech/scriptlibrary.h"

#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTableWidget>

namespace {

constexpr int TopicColumn = 1;
constexpr int SectionColumn = 2;
constexpr int TextColumn = 3;

void setCell(QTableWidget *grid, int row, int column, const QString &text)
{
    auto *cell = new QTableWidgetItem(text);
    if (column == TopicColumn || column == TextColumn)
        cell->setTextAlignment(Qt::AlignLeft | Qt::AlignTop);
    grid->setItem(row, column, cell);
}

QString cellText(const QTableWidget *grid, int row, int column)
{
    const QTableWidgetItem *cell = row > 0 ? grid->item(row, column) : nullptr;
    return cell ? cell->text() : QString();
}

void message(const QString &text)
{
    dialogs().showMessage(text, QString());
}

} // namespace

ScriptListTab::ScriptListTab(const Widgets &widgets, QObject *parent) : QObject(parent), m_w(widgets)
{
    m_w.grid->setColumnCount(5);
    m_w.grid->setRowCount(2);
    const QStringList titles{QStringLiteral("序号"), QStringLiteral("          文稿主题"), QStringLiteral("定位"),
                             QStringLiteral("                         文稿内容"), QString()};
    const QList<int> widths{450, 3000, 0, 10000, 0}; // twips
    for (int column = 0; column < 5; ++column) {
        m_w.grid->setItem(0, column, new QTableWidgetItem(titles.at(column)));
        m_w.grid->setColumnWidth(column, widths.at(column) / 15);
        m_w.grid->setColumnHidden(column, widths.at(column) == 0);
    }
    for (int i = 0; i < 6; ++i)
        connect(m_w.cmdPresentation[i], &QPushButton::clicked, this, [this, i] { cmdPresentation_Click(i); });
    connect(m_w.cmdKeyword, &QPushButton::clicked, this, [this] { cmdKeyword_Click(); });
    connect(m_w.grid, &QTableWidget::currentCellChanged, this, [this] { selectRow(); });
    connect(m_w.grid, &QTableWidget::cellDoubleClicked, this, [this] { cmdPresentation_Click(3); });
}

void ScriptListTab::show(const QList<Script> &scripts)
{
    m_w.grid->setRowCount(1 + std::max<qsizetype>(1, scripts.size()));
    for (int column = 0; column < 5; ++column)
        delete m_w.grid->takeItem(1, column);
    for (int row = 1; row <= scripts.size(); ++row) {
        const Script &script = scripts.at(row - 1);
        setCell(m_w.grid, row, 0, QString::number(row));
        setCell(m_w.grid, row, TopicColumn, script.topic);
        setCell(m_w.grid, row, SectionColumn, QString::number(script.section));
        setCell(m_w.grid, row, TextColumn, script.text);
        setCell(m_w.grid, row, 4, QString());
    }
    HFPnColsColor();
}

void ScriptListTab::get_Pstn()
{
    show(ScriptLibrary::load());
}

void ScriptListTab::cmdKeyword_Click()
{
    const QString keyword = m_w.txtKeyword->text();
    if (keyword.isEmpty()) {
        message(QStringLiteral("关键字不允许为空"));
        return;
    }
    const QList<Script> hits = ScriptLibrary::search(keyword);
    if (hits.isEmpty()) {
        message(QStringLiteral("没有查找到任务"));
        HFPnColsColor();
        return;
    }
    show(hits);
}

void ScriptListTab::cmdPresentation_Click(int index)
{
    switch (index) {
    case 0:
    case 2:
    case 3:
        if (openEditor)
            openEditor(index == 0 ? QStringLiteral("增加文稿")
                                  : index == 2 ? QStringLiteral("编辑文稿") : QStringLiteral("查看文稿"));
        break;
    case 1:
        if (msgYesNo(QStringLiteral("确定要删除吗"), QStringLiteral("提示")) == QLatin1String("6")) {
            del_Presentation();
            HFPnColsColor();
        }
        break;
    case 4:
        get_Pstn();
        break;
    case 5:
        m_w.mainText->setPlainText(txtPresentationContent);
        break;
    }
}

void ScriptListTab::del_Presentation()
{
    m_w.grid->setEnabled(false);
    m_w.cmdPresentation[1]->setEnabled(false);
    const QString topic = selectedTopic();
    const int visibleRows = m_w.grid->rowCount() - 1;
    if (!ScriptLibrary::mayDelete(visibleRows, topic, m_w.txtKeyword->text())) {
        m_w.grid->setEnabled(true);
        m_w.cmdPresentation[1]->setEnabled(true);
        message(QStringLiteral("至少保留一条任务"));
        return;
    }
    if (!topic.isEmpty())
        ScriptLibrary::remove(topic);
    get_Pstn();
    m_w.cmdPresentation[1]->setEnabled(true);
    m_w.grid->setEnabled(true);
}

void ScriptListTab::selectRow()
{
    txtPresentationContent = ScriptLibrary::readText(selectedTopic());
}

int ScriptListTab::selectedSection() const
{
    return cellText(m_w.grid, m_w.grid->currentRow(), SectionColumn).toInt();
}

QString ScriptListTab::selectedTopic() const
{
    return cellText(m_w.grid, m_w.grid->currentRow(), TopicColumn);
}

void ScriptListTab::HFPnColsColor()
{
    QTableWidget *grid = m_w.grid;
    const bool coloured = listColorOn && listColorOn();
    for (int row = 1; row < grid->rowCount(); ++row)
        for (int column = 0; column < grid->columnCount(); ++column) {
            QTableWidgetItem *cell = grid->item(row, column);
            if (!cell) {
                cell = new QTableWidgetItem;
                grid->setItem(row, column, cell);
            }
            QColor back(Qt::white);
            if (coloured && column == TopicColumn)
                back = QColor(0xff, 0xe0, 0xc0); // &H00C0E0FF
            else if (coloured && column == TextColumn)
                back = QColor(0xff, 0xc0, 0xc0); // &H00C0C0FF
            cell->setBackground(back);
            cell->setForeground(QColor(Qt::black));
        }
}

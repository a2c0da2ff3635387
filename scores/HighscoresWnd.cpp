#include "scores/HighscoresWnd.h"

#include <QHeaderView>
#include <QInputDialog>
#include <QLineEdit>
#include <QShowEvent>
#include <QTableWidgetItem>

#include "platform/qt/FreshKeysOnly.h"
#include "platform/qt/NumberText.h"
#include "ui_HighscoresWin.h"

namespace {

constexpr int PositionColumnWidth = 40;
constexpr int UserColumnWidth = 238;
constexpr int ScoreColumnWidth = 80;

QTableWidgetItem* Cell(const QString& text, Qt::Alignment alignment = Qt::AlignLeft) {
    auto* item = new QTableWidgetItem(text);
    item->setTextAlignment(alignment | Qt::AlignVCenter);
    return item;
}

}  // namespace

THighscoresWin::THighscoresWin(QWidget* owner, ScoreTable& table)
    : QDialog(owner),
      ui(std::make_unique<Ui::THighscoresWin>()),
      FormStorage1(*this, "THighscoresWin"),
      FTable(table) {
    ui->setupUi(this);
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                   Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint);
    setFixedSize(size());
    QHeaderView* header = ui->List->horizontalHeader();
    header->setSectionsClickable(false);
    header->setDefaultAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    header->resizeSection(0, PositionColumnWidth);
    header->resizeSection(1, UserColumnWidth);
    header->resizeSection(2, ScoreColumnWidth);
    ui->List->horizontalHeaderItem(2)->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
    // Rows as tight as a report list's, so that most of the ten show at once.
    ui->List->verticalHeader()->setDefaultSectionSize(ui->List->fontMetrics().height() + 4);
    connect(ui->btnClose, &QPushButton::clicked, this, &THighscoresWin::btnCloseClick);
}

THighscoresWin::~THighscoresWin() = default;

void THighscoresWin::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    if (!event->spontaneous()) {
        FormShow();
    }
}

void THighscoresWin::FormShow() {
    QTableWidget& list = *ui->List;
    for (std::int32_t i = 0; i < FTable.GetCount(); ++i) {
        const TScore& entry = FTable.GetEntry(i);
        const int row = list.rowCount();
        list.insertRow(row);
        list.setItem(row, 0, Cell(QString::number(i + 1)));
        list.setItem(row, 1, Cell(QString::fromStdString(entry.GetName())));
        list.setItem(row, 2, Cell(ScoreText(entry.GetScore()), Qt::AlignRight));
    }
}

void THighscoresWin::btnCloseClick() {
    close();
}

void THighscoresWin::NewRecord(std::int32_t score) {
    auto entry = std::make_unique<TScore>(score);

    QInputDialog dialog(this);
    dialog.setWindowTitle(tr("Tesmo - Highscore"));
    dialog.setLabelText(tr("Please enter your name"));
    dialog.setInputMode(QInputDialog::TextInput);
    dialog.setTextValue(QString());
    if (auto* edit = dialog.findChild<QLineEdit*>()) {
        edit->setMaxLength(MaxNameLength);
    }
    // Enter and Space of the game that has just ended must not confirm or begin the name.
    const FreshKeysOnly freshKeys(dialog);
    const bool confirmed = dialog.exec() == QDialog::Accepted;
    entry->SetName(confirmed ? dialog.textValue().toStdString() : std::string(NoName));

    FTable.Add(std::move(entry));
    exec();
}

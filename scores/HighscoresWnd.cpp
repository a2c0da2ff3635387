#include "scores/HighscoresWnd.h"

#include <QApplication>
#include <QHeaderView>
#include <QInputDialog>
#include <QLineEdit>
#include <QShowEvent>
#include <QTableWidgetItem>

#include "platform/qt/ExitRescue.h"
#include "platform/qt/FreshKeysOnly.h"
#include "platform/qt/NumberText.h"
#include "platform/qt/OneLineValidator.h"
#include "ui_HighscoresWin.h"

namespace {

constexpr int PositionColumnWidth = 40;
constexpr int UserColumnWidth = 238;
constexpr int ScoreColumnWidth = 80;
constexpr int DesignedLeft = 203;
constexpr int DesignedTop = 160;
// Long enough for another copy's commit, too short to be noticed.
constexpr std::chrono::milliseconds FirstLockWait{50};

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
    // Where the window opens until a placement is stored; a dialog that was never moved would be
    // centred instead.
    move(DesignedLeft, DesignedTop);
    QHeaderView* header = ui->List->horizontalHeader();
    header->setSectionsClickable(false);
    header->setDefaultAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    header->resizeSection(0, PositionColumnWidth);
    header->resizeSection(1, UserColumnWidth);
    header->resizeSection(2, ScoreColumnWidth);
    ui->List->horizontalHeaderItem(2)->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
    // Rows as tight as a report list's, so that most of the ten show at once.
    ui->List->verticalHeader()->setDefaultSectionSize(ui->List->fontMetrics().height() + 4);
    ui->List->setAccessibleName(tr("Highscores"));
    connect(ui->btnClose, &QPushButton::clicked, this, &THighscoresWin::btnCloseClick);
    FormStorage1.Restore();
}

THighscoresWin::~THighscoresWin() = default;

void THighscoresWin::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    if (!event->spontaneous()) {
        FormShow();
    }
}

void THighscoresWin::FormShow() {
    // What other copies of the game stored meanwhile shows too.
    FTable.Refresh();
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

    // Centred over the window the game ended in: this window is not shown yet.
    QInputDialog dialog(QApplication::activeWindow());
    dialog.setWindowTitle(tr("Tesmo - Highscore"));
    dialog.setLabelText(tr("Please enter your name"));
    dialog.setInputMode(QInputDialog::TextInput);
    dialog.setTextValue(QString());
    if (auto* edit = dialog.findChild<QLineEdit*>()) {
        edit->setValidator(new OneLineValidator(MaxNameLength, edit));
    }
    // Enter and Space of the game that has just ended must not confirm or begin the name.
    const FreshKeysOnly freshKeys(dialog);
    bool confirmed = false;
    {
        // Kept as on a hang-up should the display go while the name is asked for; the table's
        // saver, whose rescue runs after this one, stores it.
        const ExitRescue unnamed([this, score] {
            auto kept = std::make_unique<TScore>(score);
            kept->SetName(NoName);
            FTable.Add(std::move(kept));
            return std::string();
        });
        confirmed = dialog.exec() == QDialog::Accepted;
    }
    entry->SetName(confirmed ? dialog.textValue().toStdString() : std::string(NoName));

    // Stored before the list is shown, so that the record outlives whatever ends the program. The
    // window must not freeze on the name, though: a lock that another copy of the game holds
    // longer than a commit takes is waited for from the event loop, by whoever listens to the
    // table (ScoreSaver), which hears this result too.
    static_cast<void>(FTable.Enter(std::move(entry), FirstLockWait));
    exec();
}

#include "tests/support/ScoreListProbe.h"

#include <cstdlib>
#include <memory>

#include <QLocale>
#include <QTableWidget>
#include <QWidget>
#include <gtest/gtest.h>

#include "scores/ScoreTable.h"

std::vector<ListRow> ListedRows(const QWidget& highscoresWindow) {
    std::vector<ListRow> rows;
    const auto* list = highscoresWindow.findChild<QTableWidget*>("List");
    if (!list) {
        ADD_FAILURE() << "no List in the window";
        return rows;
    }
    for (int row = 0; row < list->rowCount(); ++row) {
        ListRow cells;
        for (int column = 0; column < 3; ++column) {
            const QTableWidgetItem* item = list->item(row, column);
            cells[column] = item ? item->text().toStdString() : "<no item>";
        }
        rows.push_back(cells);
    }
    return rows;
}

std::vector<ListRow> RowsOf(const Entries& entries) {
    std::vector<ListRow> rows;
    for (std::size_t i = 0; i < entries.size(); ++i) {
        rows.push_back(
            {std::to_string(i + 1), entries[i].first, ExpectedScoreText(entries[i].second)});
    }
    return rows;
}

std::string ExpectedScoreText(std::int32_t score) {
    const std::string separator = QLocale::system().groupSeparator().toStdString();
    const std::string digits = std::to_string(std::abs(static_cast<std::int64_t>(score)));
    std::string text;
    for (std::size_t i = 0; i < digits.size(); ++i) {
        if (i > 0 && (digits.size() - i) % 3 == 0) {
            text += separator;
        }
        text += digits[i];
    }
    return score < 0 ? "-" + text : text;
}

void StoreScores(const Entries& entries) {
    ScoreTable table;
    for (const auto& [name, score] : entries) {
        auto entry = std::make_unique<TScore>(score);
        entry->SetName(name);
        table.Add(std::move(entry));
    }
}

Entries StoredEntries() {
    const ScoreTable table;
    Entries entries;
    for (std::int32_t i = 0; i < table.GetCount(); ++i) {
        entries.emplace_back(table.GetEntry(i).GetName(), table.GetEntry(i).GetScore());
    }
    return entries;
}

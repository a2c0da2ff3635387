#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

class QWidget;

// One row of the high-score list as the player reads it: position, name, score text.
using ListRow = std::array<std::string, 3>;
using Entries = std::vector<std::pair<std::string, std::int32_t>>;

// The rows of the list in a high-score window, top to bottom.
std::vector<ListRow> ListedRows(const QWidget& highscoresWindow);

// The rows a list of entries, best first, should show.
std::vector<ListRow> RowsOf(const Entries& entries);

// A score in the player's notation, grouped by threes with the system locale's separator; worked
// out digit by digit, independently of the program's own formatting.
std::string ExpectedScoreText(std::int32_t score);

// Adds entries to the stored score table, which sorts them and keeps the best ten.
void StoreScores(const Entries& entries);

// The entries the store holds now, in stored order.
Entries StoredEntries();

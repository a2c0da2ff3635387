#include "tests/support/BoardFixtures.h"

#include <algorithm>
#include <map>
#include <memory>
#include <sstream>

namespace {

using hexgrid::Place;
using hexgrid::Places;

struct Placement {
    int kind;
    int rotation;
    int column;
    int row;
    Places cells;
};

bool IsOnBoard(Place place) {
    return place.row >= 0 && place.row < Board::Rows && place.column >= 0 &&
           place.column < Board::Columns;
}

// Every way a piece can lie wholly on the board, listed under each of the places it covers.
const std::map<Place, std::vector<Placement>>& PlacementsByPlace() {
    static const auto byPlace = [] {
        std::map<Place, std::vector<Placement>> result;
        for (int kind = 0; kind < ElementKinds; ++kind) {
            for (int rotation = 0; rotation < RotationCounts[kind]; ++rotation) {
                for (int column = -1; column < Board::Columns; ++column) {
                    for (int row = -1; row < Board::Rows; ++row) {
                        Placement placement{kind, rotation, column, row,
                                            PlacesOnBoard(kind, rotation, column, row)};
                        if (!std::ranges::all_of(placement.cells, IsOnBoard)) {
                            continue;
                        }
                        for (Place place : placement.cells) {
                            result[place].push_back(placement);
                        }
                    }
                }
            }
        }
        return result;
    }();
    return byPlace;
}

bool Fits(const Placement& placement, const Places& target, const Places& covered) {
    return std::ranges::all_of(placement.cells, [&](Place place) {
        return target.contains(place) && !covered.contains(place);
    });
}

// Covers the target exactly with placements, always at the free place that the fewest
// placements still fit, so that a dead end shows at once.
bool Tile(const Places& target, Places& covered, std::vector<const Placement*>& chosen) {
    const std::vector<Placement>* fewest = nullptr;
    std::size_t fewestCount = 0;
    for (const Place place : target) {
        if (covered.contains(place)) {
            continue;
        }
        const auto candidates = PlacementsByPlace().find(place);
        if (candidates == PlacementsByPlace().end()) {
            return false;
        }
        const auto count = static_cast<std::size_t>(std::ranges::count_if(
            candidates->second, [&](const Placement& p) { return Fits(p, target, covered); }));
        if (count == 0) {
            return false;
        }
        if (!fewest || count < fewestCount) {
            fewest = &candidates->second;
            fewestCount = count;
        }
    }
    if (!fewest) {
        return true;
    }
    for (const Placement& placement : *fewest) {
        if (!Fits(placement, target, covered)) {
            continue;
        }
        covered.insert(placement.cells.begin(), placement.cells.end());
        chosen.push_back(&placement);
        if (Tile(target, covered, chosen)) {
            return true;
        }
        chosen.pop_back();
        for (const Place place : placement.cells) {
            covered.erase(place);
        }
    }
    return false;
}

testing::AssertionResult ParsePicture(std::string_view picture, Places& cells) {
    std::istringstream lines{std::string(picture)};
    std::string line;
    while (std::getline(lines, line)) {
        if (line.find_first_not_of(' ') == std::string::npos) {
            continue;
        }
        std::istringstream fields(line);
        int row = -1;
        std::string columns;
        fields >> row >> columns;
        if (row < 0 || row >= Board::Rows || columns.size() != Board::Columns) {
            return testing::AssertionFailure() << "not a board row: \"" << line << "\"";
        }
        for (int column = 0; column < Board::Columns; ++column) {
            if (columns[column] == '#') {
                cells.insert({row, column});
            } else if (columns[column] != '.') {
                return testing::AssertionFailure() << "not a cell or a gap: \"" << line << "\"";
            }
        }
    }
    return testing::AssertionSuccess();
}

}  // namespace

Element* Enter(Board& board, int kind, int rotation) {
    auto element = std::make_unique<Element>(kind, rotation);
    Element* borrowed = element.get();
    board.AddElement(std::move(element));
    return borrowed;
}

void Press(Board& board, std::uint16_t key, int times) {
    for (int n = 0; n < times; ++n) {
        std::uint16_t pressed = key;
        board.HandleKeyDown(pressed);
    }
}

Element* BarAboveColumnTwelve(Board& board) {
    Element* bar = Enter(board, 3, 0);
    Press(board, vk::Right, 12);
    return bar;
}

hexgrid::Places PlacesOnBoard(int kind, int rotation, int column, int row) {
    Places places;
    for (const auto [i, j] : hexgrid::MatrixPlaces(Element(kind, rotation))) {
        const bool lowered = column % 2 != 0 && j % 2 == 0;
        places.insert({row + i + (lowered ? 1 : 0), column + j});
    }
    return places;
}

hexgrid::Places SettledCells(const Board& board) {
    Places cells;
    for (int row = 0; row < Board::Rows; ++row) {
        for (int column = 0; column < Board::Columns; ++column) {
            if (board.GetCell(row, column)) {
                cells.insert({row, column});
            }
        }
    }
    return cells;
}

testing::AssertionResult BuildBoard(Board& board, std::string_view picture) {
    Places target;
    if (auto parsed = ParsePicture(picture, target); !parsed) {
        return parsed;
    }
    Places covered;
    std::vector<const Placement*> pieces;
    if (target.size() % 4 != 0 || !Tile(target, covered, pieces)) {
        return testing::AssertionFailure() << "no pieces make up the picture" << picture;
    }
    board.Reset();
    for (const Placement* piece : pieces) {
        Element* element = Enter(board, piece->kind, piece->rotation);
        element->SetColumn(piece->column);
        element->SetPosition(static_cast<float>(piece->row));
        board.StoreElements();
    }
    if (SettledCells(board) != target) {
        return testing::AssertionFailure()
               << "the pieces did not land where drawn:" << DrawBoard(board, 0);
    }
    return testing::AssertionSuccess();
}

std::string DrawBoard(const Board& board, int firstRow) {
    std::string text = "\n";
    for (int row = firstRow; row < Board::Rows; ++row) {
        text += (row < 10 ? " " : "") + std::to_string(row) + ' ';
        for (int column = 0; column < Board::Columns; ++column) {
            text += board.GetCell(row, column) ? '#' : '.';
        }
        text += '\n';
    }
    return text;
}

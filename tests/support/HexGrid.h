#pragma once

#include <algorithm>
#include <compare>
#include <set>

#include "engine/Element.h"

// Test-side geometry of a grid of flat-topped hexagons in which even columns stand half a cell
// lower than odd ones: the layout of the board and of an element's matrix alike.
namespace hexgrid {

struct Place {
    int row;
    int column;
    auto operator<=>(const Place&) const = default;
};
using Places = std::set<Place>;

// Axial coordinates: q counts columns, r counts rows along the column's slant, so that the six
// neighbours of (q, r) are (q, r - 1), (q, r + 1), (q + 1, r - 1), (q + 1, r), (q - 1, r) and
// (q - 1, r + 1), and a turn is a linear map.
struct Axial {
    int q;
    int r;
    auto operator<=>(const Axial&) const = default;
};
using Shape = std::set<Axial>;

inline int FloorDiv(int a, int b) {
    return a / b - (a % b != 0 && (a < 0) != (b < 0) ? 1 : 0);
}

inline Axial ToAxial(Place place) {
    return {place.column, place.row - FloorDiv(place.column + 1, 2)};
}

inline Shape ToShape(const Places& places) {
    Shape shape;
    for (const Place& place : places) {
        shape.insert(ToAxial(place));
    }
    return shape;
}

// Moved so that its smallest q and smallest r are 0: equal results mean equal up to translation.
inline Shape Normalized(const Shape& shape) {
    if (shape.empty()) {
        return shape;
    }
    int minQ = shape.begin()->q;
    int minR = shape.begin()->r;
    for (const Axial& a : shape) {
        minQ = std::min(minQ, a.q);
        minR = std::min(minR, a.r);
    }
    Shape moved;
    for (const Axial& a : shape) {
        moved.insert({a.q - minQ, a.r - minR});
    }
    return moved;
}

// 60 degrees counter-clockwise as seen on the screen (y grows downwards): the cell below the
// centre goes to the lower right.
inline Shape TurnedCounterClockwise(const Shape& shape) {
    Shape turned;
    for (const Axial& a : shape) {
        turned.insert({a.q + a.r, -a.q});
    }
    return turned;
}

inline bool AreNeighbours(Axial a, Axial b) {
    const int dq = b.q - a.q;
    const int dr = b.r - a.r;
    return (dq == 0 && (dr == 1 || dr == -1)) || (dq == 1 && (dr == 0 || dr == -1)) ||
           (dq == -1 && (dr == 0 || dr == 1));
}

inline bool IsConnected(const Shape& shape) {
    if (shape.empty()) {
        return false;
    }
    Shape reached = {*shape.begin()};
    for (bool grew = true; grew;) {
        grew = false;
        for (const Axial& a : shape) {
            if (reached.contains(a)) {
                continue;
            }
            for (const Axial& b : reached) {
                if (AreNeighbours(a, b)) {
                    reached.insert(a);
                    grew = true;
                    break;
                }
            }
        }
    }
    return reached.size() == shape.size();
}

// The places of an element's cells in its own matrix (row i, column j).
inline Places MatrixPlaces(const Element& element) {
    Places places;
    for (int i = 0; i < element.GetRows(); ++i) {
        for (int j = 0; j < element.GetCols(); ++j) {
            if (element.GetCell(i, j)) {
                places.insert({i, j});
            }
        }
    }
    return places;
}

}  // namespace hexgrid

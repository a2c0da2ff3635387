#pragma once

#include <QString>

// What a screen reader calls an element: a short name for its shape and its colour, which
// together tell the ten kinds apart ("pistol, red").
QString ElementName(int kind);

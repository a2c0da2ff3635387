#include "app/ElementNames.h"

#include <QCoreApplication>
#include <array>

#include "engine/Element.h"

namespace {

// The shapes' names of four-cell hexagon pieces; a mirrored kind's shape is the one before it
// turned over. The colours follow ElementColors.
constexpr std::array<const char*, ElementKinds> Shapes = {
    QT_TRANSLATE_NOOP("ElementNames", "wave"),
    QT_TRANSLATE_NOOP("ElementNames", "mirrored wave"),
    QT_TRANSLATE_NOOP("ElementNames", "bee"),
    QT_TRANSLATE_NOOP("ElementNames", "bar"),
    QT_TRANSLATE_NOOP("ElementNames", "propeller"),
    QT_TRANSLATE_NOOP("ElementNames", "worm"),
    QT_TRANSLATE_NOOP("ElementNames", "mirrored worm"),
    QT_TRANSLATE_NOOP("ElementNames", "pistol"),
    QT_TRANSLATE_NOOP("ElementNames", "mirrored pistol"),
    QT_TRANSLATE_NOOP("ElementNames", "arch"),
};

constexpr std::array<const char*, ElementKinds> Colours = {
    QT_TRANSLATE_NOOP("ElementNames", "blue"),
    QT_TRANSLATE_NOOP("ElementNames", "olive green"),
    QT_TRANSLATE_NOOP("ElementNames", "red"),
    QT_TRANSLATE_NOOP("ElementNames", "orange"),
    QT_TRANSLATE_NOOP("ElementNames", "magenta"),
    QT_TRANSLATE_NOOP("ElementNames", "brick red"),
    QT_TRANSLATE_NOOP("ElementNames", "dark green"),
    QT_TRANSLATE_NOOP("ElementNames", "pink"),
    QT_TRANSLATE_NOOP("ElementNames", "green"),
    QT_TRANSLATE_NOOP("ElementNames", "yellow"),
};

}  // namespace

QString ElementName(int kind) {
    const auto at = static_cast<std::size_t>(kind);
    //: A piece's shape and its colour, as a screen reader says it: "pistol, red"
    return QCoreApplication::translate("ElementNames", "%1, %2")
        .arg(QCoreApplication::translate("ElementNames", Shapes.at(at)),
             QCoreApplication::translate("ElementNames", Colours.at(at)));
}

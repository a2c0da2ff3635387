#include "platform/qt/Colors.h"

#include <array>
#include <utility>

namespace {

// The desktop colour indices the game can name, and the palette roles that play their part here.
constexpr std::array<std::pair<TColor, QPalette::ColorRole>, 12> SystemColorRoles = {{
    {5, QPalette::Base},              // window background
    {8, QPalette::WindowText},        // window text
    {13, QPalette::Highlight},        // highlight
    {14, QPalette::HighlightedText},  // highlighted text
    {15, QPalette::Button},           // button face
    {16, QPalette::Mid},              // button shadow
    {17, QPalette::PlaceholderText},  // grey text
    {18, QPalette::ButtonText},       // button text
    {20, QPalette::Light},            // button highlight
    {21, QPalette::Shadow},           // dark shadow
    {23, QPalette::ToolTipText},      // info text
    {24, QPalette::ToolTipBase},      // info background
}};

}  // namespace

QColor ToQColor(TColor color, const QPalette& palette) {
    if (color & SystemColorFlag) {
        const TColor index = color & ~SystemColorFlag;
        for (const auto& [systemIndex, role] : SystemColorRoles) {
            if (systemIndex == index) {
                return palette.color(QPalette::Active, role);
            }
        }
        return palette.color(QPalette::Active, QPalette::Window);
    }
    return QColor(color & 0xFF, (color >> 8) & 0xFF, (color >> 16) & 0xFF);
}

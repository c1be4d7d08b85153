#include "window/fonts.h"

#include <algorithm>
#include <cstring>

#include <QFontMetrics>

namespace vorlane::qt {
namespace {

struct Substitute {
    const char* Design;
    const char* Free;   // from the fonts-liberation package
    int MinimumWeight;  // a demi face is bold whatever the design asks
};

// The one place that names the free faces.
constexpr Substitute kSubstitutes[] = {
    {"MS Sans Serif", "Liberation Sans", 0},
    {"Arial", "Liberation Sans", 0},
    {"MS Serif", "Liberation Serif", 0},
    {"Footlight MT Light", "Liberation Serif", 0},
    {"Franklin Gothic Demi", "Liberation Sans Narrow", QFont::DemiBold},
};

const Substitute* SubstituteOf(const char* designFace) {
    for (const Substitute& s : kSubstitutes) {
        if (std::strcmp(s.Design, designFace) == 0) return &s;
    }
    return nullptr;
}

}  // namespace

QString FreeFace(const char* designFace) {
    const Substitute* s = SubstituteOf(designFace);
    return QString::fromLatin1(s ? s->Free : designFace);
}

QFont FontOf(const layout::Font& font, int scale) {
    QFont f(FreeFace(font.Face));
    f.setPixelSize(layout::FontPixels(font, scale));
    int weight = font.Weight;
    if (const Substitute* s = SubstituteOf(font.Face)) weight = std::max(weight, s->MinimumWeight);
    f.setWeight(static_cast<QFont::Weight>(weight));
    f.setUnderline(font.Underline);
    return f;
}

void PrepareWindowFonts() {
    // Group box titles are drawn in the bold of the default font, the same
    // face as the fleet status labels'.
    QFontMetrics(FontOf(layout::kDefaultFont)).height();
    QFontMetrics(FontOf(layout::kMoveLogFont)).height();
    for (const layout::LabelLayout& label : layout::kLabels) QFontMetrics(FontOf(label.TextFont)).height();
}

}  // namespace vorlane::qt

#include "view/pictures_shown.h"

#include <array>

namespace vorlane {

std::vector<Picture> PicturesShown(const WindowModel& w) {
    std::array<bool, kPictureFileCount + 1> shown{};
    const auto show = [&shown](Picture p) { shown[static_cast<std::size_t>(p)] = true; };
    show(w.imgBG.Picture);
    show(w.imgBG2.Picture);
    for (const auto* board : {&w.imgWater, &w.imgWater2}) {
        for (const PictureCell& cell : *board) show(cell.Picture);
    }
    for (const ShipInfo& info : Fleet) {
        for (const auto* pictures : {&HorizontalPicture(w, info.ship), &VerticalPicture(w, info.ship)}) {
            for (const ImageBox& box : *pictures) {
                if (box.Visible) show(box.Picture);
            }
        }
    }
    std::vector<Picture> pictures;
    for (const Picture p : AllPictures()) {
        if (shown[static_cast<std::size_t>(p)]) pictures.push_back(p);
    }
    return pictures;
}

}  // namespace vorlane

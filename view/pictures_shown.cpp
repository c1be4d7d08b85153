/*
 * Flags each picture met in the view's backgrounds, cells and shown ship pictures, then lists the
 * flagged ones in enum order.
 */
#include "view/pictures_shown.h"

#include <array>

namespace vorlane {

std::vector<Picture> PicturesShown(const WindowView& view) {
    // One slot per enum value, None included, so a None may be flagged but is never listed, since
    // AllPictures leaves it out.
    std::array<bool, kPictureFileCount + 1> shown{};
    const auto show = [&shown](Picture p) { shown[static_cast<std::size_t>(p)] = true; };
    for (int side = 0; side < 2; ++side) {
        show(view.boardBackground[side]);
        for (const Picture cell : view.cells[side]) show(cell);
        for (const auto& pictures : view.shipPictures[side]) {
            for (const ShipPicture& picture : pictures) {
                if (picture.shown) show(picture.picture);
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

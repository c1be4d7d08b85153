// What every process that shows the window sets up: the style and palette
// the window's system colours come from, the pictures built into the
// program and the translations into the desktop's language.
#pragma once

class QApplication;

namespace vorlane::qt {

// The Fusion style with its own palette, so the window looks the same on
// every desktop (white window backgrounds, black window text, light grey
// button faces), the program's icon (given once the first window has been
// drawn), the id of its desktop entry and the translations
// (translations.h).
void PrepareApplication(QApplication& app);

// Makes the built-in pictures (":/background.jpg", ":/icon<size>.png")
// reachable; they live in a static library, so the program
// registers them itself. Calling it again does nothing.
void RegisterBuiltInPictures();

}  // namespace vorlane::qt

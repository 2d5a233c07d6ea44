// Writing one picture as a PNG and an SVG file into a folder. The PNG is
// drawn at the size given times a scale (twice by default, so that it stays
// sharp on a slide or in print) with the same layout as on the screen; the
// SVG at the size given. Each file is drawn in memory and written as the
// suite writes every file (ParameterFolder::replaceExactly): to a new file
// beside its name that is renamed over it on success, so a failed export
// leaves any earlier picture of that name whole, and never through a link
// that another user put at its name.
#pragma once

#include <QFont>
#include <QSize>
#include <QString>

namespace ludrak {

class Picture;

inline constexpr double kDefaultPngScale = 2.0;

struct PictureFiles {
  QString png;  // the file names, without the folder
  QString svg;
};

// A picture file that could not be written: its name (without the
// folder) and why, as the end of a sentence that starts with the name.
struct PictureFailure {
  QString file;
  QString reason;
};

// Writes <folder>/<base>.png and <folder>/<base>.svg; false, with failed
// set, when one cannot be written.
bool writePictureFiles(const Picture& picture, const QFont& font, QSize size, double pngScale,
                       const QString& folder, const QString& base, PictureFailure& failed);

PictureFiles pictureFileNames(const QString& base);

}  // namespace ludrak

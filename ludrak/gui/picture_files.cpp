// Painting a picture on an image and on an SVG generator, each saved
// through QSaveFile.
#include "gui/picture_files.h"

#include <QImage>
#include <QPainter>
#include <QSaveFile>
#include <QSvgGenerator>
#include <cmath>

#include "gui/picture.h"

namespace ludrak {

PictureFiles pictureFileNames(const QString& base) {
  return {base + QStringLiteral(".png"), base + QStringLiteral(".svg")};
}

bool writePictureFiles(const Picture& picture, const QFont& font, QSize size, double pngScale,
                       const QString& folder, const QString& base, QString& failed) {
  const PictureFiles names = pictureFileNames(base);
  const QRectF area(QPointF(0, 0), size);
  {
    // The layout of the given size, drawn with scale times the pixels.
    const QSize pixels(static_cast<int>(std::lround(size.width() * pngScale)),
                       static_cast<int>(std::lround(size.height() * pngScale)));
    // Opaque, so that the file carries no alpha channel: smaller, and
    // faster to compress.
    QImage image(pixels, QImage::Format_RGB32);
    image.setDevicePixelRatio(pngScale);
    image.fill(Qt::white);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::TextAntialiasing);
    painter.setFont(font);
    picture.draw(painter, area);
    painter.end();
    QSaveFile file(folder + QLatin1Char('/') + names.png);
    if (image.isNull() || !file.open(QIODevice::WriteOnly) || !image.save(&file, "PNG") ||
        !file.commit()) {
      failed = names.png;
      return false;
    }
  }
  QSaveFile file(folder + QLatin1Char('/') + names.svg);
  bool ok = file.open(QIODevice::WriteOnly);
  if (ok) {
    QSvgGenerator generator;
    generator.setOutputDevice(&file);
    generator.setSize(size);
    generator.setViewBox(area);
    generator.setTitle(picture.title());
    QPainter painter;
    ok = painter.begin(&generator);
    if (ok) {
      painter.setFont(font);
      picture.draw(painter, area);
      ok = painter.end();
    }
    ok = ok && file.commit();
  }
  if (!ok) failed = names.svg;
  return ok;
}

}  // namespace ludrak

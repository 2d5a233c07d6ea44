// Painting a picture on an image and on an SVG generator, each into
// memory, then written through the parameter folder's file handling.
#include "gui/picture_files.h"

#include <QBuffer>
#include <QImage>
#include <QPainter>
#include <QSvgGenerator>
#include <cmath>

#include "gui/picture.h"
#include "params/parameter_folder.h"

namespace ludrak {

PictureFiles pictureFileNames(const QString& base) {
  return {base + QStringLiteral(".png"), base + QStringLiteral(".svg")};
}

bool writePictureFiles(const Picture& picture, const QFont& font, QSize size, double pngScale,
                       const QString& folder, const QString& base, PictureFailure& failed) {
  const PictureFiles names = pictureFileNames(base);
  const ParameterFolder files(folder.toStdString());
  const auto put = [&](const QString& name, const QByteArray& bytes) {
    std::string reason;
    if (files.replaceExactly(name.toStdString(), std::string_view(bytes.constData(), bytes.size()),
                             &reason)) {
      return true;
    }
    failed = {name, QString::fromStdString(reason)};
    return false;
  };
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
    QByteArray png;
    QBuffer buffer(&png);
    if (image.isNull() || !buffer.open(QIODevice::WriteOnly) || !image.save(&buffer, "PNG")) {
      failed = {names.png, QStringLiteral("cannot be drawn")};
      return false;
    }
    if (!put(names.png, png)) return false;
  }
  QByteArray svg;
  QBuffer buffer(&svg);
  bool drawn = buffer.open(QIODevice::WriteOnly);
  if (drawn) {
    QSvgGenerator generator;
    generator.setOutputDevice(&buffer);
    generator.setSize(size);
    generator.setViewBox(area);
    generator.setTitle(picture.title());
    QPainter painter;
    drawn = painter.begin(&generator);
    if (drawn) {
      painter.setFont(font);
      picture.draw(painter, area);
      drawn = painter.end();
    }
  }
  if (!drawn) {
    failed = {names.svg, QStringLiteral("cannot be drawn")};
    return false;
  }
  return put(names.svg, svg);
}

}  // namespace ludrak

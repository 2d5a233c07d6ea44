// Font choice with a fallback for systems without "MS Sans Serif". The usual
// fallbacks are wider than the font the design was drawn for, so their width
// is narrowed (QFont stretch) until the widest captions of the design fit in
// their controls again.
#include "gui/form_fonts.h"

#include <QFontDatabase>
#include <QFontMetricsF>

#include "gui/captions.h"
#include "gui/twips.h"

namespace ludrak {
namespace {

const QString kDesignFamily = QStringLiteral("MS Sans Serif");

QFont plainFont(const QString& family, bool bold) {
  QFont font(family);
  font.setStyleHint(QFont::SansSerif);
  font.setPointSizeF(8.25);
  // Set explicitly, so that a regular label on a bold form stays regular.
  font.setWeight(bold ? QFont::Bold : QFont::Normal);
  return font;
}

// The captions that fill their controls most, with the width (twips) their
// text may take: the control's width less its indicator or button margins.
struct WidestCaption {
  const char* text;
  int widthTwips;
  bool bold;
};
constexpr WidestCaption kWidestCaptions[] = {
    {caption::kKorveldAbridged, 2650, true},     {caption::kDistances[4], 2820, true},
    {caption::kKorveldWrite, 2100, true},        {caption::kTessamWrite, 2000, true},
    {caption::kKorveldRepetitions, 3132, false}, {caption::kKorveldFormat, 2895, false},
    {caption::kTessamMissing, 3252, false},
};

// A caption as it is drawn: the access key's marker is not shown.
QString shownText(const char* caption) { return QString::fromLatin1(caption).remove(u'&'); }

QFont stretched(QFont font, int stretch) {
  if (stretch != 100) font.setStretch(stretch);
  return font;
}

bool allCaptionsFit(const QString& family, int stretch) {
  const TwipsScale twips = TwipsScale::of(nullptr);
  for (const WidestCaption& widest : kWidestCaptions) {
    const QFontMetricsF metrics(stretched(plainFont(family, widest.bold), stretch));
    if (metrics.horizontalAdvance(shownText(widest.text)) > twips.pixels(widest.widthTwips)) {
      return false;
    }
  }
  return true;
}

// The widest stretch, in steps of 5 down to half width, that fits them all;
// measured at each step because a stretched font's hinting does not scale
// its advances exactly.
int fittingStretch(const QString& family) {
  int stretch = 100;
  while (stretch > 50 && !allCaptionsFit(family, stretch)) stretch -= 5;
  return stretch;
}

struct FontChoice {
  QString family;
  int stretch;  // 100 keeps the font's own width
};

const FontChoice& fontChoice() {
  static const FontChoice choice = [] {
    if (QFontDatabase::hasFamily(kDesignFamily)) return FontChoice{kDesignFamily, 100};
    const QString fallback = QFontDatabase::systemFont(QFontDatabase::GeneralFont).family();
    return FontChoice{fallback, fittingStretch(fallback)};
  }();
  return choice;
}

QFont designFont(bool bold) {
  return stretched(plainFont(fontChoice().family, bold), fontChoice().stretch);
}

}  // namespace

QFont regularFont() { return designFont(false); }

QFont boldFont() { return designFont(true); }

}  // namespace ludrak

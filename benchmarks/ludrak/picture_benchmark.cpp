// Drawing the silhouette picture of 434 cases (the example's size) and of
// 12000 (the most a CSV file brings) into a PNG-sized image at twice its
// natural size, as the export does: each cluster is one outline, so the
// time should grow far less than the cases.
#include <benchmark/benchmark.h>

#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <cstdlib>

#include "gui/results_data.h"
#include "gui/silhouette_picture.h"

namespace {

// Three clusters of widths spread evenly from -0.3 to 0.9, every tenth case
// repeating its neighbour's width as cases of one pattern do.
ludrak::ResultsData silhouettesOf(int cases) {
  ludrak::CountSilhouettes count{3, {}};
  for (int c = 1; c <= cases; ++c) {
    const int step = c - (c % 10 == 0 ? 1 : 0);
    count.cases.push_back({c, 1 + c % 3, 1 + (c + 1) % 3, -0.3 + 1.2 * step / cases});
  }
  ludrak::ResultsData data;
  data.silhouettes = ludrak::SilhouetteView{3, 1, *ludrak::summariseSilhouettes(count)};
  return data;
}

void drawSilhouettes(benchmark::State& state) {
  const ludrak::ResultsData data = silhouettesOf(static_cast<int>(state.range(0)));
  const ludrak::SilhouettePicture picture(data);
  const QFont font = QGuiApplication::font();
  const QSize size = picture.naturalSize(font);
  QImage image(size * 2, QImage::Format_RGB32);
  image.setDevicePixelRatio(2);
  for (auto _ : state) {
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setFont(font);
    picture.draw(painter, QRectF(QPointF(0, 0), size));
  }
}
BENCHMARK(drawSilhouettes)->Arg(434)->Arg(12000)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
  setenv("QT_QPA_PLATFORM", "offscreen", 0);
  QGuiApplication app(argc, argv);
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}

// The frame window, its start-up loading and its clock.
#include "gui/frame_window.h"

#include <QApplication>
#include <QCloseEvent>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QScreen>
#include <QVBoxLayout>

#include "gui/form_fonts.h"
#include "gui/frame_icon.h"
#include "gui/frame_placement.h"
#include "gui/korveld_form.h"
#include "gui/status_texts.h"
#include "gui/tessam_form.h"
#include "gui/threed/panel3d.h"
#include "gui/twips.h"

namespace ludrak {
namespace {

constexpr int frameWidthTwips = 9210;
constexpr int frameHeightTwips = 6450;

// A form stays loaded for the whole run: closing its window only minimises
// it, so its contents are never lost before the program ends.
class FormWindow : public QMdiSubWindow {
 public:
  using QMdiSubWindow::QMdiSubWindow;

 protected:
  void closeEvent(QCloseEvent* event) override {
    event->ignore();
    showMinimized();
  }
};

}  // namespace

FrameWindow::FrameWindow(const QString& folder, QWidget* parent)
    : QMainWindow(parent),
      folder_(folder),
      beep_([] { QApplication::beep(); }),
      clock_([] { return QTime::currentTime(); }) {
  setObjectName(QStringLiteral("MDIForm1"));
  setWindowTitle(QStringLiteral("KORVELD Commander 1.2"));
  setWindowIcon(frameIcon());
  buildPanels();

  const ParameterFolder files(folder_.toStdString());
  tessamForm_ = new TessamForm(files);
  korveldForm_ = new KorveldForm(files);
  tessamWindow_ = addForm(tessamForm_);
  korveldWindow_ = addForm(korveldForm_);

  timer_.setInterval(1000);
  connect(&timer_, &QTimer::timeout, this, &FrameWindow::tick);
}

void FrameWindow::buildPanels() {
  const TwipsScale twips = TwipsScale::of(this);
  auto* client = new QWidget(this);
  auto* column = new QVBoxLayout(client);
  column->setContentsMargins(0, 0, 0, 0);
  column->setSpacing(0);

  auto* title = new Panel3D(client);
  title->setObjectName(QStringLiteral("Panel3D1"));
  title->setFont(regularFont());
  title->setCaption(QStringLiteral("KORVELD Commander"));
  title->setFixedHeight(twips.pixels(612));
  column->addWidget(title);

  mdiArea_ = new QMdiArea(client);
  mdiArea_->setObjectName(QStringLiteral("MDIClient"));
  column->addWidget(mdiArea_, 1);

  auto* bottom = new Panel3D(client);
  bottom->setObjectName(QStringLiteral("Panel3D2"));
  bottom->setFixedHeight(twips.pixels(390));
  column->addWidget(bottom);

  statusLine_ = new Panel3D(bottom);
  statusLine_->setObjectName(QStringLiteral("Panel3D4"));
  statusLine_->setFont(regularFont());
  statusLine_->setBevels(Bevel::Inset, Bevel::None);
  statusLine_->setCaptionAlignment(Qt::AlignLeft | Qt::AlignVCenter);
  statusLine_->setCaption(status::ready);
  placeInTwips(statusLine_, 120, 30, 5295, 330);

  clock3D_ = new Panel3D(bottom);
  clock3D_->setObjectName(QStringLiteral("Panel3D3"));
  clock3D_->setFont(regularFont());
  clock3D_->setBevels(Bevel::Inset, Bevel::None);
  placeInTwips(clock3D_, 8280, 30, 810, 330);

  setCentralWidget(client);
  resize(twips.size(frameWidthTwips, frameHeightTwips));
}

QMdiSubWindow* FrameWindow::addForm(ParameterForm* form) {
  auto* window = new FormWindow;
  window->setWidget(form);
  window->setWindowIcon(frameIcon());
  window->setWindowTitle(form->windowTitle());
  // A fixed single border: a caption with a minimise button, no resizing.
  mdiArea_->addSubWindow(window, Qt::SubWindow | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                                     Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint);
  window->adjustSize();
  window->setFixedSize(window->size());
  window->hide();
  connect(form, &ParameterForm::statusChanged, this, &FrameWindow::setStatus);
  connect(form, &ParameterForm::beepRequested, this, [this] { beep_(); });
  return window;
}

void FrameWindow::showForm(QMdiSubWindow* window, int xTwips, int yTwips) {
  // Showing a form shows the frame that holds it.
  if (!isVisible()) show();
  window->move(TwipsScale::of(this).point(xTwips, yTwips));
  window->show();
  mdiArea_->setActiveSubWindow(window);
}

void FrameWindow::placeOnScreen() {
  const QScreen* screen = this->screen();
  if (screen == nullptr) return;
  move(centredTopLeft(screen->geometry(), size()));
}

void FrameWindow::startUp() {
  placeOnScreen();
  setStatus(status::reading);
  timer_.start();

  bool failed = false;
  if (!tessamForm_->load()) {
    beep_();
    failed = true;
    setStatus(status::tessamReadError);
  }
  showForm(tessamWindow_, 50, 50);

  if (!korveldForm_->load()) {
    beep_();
    setStatus(failed ? status::bothReadError : status::korveldReadError);
    failed = true;
  }
  showForm(korveldWindow_, 100, 100);
  mdiArea_->setActiveSubWindow(tessamWindow_);

  if (!failed) setStatus(status::ready);
}

void FrameWindow::setStatus(const QString& text) { statusLine_->setCaption(text); }

QString FrameWindow::statusText() const { return statusLine_->caption(); }

QString FrameWindow::clockText() const { return clock3D_->caption(); }

void FrameWindow::tick() { clock3D_->setCaption(clock_().toString(QStringLiteral("HH:mm"))); }

}  // namespace ludrak

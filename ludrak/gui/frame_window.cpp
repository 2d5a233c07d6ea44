// The frame window, its start-up loading and its clock.
#include "gui/frame_window.h"

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QHBoxLayout>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QScreen>
#include <QToolButton>
#include <QVBoxLayout>

#include "gui/form_fonts.h"
#include "gui/frame_icon.h"
#include "gui/frame_placement.h"
#include "gui/korveld_form.h"
#include "gui/results_window.h"
#include "gui/run_window.h"
#include "gui/status_texts.h"
#include "gui/tessam_form.h"
#include "gui/threed/panel3d.h"
#include "gui/twips.h"
#include "gui/variable_labels_window.h"

namespace ludrak {
namespace {

constexpr int kFrameWidthTwips = 9210;
constexpr int kFrameHeightTwips = 6450;
// Between the forms, and between a form and the edge of the area, when
// they are tiled.
constexpr int kFormGap = 8;

// An error text of the loading, followed by what the forms know of its
// cause.
QString withReasons(QString text, std::initializer_list<QString> reasons) {
  for (const QString& reason : reasons) {
    if (!reason.isEmpty()) text += QLatin1Char(' ') + reason;
  }
  return text;
}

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

  labelsWindow_ = new VariableLabelsWindow(tessamForm_);
  labelsSubWindow_ = addToolWindow(labelsWindow_, 300, 320);
  runWindow_ = new RunWindow(files);
  runSubWindow_ = addToolWindow(runWindow_, 540, 320);
  resultsWindow_ = new ResultsWindow(files);
  resultsSubWindow_ = addToolWindow(resultsWindow_, 960, 640);
  updateWindowMenu();
  connect(runWindow_, &RunWindow::statusChanged, this, &FrameWindow::setStatus);
  connect(resultsWindow_, &ResultsWindow::statusChanged, this, &FrameWindow::setStatus);
  connect(runWindow_, &RunWindow::beepRequested, this, [this] { beep_(); });
  connect(resultsWindow_, &ResultsWindow::beepRequested, this, [this] { beep_(); });
  connect(runWindow_, &RunWindow::korveldEnded, this, &FrameWindow::showResultsAfterRun);
  // An icon is never left under another window: after every change of the
  // active window or of a window's state the icons come to the top.
  connect(mdiArea_, &QMdiArea::subWindowActivated, this, &FrameWindow::raiseIcons);

  timer_.setInterval(1000);
  connect(&timer_, &QTimer::timeout, this, &FrameWindow::tick);
}

FrameWindow::~FrameWindow() {
  // The windows are torn down after this object; what they signal on the
  // way (a window activated, a program ended) must no longer reach it.
  for (QObject* child : findChildren<QObject*>()) child->disconnect(this);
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
  buildWindowMenu(title);

  mdiArea_ = new QMdiArea(client);
  mdiArea_->setObjectName(QStringLiteral("MDIClient"));
  // A maximised window stays as it is when a form comes to the front: the
  // forms keep their design size.
  mdiArea_->setOption(QMdiArea::DontMaximizeSubWindowOnActivation);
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
  statusLine_->setCaption(status::kReady);
  placeInTwips(statusLine_, 120, 30, 5295, 330);

  clock3D_ = new Panel3D(bottom);
  clock3D_->setObjectName(QStringLiteral("Panel3D3"));
  clock3D_->setFont(regularFont());
  clock3D_->setBevels(Bevel::Inset, Bevel::None);
  placeInTwips(clock3D_, 8280, 30, 810, 330);

  setCentralWidget(client);
  resize(twips.size(kFrameWidthTwips, kFrameHeightTwips));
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
  connect(window, &QMdiSubWindow::windowStateChanged, this, &FrameWindow::raiseIcons);
  return window;
}

QMdiSubWindow* FrameWindow::addToolWindow(QWidget* content, int widthPixels, int heightPixels) {
  auto* window = new QMdiSubWindow;
  window->setWidget(content);
  window->setWindowIcon(frameIcon());
  window->setWindowTitle(content->windowTitle());
  // Closing only hides it; the Window menu shows it again as it was.
  window->setAttribute(Qt::WA_DeleteOnClose, false);
  mdiArea_->addSubWindow(window);
  window->resize(widthPixels, heightPixels);
  window->hide();
  connect(window, &QMdiSubWindow::windowStateChanged, this, &FrameWindow::raiseIcons);
  return window;
}

void FrameWindow::buildWindowMenu(QWidget* titlePanel) {
  // The menu sits in the title panel, so the frame's layout keeps its
  // design heights; Alt+W and Alt+D belong to the forms, so its key is N.
  auto* row = new QHBoxLayout(titlePanel);
  row->setContentsMargins(4, 4, 8, 4);
  row->addStretch(1);
  auto* button = new QToolButton(titlePanel);
  button->setObjectName(QStringLiteral("WindowMenuButton"));
  button->setText(QStringLiteral("Wi&ndow"));
  button->setPopupMode(QToolButton::InstantPopup);
  button->setAutoRaise(true);
  row->addWidget(button);

  windowMenu_ = new QMenu(QStringLiteral("Wi&ndow"), this);
  windowMenu_->setObjectName(QStringLiteral("WindowMenu"));
  button->setMenu(windowMenu_);
  // The fixed entries belong to the frame, so that rebuilding the menu
  // keeps them and their shortcuts.
  tileAction_ = new QAction(QStringLiteral("&Tile"), this);
  connect(tileAction_, &QAction::triggered, this, [this] {
    // Every shown window takes part, icons too.
    for (QMdiSubWindow* window : mdiArea_->subWindowList()) {
      if (window->isVisible() && window->isMinimized()) window->showNormal();
    }
    mdiArea_->tileSubWindows();
  });
  cascadeAction_ = new QAction(QStringLiteral("&Cascade"), this);
  connect(cascadeAction_, &QAction::triggered, this, [this] {
    for (QMdiSubWindow* window : mdiArea_->subWindowList()) {
      if (window->isVisible() && window->isMinimized()) window->showNormal();
    }
    mdiArea_->cascadeSubWindows();
  });
  nextAction_ = new QAction(QStringLiteral("Ne&xt window"), this);
  nextAction_->setShortcuts(
      {QKeySequence(Qt::CTRL | Qt::Key_F6), QKeySequence(Qt::CTRL | Qt::Key_Tab)});
  connect(nextAction_, &QAction::triggered, this, [this] { cycleWindows(1); });
  previousAction_ = new QAction(QStringLiteral("&Previous window"), this);
  previousAction_->setShortcuts({QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_F6),
                                 QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Backtab),
                                 QKeySequence(Qt::CTRL | Qt::Key_Backtab)});
  connect(previousAction_, &QAction::triggered, this, [this] { cycleWindows(-1); });
  // Shortcuts of a menu that is not open reach the frame only through it.
  addAction(nextAction_);
  addAction(previousAction_);
  connect(windowMenu_, &QMenu::aboutToShow, this, &FrameWindow::updateWindowMenu);
}

void FrameWindow::updateWindowMenu() {
  // As Qt's MDI example does: one numbered entry per window of the area,
  // in the order they were made, the active one checked, then the fixed
  // entries.
  windowMenu_->clear();
  const QList<QMdiSubWindow*> windows = mdiArea_->subWindowList();
  for (qsizetype i = 0; i < windows.size(); ++i) {
    QMdiSubWindow* window = windows[i];
    const QString number = i < 9 ? QStringLiteral("&%1").arg(i + 1) : QString::number(i + 1);
    QAction* action = windowMenu_->addAction(number + QLatin1Char(' ') + window->windowTitle());
    action->setCheckable(true);
    action->setChecked(window == mdiArea_->activeSubWindow());
    connect(action, &QAction::triggered, this, [this, window] {
      bringToFront(window);
      if (window == resultsSubWindow_) resultsWindow_->refresh();
    });
  }
  windowMenu_->addSeparator();
  windowMenu_->addAction(tileAction_);
  windowMenu_->addAction(cascadeAction_);
  windowMenu_->addSeparator();
  windowMenu_->addAction(nextAction_);
  windowMenu_->addAction(previousAction_);
}

void FrameWindow::bringToFront(QMdiSubWindow* window) {
  if (!window->isVisible()) {
    // A window opened for the first time, or again after it was closed,
    // lies wholly inside the area, however small the frame is.
    const QRect area = mdiArea_->viewport()->rect();
    if (window->minimumSize() != window->maximumSize()) {
      window->resize(window->size().boundedTo(area.size()));
    }
    QRect placed = window->geometry();
    if (!area.contains(placed)) placed.moveTopLeft(QPoint(0, 0));
    window->move(placed.topLeft());
    window->show();
  }
  if (window->isMinimized()) window->showNormal();
  mdiArea_->setActiveSubWindow(window);
  window->raise();
  raiseIcons();
}

void FrameWindow::cycleWindows(int step) {
  QList<QMdiSubWindow*> shown;
  for (QMdiSubWindow* window : mdiArea_->subWindowList(QMdiArea::CreationOrder)) {
    if (window->isVisible()) shown.append(window);
  }
  if (shown.isEmpty()) return;
  const qsizetype count = shown.size();
  const qsizetype current = shown.indexOf(mdiArea_->activeSubWindow());
  const qsizetype next = current < 0 ? 0 : ((current + step) % count + count) % count;
  bringToFront(shown[next]);
}

void FrameWindow::raiseIcons() {
  for (QMdiSubWindow* window : mdiArea_->subWindowList()) {
    if (window->isVisible() && window->isMinimized()) window->raise();
  }
}

void FrameWindow::showResultsAfterRun(bool normal, const QString& runStatus) {
  if (normal) {
    bringToFront(resultsSubWindow_);
    resultsWindow_->refresh();
    return;
  }
  // After a failed or cancelled run the pictures shown are refreshed too,
  // but the status line keeps what became of the run.
  if (resultsSubWindow_->isVisible()) {
    resultsWindow_->refresh();
    setStatus(runStatus);
  }
}

void FrameWindow::closeEvent(QCloseEvent* event) {
  runWindow_->stopNow();
  QMainWindow::closeEvent(event);
}

void FrameWindow::showForm(QMdiSubWindow* window, QPoint place) {
  window->move(place);
  window->show();
  mdiArea_->setActiveSubWindow(window);
}

void FrameWindow::placeOnScreen() {
  const QScreen* screen = this->screen();
  if (screen == nullptr) return;
  const TwipsScale twips = TwipsScale::of(this);
  const QRect available = screen->availableGeometry();
  resize(openingFrameSize(available, twips.size(kFrameWidthTwips, kFrameHeightTwips)));
  move(centredTopLeft(available, size()));
}

FormPlaces FrameWindow::formPlaces() const {
  const TwipsScale twips = TwipsScale::of(this);
  return tiledFormPlaces(mdiArea_->viewport()->size(), tessamWindow_->size(),
                         korveldWindow_->size(), {twips.point(50, 50), twips.point(100, 100)},
                         kFormGap);
}

void FrameWindow::startUp() {
  placeOnScreen();
  setStatus(status::kReading);
  timer_.start();
  // Shown first, so that its area has its size when the forms are placed.
  show();
  const FormPlaces places = formPlaces();

  bool failed = false;
  if (!tessamForm_->load()) {
    beep_();
    failed = true;
    setStatus(withReasons(status::kTessamReadError, {tessamForm_->loadProblem()}));
  }
  showForm(tessamWindow_, places.first);

  if (!korveldForm_->load()) {
    beep_();
    setStatus(failed ? withReasons(status::kBothReadError,
                                   {tessamForm_->loadProblem(), korveldForm_->loadProblem()})
                     : withReasons(status::kKorveldReadError, {korveldForm_->loadProblem()}));
    failed = true;
  }
  showForm(korveldWindow_, places.second);
  mdiArea_->setActiveSubWindow(tessamWindow_);

  if (!failed) setStatus(status::kReady);
}

void FrameWindow::setStatus(const QString& text) {
  statusLine_->setCaption(text);
  // The line keeps its design width; a longer text is whole in its tooltip.
  statusLine_->setToolTip(text);
}

QString FrameWindow::statusText() const { return statusLine_->caption(); }

QString FrameWindow::clockText() const { return clock3D_->caption(); }

void FrameWindow::tick() { clock3D_->setCaption(clock_().toString(QStringLiteral("HH:mm"))); }

}  // namespace ludrak

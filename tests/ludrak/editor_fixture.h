// A folder of parameter files and an editor started on it, shared by the
// widget tests; the parameter files of a valid analysis to start from.
#pragma once

#include <QAbstractButton>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QTemporaryDir>
#include <QtTest>
#include <memory>

#include "gui/frame_window.h"
#include "gui/korveld_form.h"
#include "gui/tessam_form.h"

namespace ludrak_test {

using ludrak::FrameWindow;

inline const QByteArray validTessam =
    "01250\r\n06\r\n02\r\n00003\r\n(6I2,F5.2)\r\n00\r\n1\r\n2\r\n3\r\n4\r\n5\r\n6\r\n";
inline const QByteArray validKorveld = "006 01250 02 06 01 10 0 0 0 05\r\n(I4,6I1)\r\n";
inline const QByteArray korveldWithDistanceSeven = "006 01250 02 06 01 10 7 0 0 05\r\n(I4,6I1)\r\n";

// A folder with the given parameter files (a null content: no such file)
// and a frame on it, not yet started, that counts its beeps.
struct Editor {
  QTemporaryDir dir;
  std::unique_ptr<FrameWindow> frame;
  int beeps = 0;

  Editor(const QByteArray& tessam, const QByteArray& korveld,
         const QString& tessamName = QStringLiteral("TESSAM.IN"),
         const QString& korveldName = QStringLiteral("KORVELD.IN")) {
    put(tessamName, tessam);
    put(korveldName, korveld);
    frame = std::make_unique<FrameWindow>(dir.path());
    frame->setBeep([this] { ++beeps; });
  }
  void put(const QString& name, const QByteArray& content) {
    if (content.isNull()) return;
    QFile file(dir.filePath(name));
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(content);
  }
  QByteArray file(const QString& name) const {
    QFile file(dir.filePath(name));
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
  }
  QStringList files() const { return QDir(dir.path()).entryList(QDir::Files | QDir::Hidden); }

  // The frame's own panels; the forms have panels of the same names.
  QWidget* framePanel(const char* name) const {
    return frame->centralWidget()->findChild<QWidget*>(QString::fromLatin1(name),
                                                       Qt::FindDirectChildrenOnly);
  }
  QWidget* form(int number) const {
    return number == 1 ? static_cast<QWidget*>(frame->tessamForm())
                       : static_cast<QWidget*>(frame->korveldForm());
  }
  QLineEdit* box(int formNumber, const char* name) const {
    return form(formNumber)->findChild<QLineEdit*>(QString::fromLatin1(name));
  }
  QAbstractButton* button(int formNumber, const char* name) const {
    return form(formNumber)->findChild<QAbstractButton*>(QString::fromLatin1(name));
  }
  QString text(int formNumber, const char* name) const { return box(formNumber, name)->text(); }
  bool checked(int formNumber, const char* name) const {
    return button(formNumber, name)->isChecked();
  }
  QString checkedDistances() const {
    QString marks;
    for (int i = 0; i < 5; ++i) {
      marks +=
          button(2, QStringLiteral("Option3D4(%1)").arg(i).toLatin1())->isChecked() ? '1' : '0';
    }
    return marks;
  }
  void type(int formNumber, const char* name, const QString& text) {
    QLineEdit* edit = box(formNumber, name);
    edit->clear();
    QTest::keyClicks(edit, text);
  }
};

}  // namespace ludrak_test

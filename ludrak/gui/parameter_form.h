// What both parameter forms share: the grey single-border child form, its
// default button pressed by Enter, Done minimising the form inside the frame,
// the mouse over the bare form resetting the status line, and the way a form
// reports to the frame (status texts and the error beep).
#pragma once

#include <QWidget>

#include "params/parameter_folder.h"

class QPushButton;
class QLabel;
class QLineEdit;

namespace ludrak {

class ParameterForm : public QWidget {
  Q_OBJECT
 public:
  ParameterForm(ParameterFolder folder, const QString& caption, int widthTwips,
                int heightTwips, QWidget* parent = nullptr);

  // Reads the form's parameter file into its controls; false when the file
  // could not be read completely (what was read is kept).
  virtual bool load() = 0;
  // Writes the form's parameter file from its controls (the Write button).
  virtual void writeFile() = 0;

  // Done: minimises the form inside the frame.
  void done();

  QPushButton* writeButton() const { return writeButton_; }
  QPushButton* doneButton() const { return doneButton_; }

 signals:
  void statusChanged(const QString& text);
  void beepRequested();

 protected:
  const ParameterFolder& folder() const { return folder_; }

  // Controls of the design, placed in twips inside their parent; each is
  // named like its design name so that it can be found again.
  QLabel* addLabel(QWidget* parent, const char* name, const QString& text, int x, int y,
                   int width, int height);
  QLineEdit* addTextBox(QWidget* parent, const char* name, int x, int y, int width, int height);
  // Adds Command1 (the default button, writing the file) and Command2 (Done).
  void addButtons(const QString& writeCaption, QRect writeTwips, QRect doneTwips);

  void keyPressEvent(QKeyEvent* event) override;
  void mouseMoveEvent(QMouseEvent* event) override;

 private:
  ParameterFolder folder_;
  QPushButton* writeButton_ = nullptr;
  QPushButton* doneButton_ = nullptr;
};

}  // namespace ludrak

#pragma once

#include <QListWidget>
#include <QString>

namespace orvane::gui {

// The ordinary, non-hidden files of one folder, sorted. Reading the folder makes it the
// process's current directory again, so a relative result-file name lands where the list looks.
class FileListBox : public QListWidget {
 public:
  explicit FileListBox(QWidget* parent);

  void Read(const QString& folder);
  void Refresh();

 private:
  QString folder_;
};

}  // namespace orvane::gui

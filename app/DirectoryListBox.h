#pragma once

#include <QListWidget>
#include <QString>
#include <functional>
#include <string>

namespace orvane::gui {

class FileListBox;

// The current folder as a path from the root down, followed by its subfolders. A double-click
// opens a folder; Enter is left to the window, where it runs the calculation.
class DirectoryListBox : public QListWidget {
  Q_OBJECT

 public:
  using ErrorHandler = std::function<void(const std::string&)>;

  DirectoryListBox(ErrorHandler onError, QWidget* parent);

  void SetFileList(FileListBox* fileList) { fileList_ = fileList; }

  // Makes the folder the process's current directory and shows it; a folder that cannot be
  // entered goes to the error handler and leaves both lists as they were.
  bool OpenFolder(const QString& path);

  const QString& Directory() const { return directory_; }

  static constexpr int kPathRole = Qt::UserRole;
  static constexpr int kLevelRole = Qt::UserRole + 1;

 signals:
  void DirectoryChanged(const QString& path);

 private:
  void Rebuild();
  void AddEntry(const QIcon& icon, const QString& text, const QString& path, int level);

  ErrorHandler onError_;
  FileListBox* fileList_ = nullptr;
  QString directory_;
};

}  // namespace orvane::gui

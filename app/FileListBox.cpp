/*
 * Keeps the folder last passed to Read, so that Refresh can list it again, after a completed run
 * for instance, without being told where.
 */
#include "app/FileListBox.h"

#include <QDir>

namespace orvane::gui {

FileListBox::FileListBox(QWidget* parent) : QListWidget(parent) {
  setSelectionMode(QAbstractItemView::SingleSelection);
}

void FileListBox::Read(const QString& folder) {
  folder_ = folder;
  Refresh();
}

void FileListBox::Refresh() {
  QDir::setCurrent(folder_);
  clear();
  const QDir dir(folder_);
  addItems(dir.entryList(QDir::Files, QDir::Name | QDir::IgnoreCase));
}

}  // namespace orvane::gui

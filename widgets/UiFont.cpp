#include "widgets/UiFont.h"

#include <QFontDatabase>
#include <QStringList>

namespace orvane::gui {

namespace {

struct Family {
  QString name;
  // The layout's pixel positions were made for MS PGothic's narrow Latin letters; a wider
  // fallback is taken in its condensed face so the captions keep their room.
  int stretch;
};

const Family& ChosenFamily() {
  static const Family chosen = [] {
    const Family wanted[] = {
        {QStringLiteral("MS PGothic"), QFont::Unstretched},
        {QString::fromUtf8("ＭＳ Ｐゴシック"), QFont::Unstretched},
        {QStringLiteral("IPAPGothic"), QFont::Unstretched},
        {QStringLiteral("VL PGothic"), QFont::Unstretched},
        {QStringLiteral("DejaVu Sans"), QFont::Condensed},
        {QStringLiteral("Liberation Sans Narrow"), QFont::Unstretched},
        {QStringLiteral("Liberation Sans"), QFont::Unstretched},
    };
    const QStringList installed = QFontDatabase::families();
    for (const Family& family : wanted) {
      if (installed.contains(family.name, Qt::CaseInsensitive)) return family;
    }
    return Family{QFontDatabase::systemFont(QFontDatabase::GeneralFont).family(),
                  QFont::Unstretched};
  }();
  return chosen;
}

}  // namespace

QFont UiFont(int pixelSize) {
  QFont font(ChosenFamily().name);
  font.setStyleHint(QFont::SansSerif);
  font.setStretch(ChosenFamily().stretch);
  font.setPixelSize(pixelSize);
  return font;
}

}  // namespace orvane::gui

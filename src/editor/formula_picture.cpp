#include "editor/formula_picture.h"

#include <QCoreApplication>

#include "base/data_error.h"
#include "checker/formula_pictures_qt.h"

namespace editor {

FormulaPicture::FormulaPicture() {
  const auto gra1 = checker::findGlyphFolder(QCoreApplication::applicationFilePath().toStdString());
  if (!gra1) {
    problem_ = "GRA1 is missing beside the program";
    return;
  }
  try {
    paint_ = checker::pngPainter(*gra1, folder_.path().toStdString(), folder_.path().toStdString());
  } catch (const base::DataError& e) {
    problem_ = e.what();
  }
}

QImage FormulaPicture::draw(const base::Text& code, int target) {
  if (!paint_) return QImage();
  const std::string file = (*paint_)(code, target, "f" + std::to_string(drawn_++ % 64));
  return file.empty() ? QImage() : QImage(QString::fromStdString(file));
}

}  // namespace editor

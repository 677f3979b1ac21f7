// The chart widgets of the binder: linked in, or else made by the module loaded the first time.
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QLibrary>
#include <stdexcept>
#include <string>

#include "ui/chart_module.h"
#include "ui/picture_widget.h"

namespace ui {

namespace {

ChartFunctions linked;
ChartFunctions loaded;

// Beside the program (a build folder), where an installed tree keeps it, or in the build folder's
// src/ for the tests and benchmarks beside it.
const ChartFunctions& charts() {
  if (linked.make) return linked;
  if (loaded.make) return loaded;
  const QString dir = QCoreApplication::applicationDirPath();
  QString why = "it is neither beside the program nor installed";
  for (const QString& place :
       {dir + "/" + chartModuleFile,
        QDir::cleanPath(dir + "/" + MIRUKADORA_INSTALLED_MODULES + "/" + chartModuleFile),
        QDir::cleanPath(dir + "/../src/" + chartModuleFile)}) {
    if (!QFile::exists(place)) continue;
    QLibrary module(place);
    auto entry = reinterpret_cast<ChartEntry>(module.resolve(chartModuleEntry));
    if (entry) {
      loaded = entry(&qtFont);
      return loaded;
    }
    why = module.errorString();
  }
  throw std::runtime_error("the game's charts (" + std::string(chartModuleFile) +
                           ") cannot be loaded: " + why.toStdString());
}

}  // namespace

void linkCharts(const ChartFunctions& functions) {
  linked = functions;
}

QWidget* makeChartWidget(const base::Control& control, QWidget* parent) {
  return charts().make(control, parent);
}

void refreshChartWidget(QWidget* chart) {
  charts().refresh(chart);
}

}  // namespace ui

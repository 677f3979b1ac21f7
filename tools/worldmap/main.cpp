// worldmap: draws the picture of the world for the help's map page from the game's own map files,
// so that the picture can never disagree with the maps.
//
//   worldmap PROGRAM_DIR OUT.png
//
// Each field map and village is drawn small in its place, found by walking its neighbours from the
// first village; an edge that leads to a map drawn elsewhere carries that map's name. The villages,
// the caves, the towers and the sanctuary are marked with their names.
#include <QCommandLineParser>
#include <QFont>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QPainterPath>
#include <array>
#include <deque>
#include <filesystem>
#include <iostream>
#include <map>
#include <set>
#include <string>

#include "base/data_error.h"
#include "base/picture.h"
#include "base/records.h"
#include "common/qt_command_line.h"
#include "maps/map_file.h"

namespace fs = std::filesystem;

namespace {

constexpr int firstVillage = 101;
// A map is 20 x 12 squares; drawn 2.5 pixels a square, the whole world fits the help viewer.
constexpr int cellWidth = 50, cellHeight = 30, gap = 8, margin = 8;
constexpr int tile = 32;

struct Placed {
  world::MapData map;
  int column = 0, row = 0;
};

QString text(const base::Text& t) {
  return QString::fromStdString(base::toUtf8(t));
}

// The dungeon's name: its first map's title without the floor ("古い塔 1階" is 古い塔).
QString dungeonName(const base::Text& title) {
  QString name = text(title);
  int blank = name.indexOf(QChar(' '));
  return blank > 0 ? name.left(blank) : name;
}

// Where each tile code's picture lies in the tile sheet (GRA1/mapban.dat and mapxy.dat).
std::map<int, std::pair<int, int>> tilePlaces(const fs::path& gra) {
  std::vector<int> codes;
  auto mapban = base::RecordReader::open(gra, "mapban.dat");
  while (!mapban.atEnd()) codes.push_back(mapban.readI2());
  std::map<int, std::pair<int, int>> places;
  auto mapxy = base::RecordReader::open(gra, "mapxy.dat");
  for (std::size_t k = 0; !mapxy.atEnd(); ++k) {
    int x = mapxy.readI2(), y = mapxy.readI2();
    places[k < codes.size() ? codes[k] : 0] = {x, y};
  }
  return places;
}

QImage sheetImage(const base::Picture& p) {
  QImage image(p.width(), p.height(), QImage::Format_RGB32);
  for (int y = 0; y < p.height(); ++y)
    for (int x = 0; x < p.width(); ++x) image.setPixel(x, y, 0xFF000000u | p.pixel(x, y));
  return image;
}

QImage drawnSmall(const world::MapData& m, const QImage& sheet,
                  const std::map<int, std::pair<int, int>>& places) {
  QImage full(20 * tile, 12 * tile, QImage::Format_RGB32);
  QPainter p(&full);
  for (int x = 1; x <= 20; ++x) {
    for (int y = 1; y <= 12; ++y) {
      auto found = places.find(m.tileCode[x][y].cell);
      if (found == places.end()) continue;
      p.drawImage(QPoint((x - 1) * tile, (y - 1) * tile), sheet,
                  QRect(found->second.first * tile, found->second.second * tile, tile, tile));
    }
  }
  p.end();
  return full.scaled(cellWidth, cellHeight, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
}

// A name that stays readable over any ground: white letters with a dark rim.
void label(QPainter& p, QPointF at, const QString& name, const QFont& font, QColor fill) {
  // Kept inside the picture.
  const qreal room = p.device()->width() - 3 - QFontMetricsF(font).horizontalAdvance(name);
  if (at.x() > room) at.setX(room);
  QPainterPath path;
  path.addText(at, font, name);
  p.setPen(QPen(QColor(20, 20, 40), 3, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
  p.setBrush(Qt::NoBrush);
  p.drawPath(path);
  p.setPen(Qt::NoPen);
  p.setBrush(fill);
  p.drawPath(path);
}

}  // namespace

int main(int argc, char** argv) {
  QCommandLineParser parser;
  parser.setApplicationDescription(
      "Draws the help's picture of the world from the map files of the game's data.");
  parser.addPositionalArgument("PROGRAM_DIR", "the game's data (its MAP1, GRA1 and DATA1)");
  parser.addPositionalArgument("OUT.png", "the picture to write");
  if (auto status = tools::readCommandLine(parser, argc, argv, "worldmap", 2, 2)) return *status;
  const fs::path dir = parser.positionalArguments()[0].toStdString();
  const std::string out = parser.positionalArguments()[1].toStdString();
  qputenv("QT_QPA_PLATFORM", "offscreen");
  QGuiApplication app(argc, argv);
  const std::string mapDir = (dir / "MAP1").string() + "/";
  try {
    auto places = tilePlaces(dir / "GRA1");
    QImage sheet = sheetImage(base::loadPicture(dir / "GRA1" / "tiles.ppm"));

    // The field and the villages, placed by their neighbours; a map whose place is taken goes to
    // the nearest free one in the same direction.
    std::map<int, Placed> placed;
    std::set<std::pair<int, int>> taken;
    std::deque<int> queue{firstVillage};
    placed[firstVillage] = {maps::loadMap(mapDir, firstVillage), 0, 0};
    taken.insert({0, 0});
    while (!queue.empty()) {
      const Placed here = placed[queue.front()];
      queue.pop_front();
      const world::MapData& m = here.map;
      const std::array<std::tuple<int, int, int>, 4> sides{{{m.neighbourRight, 1, 0},
                                                            {m.neighbourLeft, -1, 0},
                                                            {m.neighbourUp, 0, -1},
                                                            {m.neighbourDown, 0, 1}}};
      for (auto [n, dx, dy] : sides) {
        if (n < 1 || n >= 200 || placed.contains(n)) continue;
        int c = here.column + dx, r = here.row + dy;
        while (taken.contains({c, r})) c += dx, r += dy;
        placed[n] = {maps::loadMap(mapDir, static_cast<world::I2>(n)), c, r};
        taken.insert({c, r});
        queue.push_back(n);
      }
    }
    int minC = 0, maxC = 0, minR = 0, maxR = 0;
    for (const auto& [n, p] : placed) {
      minC = std::min(minC, p.column), maxC = std::max(maxC, p.column);
      minR = std::min(minR, p.row), maxR = std::max(maxR, p.row);
    }
    const int step = cellWidth + gap, rowStep = cellHeight + gap;
    QImage world(2 * margin + (maxC - minC + 1) * step - gap,
                 2 * margin + (maxR - minR + 1) * rowStep - gap, QImage::Format_RGB32);
    world.fill(QColor(24, 52, 110));
    QPainter p(&world);
    p.setRenderHint(QPainter::Antialiasing);
    auto cell = [&](const Placed& q) {
      return QRect(margin + (q.column - minC) * step, margin + (q.row - minR) * rowStep, cellWidth,
                   cellHeight);
    };
    QFont small("IPAPGothic");
    small.setPixelSize(10);
    QFont big("IPAPGothic");
    big.setPixelSize(12);
    big.setBold(true);

    // Roads between neighbours, drawn first so that the maps lie over them. Neighbours that do
    // not touch (the world is no flat sheet) are joined by a road along the gap beside the row
    // or the column.
    p.setPen(QPen(QColor(235, 215, 150), 4, Qt::SolidLine, Qt::SquareCap, Qt::MiterJoin));
    p.setBrush(Qt::NoBrush);
    for (const auto& [n, q] : placed) {
      for (int next :
           {q.map.neighbourRight, q.map.neighbourLeft, q.map.neighbourUp, q.map.neighbourDown}) {
        auto other = placed.find(next);
        if (other == placed.end()) continue;
        const QPoint from = cell(q).center(), to = cell(other->second).center();
        const int dc = other->second.column - q.column, dr = other->second.row - q.row;
        if (std::abs(dc) + std::abs(dr) == 1) {
          p.drawLine(from, to);
        } else if (dr == 0) {
          const int lane = cell(q).bottom() + gap / 2 + 1;
          p.drawPolyline(QPolygon({from, QPoint(from.x(), lane), QPoint(to.x(), lane), to}));
        } else {
          const int lane = cell(q).right() + gap / 2 + 1;
          p.drawPolyline(QPolygon({from, QPoint(lane, from.y()), QPoint(lane, to.y()), to}));
        }
      }
    }
    for (const auto& [n, q] : placed)
      p.drawImage(cell(q).topLeft(), drawnSmall(q.map, sheet, places));

    for (const auto& [n, q] : placed) {
      const QRect r = cell(q);
      // The dungeons and the sanctuary, where their warps start.
      for (int w = 1; w <= 4; ++w) {
        int to = q.map.warpMap[w];
        if (to < 200) continue;
        for (int x = 1; x <= 20; ++x) {
          for (int y = 1; y <= 12; ++y) {
            if (q.map.warpAt[x][y] != w) continue;
            QPointF spot(r.left() + (x - 0.5) * cellWidth / 20.0,
                         r.top() + (y - 0.5) * cellHeight / 12.0);
            p.setPen(QPen(Qt::white, 1));
            p.setBrush(QColor(220, 40, 40));
            p.drawEllipse(spot, 3, 3);
            label(p, spot + QPointF(4, -2),
                  dungeonName(maps::loadMap(mapDir, static_cast<world::I2>(to)).mapTitle), small,
                  QColor(255, 190, 190));
          }
        }
      }
      if (n > 100) {
        QString name = text(q.map.mapTitle);
        QFontMetrics metrics(big);
        label(p, QPointF(r.center().x() - metrics.horizontalAdvance(name) / 2.0, r.bottom() - 2),
              name, big, Qt::white);
      }
    }
    p.end();
    fs::create_directories(fs::absolute(out.c_str()).parent_path());
    if (!world.save(QString::fromLocal8Bit(out.c_str()), "PNG")) {
      std::cerr << "worldmap: " << out.c_str() << " cannot be written\n";
      return 1;
    }
  } catch (const base::DataError& e) {
    std::cerr << "worldmap: " << e.what() << "\n";
    return 1;
  }
  return 0;
}

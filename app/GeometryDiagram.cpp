/*
 * Paints the coating geometry into a fixed-size image: a roll with film running round it, a rod
 * above, liquid between them and the dimension labels. Constants place the roll and the gap, and
 * the curves follow from them through small helpers that turn angles into points and back. The
 * drawing steps share one painter and paint over each other, so their order decides what stays
 * visible. Angles are in degrees, counter-clockwise from the right, while y grows downwards.
 */
#include "app/GeometryDiagram.h"

#include <QPainter>
#include <QPainterPath>
#include <cmath>

#include "widgets/UiFont.h"

namespace orvane::gui {

namespace {

constexpr int kDiagramWidth = 230;
constexpr int kDiagramHeight = 300;

constexpr double kPi = 3.14159265358979323846;

// Picture coordinates of the geometry: roll below, rod above, nip on their common vertical.
constexpr QPointF kRollCentre(100.0, 208.0);
constexpr double kRollRadius = 78.0;
constexpr double kFilmRadius = 80.0;  // the film runs on the roll surface
constexpr double kNipX = 100.0;
// Works out to 208 - 80 = 128. The rod centre then lies at y = 128 - 10 - 44 = 74 and the rod's
// lowest point at 118.
constexpr double kFilmTop = kRollCentre.y() - kFilmRadius;
constexpr double kGapH0 = 10.0;
constexpr double kRodRadius = 44.0;
constexpr QPointF kRodCentre(kNipX, kFilmTop - kGapH0 - kRodRadius);
constexpr double kRodBottom = kFilmTop - kGapH0;
constexpr double kLayerH = 5.0;
// Must stay within 44 of the nip, the rod radius, or the square root in RodSurfaceY gets a
// negative argument. At 136 the rod surface is at y = 99.3 and the film surface at 136.6.
constexpr double kMeniscusX = 136.0;

const QColor kBackground(243, 244, 186);
const QColor kLiquid(40, 141, 254);

QRectF Around(const QPointF& centre, double radius) {
  return {centre.x() - radius, centre.y() - radius, 2 * radius, 2 * radius};
}

// Screen angle in degrees (counter-clockwise, y down) of a point seen from a centre.
double AngleOf(const QPointF& centre, const QPointF& point) {
  return std::atan2(centre.y() - point.y(), point.x() - centre.x()) * 180.0 / kPi;
}

QPointF OnCircle(const QPointF& centre, double radius, double degrees) {
  const double a = degrees * kPi / 180.0;
  return {centre.x() + radius * std::cos(a), centre.y() - radius * std::sin(a)};
}

// Takes the lower half of the circle, the side facing the film; FilmSurfaceY takes the upper half.
double RodSurfaceY(double x) {
  const double dx = x - kRodCentre.x();
  return kRodCentre.y() + std::sqrt(kRodRadius * kRodRadius - dx * dx);
}

double FilmSurfaceY(double x) {
  const double dx = x - kRollCentre.x();
  return kRollCentre.y() - std::sqrt(kFilmRadius * kFilmRadius - dx * dx);
}

// The two rear corners lie 6 pixels from the tip, 22 degrees either side of straight back. For an
// arrow pointing right, 0 degrees, they are at 158 and 202 degrees.
void ArrowHead(QPainter& painter, const QPointF& tip, double degrees) {
  const QPointF left = OnCircle(tip, 6.0, degrees + 180.0 - 22.0);
  const QPointF right = OnCircle(tip, 6.0, degrees + 180.0 + 22.0);
  painter.save();
  painter.setBrush(Qt::black);
  painter.drawPolygon(QPolygonF({tip, left, right}));
  painter.restore();
}

void Arrow(QPainter& painter, const QPointF& from, const QPointF& to) {
  painter.drawLine(from, to);
  ArrowHead(painter, to, AngleOf(from, to));
}

// Two arrows pointing at a gap from outside, for gaps too thin to hold a dimension line.
void GapArrows(QPainter& painter, double x, double top, double bottom) {
  Arrow(painter, {x, top - 12.0}, {x, top});
  Arrow(painter, {x, bottom + 12.0}, {x, bottom});
}

void DrawRoll(QPainter& painter) {
  painter.setBrush(QColor(224, 224, 224));
  painter.drawEllipse(Around(kRollCentre, kRollRadius));
  painter.drawLine(kRollCentre - QPointF(6, 0), kRollCentre + QPointF(6, 0));
  painter.drawLine(kRollCentre - QPointF(0, 6), kRollCentre + QPointF(0, 6));
  Arrow(painter, kRollCentre, OnCircle(kRollCentre, kRollRadius, 30.0));
  painter.drawText(QPointF(124, 182), QStringLiteral("R1"));
}

void DrawFilm(QPainter& painter) {
  QPainterPath film;
  // Runs from the left edge along y = 288, up round the right side of the roll in a half turn, and
  // back to the left edge at y = 128.
  film.moveTo(0.0, kRollCentre.y() + kFilmRadius);
  film.lineTo(kNipX, kRollCentre.y() + kFilmRadius);
  film.arcTo(Around(kRollCentre, kFilmRadius), -90.0, 180.0);
  film.lineTo(0.0, kFilmTop);
  painter.save();
  painter.setBrush(Qt::NoBrush);
  painter.setPen(QPen(Qt::black, 1.5));
  painter.drawPath(film);
  painter.restore();
  // The direction of the film, on the upper right of the roll.
  QPainterPath arc;
  const double radius = kFilmRadius + 12.0;
  arc.arcMoveTo(Around(kRollCentre, radius), 15.0);
  arc.arcTo(Around(kRollCentre, radius), 15.0, 35.0);
  painter.save();
  painter.setBrush(Qt::NoBrush);
  painter.drawPath(arc);
  painter.restore();
  // The arc ends at 15 + 35 = 50 degrees, and its counter-clockwise tangent there points 90
  // degrees further.
  ArrowHead(painter, OnCircle(kRollCentre, radius, 50.0), 50.0 + 90.0);
  painter.drawText(OnCircle(kRollCentre, radius + 10.0, 30.0), QStringLiteral("U"));
}

void DrawLiquid(QPainter& painter) {
  const QPointF meniscusTop(kMeniscusX, RodSurfaceY(kMeniscusX));
  const QPointF meniscusFoot(kMeniscusX, FilmSurfaceY(kMeniscusX));
  QPainterPath bead;
  // Outlines the bead from the rod's lowest point: along the rod from -90 to about -35 degrees,
  // down the meniscus, then back along the film from about 63 to 90 degrees, the top of the roll.
  // Closing the path adds the short vertical at the nip.
  bead.moveTo(kNipX, kRodBottom);
  bead.arcTo(Around(kRodCentre, kRodRadius), -90.0, AngleOf(kRodCentre, meniscusTop) + 90.0);
  // The control point lies left of both ends, so the meniscus curves in towards the nip.
  const QPointF bulge(kMeniscusX - 9.0, (meniscusTop.y() + meniscusFoot.y()) / 2.0);
  bead.quadTo(bulge, meniscusFoot);
  const double footAngle = AngleOf(kRollCentre, meniscusFoot);
  bead.arcTo(Around(kRollCentre, kFilmRadius), footAngle, 90.0 - footAngle);
  bead.closeSubpath();
  painter.save();
  painter.setPen(Qt::NoPen);
  painter.setBrush(kLiquid);
  painter.drawPath(bead);
  painter.drawRect(QRectF(0.0, kFilmTop - kLayerH, kNipX, kLayerH));
  painter.restore();
  painter.save();
  painter.setBrush(Qt::NoBrush);
  // The bead was filled without an outline, so the meniscus alone gets a line here.
  QPainterPath meniscus(meniscusTop);
  meniscus.quadTo(bulge, meniscusFoot);
  painter.drawPath(meniscus);
  painter.restore();
}

void DrawRod(QPainter& painter) {
  QPainterPath rod;
  // Goes down from the centre, then counter-clockwise to the leftmost point at (56, 74); closing
  // the path draws the second cut edge.
  rod.moveTo(kRodCentre);
  rod.lineTo(kNipX, kRodBottom);
  rod.arcTo(Around(kRodCentre, kRodRadius), -90.0, 270.0);  // the lower-left quarter is cut
  rod.closeSubpath();
  painter.setBrush(QColor(200, 200, 200));
  painter.drawPath(rod);
  Arrow(painter, kRodCentre, OnCircle(kRodCentre, kRodRadius, -20.0));
  painter.drawText(QPointF(116, 76), QStringLiteral("R2"));
}

void DrawGapDimensions(QPainter& painter) {
  painter.save();
  painter.setPen(QPen(Qt::black, 0.5));
  // Extends the rod's lowest level to the left below the cut quarter, giving the H0 arrows at x =
  // 84 a line to point at.
  painter.drawLine(QPointF(76.0, kRodBottom), QPointF(kNipX, kRodBottom));
  painter.restore();
  GapArrows(painter, 84.0, kRodBottom, kFilmTop);
  painter.drawText(QPointF(62, 112), QStringLiteral("H0"));
  GapArrows(painter, 30.0, kFilmTop - kLayerH, kFilmTop);
  painter.drawText(QPointF(16, 112), QStringLiteral("H"));

  const double top = RodSurfaceY(kMeniscusX);
  const double foot = FilmSurfaceY(kMeniscusX);
  const double x = 156.0;
  painter.drawLine(QPointF(kMeniscusX + 2, top), QPointF(x + 4, top));
  painter.drawLine(QPointF(kMeniscusX + 2, foot), QPointF(x + 4, foot));
  const double middle = (top + foot) / 2.0;
  Arrow(painter, {x, middle}, {x, top});
  Arrow(painter, {x, middle}, {x, foot});
  painter.drawText(QPointF(x + 4, middle + 4), QStringLiteral("H1"));
}

void DrawBeadDimensions(QPainter& painter) {
  const double foot = FilmSurfaceY(kMeniscusX);
  const double dimensionY = 152.0;
  const double axisY = 170.0;
  painter.drawLine(QPointF(kNipX, kFilmTop + 2), QPointF(kNipX, dimensionY + 4));
  painter.drawLine(QPointF(kMeniscusX, foot + 2), QPointF(kMeniscusX, axisY + 4));
  const double middle = (kNipX + kMeniscusX) / 2.0;
  Arrow(painter, {middle, dimensionY}, {kNipX, dimensionY});
  Arrow(painter, {middle, dimensionY}, {kMeniscusX, dimensionY});
  painter.drawText(QPointF(middle - 3, dimensionY - 3), QStringLiteral("L"));
  // The axis starts at the meniscus, marked 0, and runs towards the nip.
  Arrow(painter, {kMeniscusX, axisY}, {kNipX + 8, axisY});
  painter.drawText(QPointF(kNipX + 12, axisY - 3), QStringLiteral("x"));
  painter.drawText(QPointF(kMeniscusX + 3, axisY + 4), QStringLiteral("0"));
}

}  // namespace

QImage GeometryDiagram() {
  QImage image(kDiagramWidth, kDiagramHeight, QImage::Format_RGB888);
  image.fill(kBackground);
  QPainter painter(&image);
  painter.setRenderHint(QPainter::Antialiasing);
  painter.setPen(QPen(Qt::black, 1.0));
  painter.setFont(UiFont(12));
  DrawRoll(painter);
  // Drawn before the film and the rod, whose outlines then stay visible along the edges of the
  // liquid.
  DrawLiquid(painter);
  DrawFilm(painter);
  DrawRod(painter);
  DrawGapDimensions(painter);
  DrawBeadDimensions(painter);
  return image;
}

}  // namespace orvane::gui

/*
 * Turns the shape and text calls named after a coordinate system into the general call for that
 * shape, adding the matching CoordinateType. Map coordinates stay with the terrain as the view
 * scrolls, Mouse coordinates count from the cursor and Screen coordinates from the top left corner
 * of the screen. Shapes and text come with plain integers or with Position values, which are
 * unpacked here. Nothing is range checked, and sizes, colour and isSolid pass through unchanged.
 * Text takes one more step, from variable arguments to a va_list for vDrawText.
 */
#include <BWAPI/Game.h>

namespace BWAPI
{
// Leaves the coordinate system to the caller. va_start has to name format, the last parameter
// before the variable ones, and the list must be closed once vDrawText returns.
void Game::drawText(CoordinateType::Enum ctype, int x, int y, const char* format, ...)
{
  va_list args;
  va_start(args, format);
  vDrawText(ctype, x, y, format, args);
  va_end(args);
}

// The format is read in printf style, so text from elsewhere belongs in an argument for "%s"; a
// percent sign in it would otherwise be taken as a conversion.
void Game::drawTextMap(int x, int y, const char* format, ...)
{
  va_list args;
  va_start(args, format);
  vDrawText(CoordinateType::Map, x, y, format, args);
  va_end(args);
}

// Starts a list of its own instead of calling the integer form, since variable arguments cannot be
// handed on to another variadic function.
void Game::drawTextMap(Position p, const char* format, ...)
{
  va_list args;
  va_start(args, format);
  vDrawText(CoordinateType::Map, p.x, p.y, format, args);
  va_end(args);
}

// Offsets may be negative: (-10, -20) places the text to the left of the cursor and above it.
void Game::drawTextMouse(int x, int y, const char* format, ...)
{
  va_list args;
  va_start(args, format);
  vDrawText(CoordinateType::Mouse, x, y, format, args);
  va_end(args);
}

void Game::drawTextMouse(Position p, const char* format, ...)
{
  va_list args;
  va_start(args, format);
  vDrawText(CoordinateType::Mouse, p.x, p.y, format, args);
  va_end(args);
}

// Suits text that has to stay in place while the view scrolls.
void Game::drawTextScreen(int x, int y, const char* format, ...)
{
  va_list args;
  va_start(args, format);
  vDrawText(CoordinateType::Screen, x, y, format, args);
  va_end(args);
}

void Game::drawTextScreen(Position p, const char* format, ...)
{
  va_list args;
  va_start(args, format);
  vDrawText(CoordinateType::Screen, p.x, p.y, format, args);
  va_end(args);
}

// With the corner of the view at map pixel (600, 500), a box corner at (1000, 800) appears at
// (400, 300) on the screen.
void Game::drawBoxMap(int left, int top, int right, int bottom, Color color, bool isSolid)
{
  drawBox(CoordinateType::Map, left, top, right, bottom, color, isSolid);
}

void Game::drawBoxMap(Position leftTop, Position rightBottom, Color color, bool isSolid)
{
  drawBox(CoordinateType::Map, leftTop.x, leftTop.y, rightBottom.x, rightBottom.y, color, isSolid);
}

// A box from (-5, -5) to (5, 5) surrounds the cursor and moves with it.
void Game::drawBoxMouse(int left, int top, int right, int bottom, Color color, bool isSolid)
{
  drawBox(CoordinateType::Mouse, left, top, right, bottom, color, isSolid);
}

void Game::drawBoxMouse(Position leftTop, Position rightBottom, Color color, bool isSolid)
{
  drawBox(CoordinateType::Mouse, leftTop.x, leftTop.y, rightBottom.x, rightBottom.y, color, isSolid);
}

void Game::drawBoxScreen(int left, int top, int right, int bottom, Color color, bool isSolid)
{
  drawBox(CoordinateType::Screen, left, top, right, bottom, color, isSolid);
}

// The two points are opposite corners, not a corner and a size.
void Game::drawBoxScreen(Position leftTop, Position rightBottom, Color color, bool isSolid)
{
  drawBox(CoordinateType::Screen, leftTop.x, leftTop.y, rightBottom.x, rightBottom.y, color, isSolid);
}

void Game::drawTriangleMap(int ax, int ay, int bx, int by, int cx, int cy, Color color, bool isSolid)
{
  drawTriangle(CoordinateType::Map, ax, ay, bx, by, cx, cy, color, isSolid);
}

void Game::drawTriangleMap(Position a, Position b, Position c, Color color, bool isSolid)
{
  drawTriangle(CoordinateType::Map, a.x, a.y, b.x, b.y, c.x, c.y, color, isSolid);
}

void Game::drawTriangleMouse(int ax, int ay, int bx, int by, int cx, int cy, Color color, bool isSolid)
{
  drawTriangle(CoordinateType::Mouse, ax, ay, bx, by, cx, cy, color, isSolid);
}

void Game::drawTriangleMouse(Position a, Position b, Position c, Color color, bool isSolid)
{
  drawTriangle(CoordinateType::Mouse, a.x, a.y, b.x, b.y, c.x, c.y, color, isSolid);
}

void Game::drawTriangleScreen(int ax, int ay, int bx, int by, int cx, int cy, Color color, bool isSolid)
{
  drawTriangle(CoordinateType::Screen, ax, ay, bx, by, cx, cy, color, isSolid);
}

void Game::drawTriangleScreen(Position a, Position b, Position c, Color color, bool isSolid)
{
  drawTriangle(CoordinateType::Screen, a.x, a.y, b.x, b.y, c.x, c.y, color, isSolid);
}

void Game::drawCircleMap(int x, int y, int radius, Color color, bool isSolid)
{
  drawCircle(CoordinateType::Map, x, y, radius, color, isSolid);
}

// Only the centre depends on the coordinate system; the radius is a length in pixels in all three.
void Game::drawCircleMap(Position p, int radius, Color color, bool isSolid)
{
  drawCircle(CoordinateType::Map, p.x, p.y, radius, color, isSolid);
}

void Game::drawCircleMouse(int x, int y, int radius, Color color, bool isSolid)
{
  drawCircle(CoordinateType::Mouse, x, y, radius, color, isSolid);
}

void Game::drawCircleMouse(Position p, int radius, Color color, bool isSolid)
{
  drawCircle(CoordinateType::Mouse, p.x, p.y, radius, color, isSolid);
}

void Game::drawCircleScreen(int x, int y, int radius, Color color, bool isSolid)
{
  drawCircle(CoordinateType::Screen, x, y, radius, color, isSolid);
}

void Game::drawCircleScreen(Position p, int radius, Color color, bool isSolid)
{
  drawCircle(CoordinateType::Screen, p.x, p.y, radius, color, isSolid);
}

// xrad and yrad are half the width and half the height, so equal values describe a circle.
void Game::drawEllipseMap(int x, int y, int xrad, int yrad, Color color, bool isSolid)
{
  drawEllipse(CoordinateType::Map, x, y, xrad, yrad, color, isSolid);
}

void Game::drawEllipseMap(Position p, int xrad, int yrad, Color color, bool isSolid)
{
  drawEllipse(CoordinateType::Map, p.x, p.y, xrad, yrad, color, isSolid);
}

void Game::drawEllipseMouse(int x, int y, int xrad, int yrad, Color color, bool isSolid)
{
  drawEllipse(CoordinateType::Mouse, x, y, xrad, yrad, color, isSolid);
}

void Game::drawEllipseMouse(Position p, int xrad, int yrad, Color color, bool isSolid)
{
  drawEllipse(CoordinateType::Mouse, p.x, p.y, xrad, yrad, color, isSolid);
}

void Game::drawEllipseScreen(int x, int y, int xrad, int yrad, Color color, bool isSolid)
{
  drawEllipse(CoordinateType::Screen, x, y, xrad, yrad, color, isSolid);
}

void Game::drawEllipseScreen(Position p, int xrad, int yrad, Color color, bool isSolid)
{
  drawEllipse(CoordinateType::Screen, p.x, p.y, xrad, yrad, color, isSolid);
}

// A dot has neither a size nor an inside, hence no radius and no isSolid.
void Game::drawDotMap(int x, int y, Color color)
{
  drawDot(CoordinateType::Map, x, y, color);
}

void Game::drawDotMap(Position p, Color color)
{
  drawDot(CoordinateType::Map, p.x, p.y, color);
}

void Game::drawDotMouse(int x, int y, Color color)
{
  drawDot(CoordinateType::Mouse, x, y, color);
}

void Game::drawDotMouse(Position p, Color color)
{
  drawDot(CoordinateType::Mouse, p.x, p.y, color);
}

void Game::drawDotScreen(int x, int y, Color color)
{
  drawDot(CoordinateType::Screen, x, y, color);
}

void Game::drawDotScreen(Position p, Color color)
{
  drawDot(CoordinateType::Screen, p.x, p.y, color);
}

// Both ends are points in the same coordinate system; the second is not an offset from the first.
void Game::drawLineMap(int x1, int y1, int x2, int y2, Color color)
{
  drawLine(CoordinateType::Map, x1, y1, x2, y2, color);
}

void Game::drawLineMap(Position a, Position b, Color color)
{
  drawLine(CoordinateType::Map, a.x, a.y, b.x, b.y, color);
}

void Game::drawLineMouse(int x1, int y1, int x2, int y2, Color color)
{
  drawLine(CoordinateType::Mouse, x1, y1, x2, y2, color);
}

// Both ends move with the cursor, so a line from the cursor to a spot on the map needs that spot
// converted beforehand.
void Game::drawLineMouse(Position a, Position b, Color color)
{
  drawLine(CoordinateType::Mouse, a.x, a.y, b.x, b.y, color);
}

void Game::drawLineScreen(int x1, int y1, int x2, int y2, Color color)
{
  drawLine(CoordinateType::Screen, x1, y1, x2, y2, color);
}

// Position does not record its coordinate system, so a map position given here is read as screen
// pixels without conversion.
void Game::drawLineScreen(Position a, Position b, Color color)
{
  drawLine(CoordinateType::Screen, a.x, a.y, b.x, b.y, color);
}

} // namespace BWAPI

// What the plot engine and the graphs draw on. A surface is a picture that keeps its
// drawing, addressed in its own scale units (twips for the graph pictures) with the
// origin at the top-left corner and y growing downwards. It has a current point: the
// place where the next text starts and where a line without a start begins.
//
// The operations are the whole contract. The engine relies on two effects in
// particular: Print leaves the current point at x = 0 one text line lower, and a
// point plotted in the back colour is invisible, which is how text gets positioned.
#pragma once

#include <cstdint>
#include <string>

// Colours are 0xRRGGBB.
using Colour = int32_t;

constexpr Colour RgbColour(int r, int g, int b) { return (r << 16) | (g << 8) | b; }

enum DrawStyleKind : int {
    kDrawSolid = 0,
    kDrawDot = 2,
    kDrawTransparent = 5,
};

class Surface {
public:
    virtual ~Surface() = default;

    virtual Colour BackColor() const = 0;
    virtual void SetBackColor(Colour c) = 0;
    // Colour of printed text.
    virtual void SetForeColor(Colour c) = 0;

    // Fills the surface with the back colour and moves the current point to (0, 0).
    virtual void Cls() = 0;

    // Inner size, in scale units.
    virtual double ScaleWidth() const = 0;
    virtual double ScaleHeight() const = 0;
    // Size of a string in the surface's font, in scale units.
    virtual double TextWidth(const std::string& text) const = 0;
    virtual double TextHeight(const std::string& text) const = 0;

    virtual void SetCurrentX(double x) = 0;
    virtual void SetCurrentY(double y) = 0;

    // Draws text with its top-left corner at the current point, then moves the current
    // point to the start of the next line (x = 0, y one line lower).
    virtual void Print(const std::string& text) = 0;

    // One point, which becomes the current point: at (x, y), or offset from the
    // current point by (dx, dy).
    virtual void PSet(double x, double y, Colour c) = 0;
    virtual void PSetStep(double dx, double dy, Colour c) = 0;

    // A line in the current draw style; its end becomes the current point. LineTo
    // starts at the current point.
    virtual void Line(double x1, double y1, double x2, double y2, Colour c) = 0;
    virtual void LineTo(double x2, double y2, Colour c) = 0;

    // Style of later lines: kDrawSolid, kDrawDot or kDrawTransparent.
    virtual void SetDrawStyle(int style) = 0;

    // Whether the drawing is kept and repainted by the surface itself.
    virtual void SetAutoRedraw(bool on) = 0;
    virtual void SetToolTipText(const std::string& text) = 0;

    // The drawing so far is the graph's frame (axes, grid, labels): a redraw after the
    // next recalculation most likely draws it again as it is. A surface may keep it
    // ready instead of painting it anew; nothing else depends on it.
    virtual void MarkBackground() {}
};

// A small figure lying above a surface's drawing (a graph marker), placed by the
// position of its top-left corner in the surface's scale units.
class Shape {
public:
    virtual ~Shape() = default;
    virtual double Left() const = 0;
    virtual double Top() const = 0;
    virtual void SetLeft(double left) = 0;
    virtual void SetTop(double top) = 0;
};

#pragma once
// Metafiles made by the program's own writer for the graphics tests.

#include <cstdint>
#include <vector>

#include "platform/gfx/emf/writer.h"

namespace samples {

namespace emf = platform::gfx::emf;

// A 100 x 100 pixel frame drawn in text mode, so one logical unit is one
// pixel of a 100 x 100 bitmap: a black square 10..40 x 10..40 filled from a
// path of lines and a Bezier curve, and a red polygon 60..90 x 60..90.
inline std::vector<uint8_t> Squares() {
    emf::WriterSetup setup;
    setup.description = u"Kelvasha3";
    setup.frame = emf::RectL{0, 0, 2646, 2648};
    emf::Writer w(setup);
    w.SetMapMode(emf::kMapText);
    w.SelectObject(emf::kStockNullPen);
    const uint32_t black = w.CreateSolidBrush({0, 0, 0});
    w.SelectObject(black);
    w.BeginPath();
    w.MoveTo({10, 10});
    w.PolylineTo({{40, 10}});
    w.PolyBezierTo({{40, 20}, {40, 30}, {40, 40}});
    w.LineTo({10, 40});
    w.CloseFigure();
    w.EndPath();
    w.FillPath();
    const uint32_t red = w.CreateSolidBrush({255, 0, 0});
    w.SelectObject(red);
    w.Polygon({{60, 60}, {90, 60}, {90, 90}, {60, 90}});
    w.SelectObject(emf::kStockWhiteBrush);
    w.DeleteObject(black);
    w.DeleteObject(red);
    return w.Finish();
}

// One of every record kind the writer offers, for round trips.
inline std::vector<uint8_t> EveryRecord() {
    emf::WriterSetup setup;
    setup.description = std::u16string(u"Kelvasha3\0title", 15);
    emf::Writer w(setup);
    w.SetMapMode(emf::kMapAnisotropic);
    w.SetWindowOrg({-5, 7});
    w.SetWindowExt({1000, 2000});
    w.SetViewportOrg({3, 4});
    w.SetViewportExt({100, 200});
    w.SetBkMode(emf::kBkTransparent);
    w.SetPolyFillMode(emf::kFillWinding);
    w.SaveDC();
    w.SetWorldTransform({2, 0, 0, 2, 10, 20});
    w.ModifyWorldTransform({1, 0.5f, 0, 1, 0, 0}, emf::ModifyMode::LeftMultiply);
    const uint32_t pen = w.CreatePen(emf::pen::kDot, 0, {1, 2, 3});
    const uint32_t brush = w.CreateSolidBrush({4, 5, 6});
    w.SelectObject(pen);
    w.SelectObject(brush);
    w.BeginPath();
    w.MoveTo({0, 0});
    w.LineTo({100, 0});
    w.PolylineTo({{100, 100}, {50, 150}});
    w.PolyBezierTo({{40, 140}, {10, 120}, {0, 100}});
    w.CloseFigure();
    w.EndPath();
    w.StrokeAndFillPath();
    w.RestoreDC(-1);
    w.Polygon({{0, 0}, {10, 0}, {5, 9}});
    w.Polyline({{0, 0}, {10, 10}});
    w.PolyBezier({{0, 0}, {1, 2}, {3, 4}, {5, 6}});
    w.PolyPolygon({{{0, 0}, {30, 0}, {30, 30}}, {{5, 5}, {9, 5}, {9, 9}, {5, 9}}});
    w.Rectangle({1, 2, 30, 40});
    w.Ellipse({-10, -20, 10, 20});
    w.BeginPath();
    w.MoveTo({0, 0});
    w.LineTo({5, 5});
    w.EndPath();
    w.StrokePath();
    w.SelectObject(emf::kStockNullBrush);
    w.DeleteObject(pen);
    w.DeleteObject(brush);
    const uint32_t extPen = w.ExtCreatePen(emf::pen::kGeometric | emf::pen::kUserStyle, 4, {7, 8, 9}, {8, 4});
    w.SelectObject(extPen);
    w.Polyline({{0, 0}, {40, 0}});
    w.SelectObject(emf::kStockBlackPen);
    w.DeleteObject(extPen);
    return w.Finish();
}

// Extended pens on the 100 x 100 pixel frame of Squares(): a geometric pen
// 6 wide with flat caps, mitred joins and a user style of 12 on, 6 off draws
// a polyline; a cosmetic dashed pen outlines a rectangle.
inline std::vector<uint8_t> ExtendedPens() {
    emf::WriterSetup setup;
    setup.description = u"Kelvasha3";
    setup.frame = emf::RectL{0, 0, 2646, 2648};
    emf::Writer w(setup);
    w.SetMapMode(emf::kMapText);
    w.SelectObject(emf::kStockNullBrush);
    const uint32_t geometric = w.ExtCreatePen(
        emf::pen::kGeometric | emf::pen::kUserStyle | emf::pen::kEndCapFlat | emf::pen::kJoinMiter, 6, {0, 0, 255},
        {12, 6});
    w.SelectObject(geometric);
    w.Polyline({{10, 10}, {90, 10}, {50, 40}});
    const uint32_t cosmetic = w.ExtCreatePen(emf::pen::kDash, 1, {255, 0, 0});
    w.SelectObject(cosmetic);
    w.Rectangle({10, 50, 90, 90});
    w.SelectObject(emf::kStockBlackPen);
    w.DeleteObject(geometric);
    w.DeleteObject(cosmetic);
    return w.Finish();
}

}  // namespace samples

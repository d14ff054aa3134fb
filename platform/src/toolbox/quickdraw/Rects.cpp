// Rectangle and point arithmetic. An empty rectangle (bottom <= top or right <= left) holds
// no pixels.
#include "platform/QuickDraw.h"

#include <algorithm>

void SetRect(Rect* r, SInt16 left, SInt16 top, SInt16 right, SInt16 bottom)
{
    // The arguments come as left, top, right, bottom, but Rect is laid out top, left, bottom,
    // right.
    if (r)
        *r = Rect{top, left, bottom, right};
}

void OffsetRect(Rect* r, SInt16 dh, SInt16 dv)
{
    if (!r)
        return;
    // Each sum is cast back to SInt16 with no clamping.
    r->left = SInt16(r->left + dh);
    r->right = SInt16(r->right + dh);
    r->top = SInt16(r->top + dv);
    r->bottom = SInt16(r->bottom + dv);
}

void InsetRect(Rect* r, SInt16 dh, SInt16 dv)
{
    if (!r)
        return;
    // Positive amounts shrink and negative ones grow. Example: (0, 0, 10, 10) inset by 3 gives (3,
    // 3, 7, 7); inset by 5 it would be empty and becomes all zeros.
    r->left = SInt16(r->left + dh);
    r->right = SInt16(r->right - dh);
    r->top = SInt16(r->top + dv);
    r->bottom = SInt16(r->bottom - dv);
    if (EmptyRect(r))
        *r = Rect{0, 0, 0, 0};
}

Boolean EmptyRect(const Rect* r)
{
    // A null rectangle counts as empty.
    return !r || r->bottom <= r->top || r->right <= r->left;
}

Boolean SectRect(const Rect* a, const Rect* b, Rect* dst)
{
    if (!a || !b || !dst)
        return false;
    // Example: (0, 0, 10, 10) and (5, 5, 20, 20) meet in top 5, left 5, bottom 10, right 10.
    Rect s{std::max(a->top, b->top), std::max(a->left, b->left),
        std::min(a->bottom, b->bottom), std::min(a->right, b->right)};
    // With no overlap, dst becomes all zeros and the result is false.
    if (EmptyRect(&s)) {
        *dst = Rect{0, 0, 0, 0};
        return false;
    }
    *dst = s;
    return true;
}

void UnionRect(const Rect* a, const Rect* b, Rect* dst)
{
    // Empty inputs are not skipped: their edges widen the union like any other rectangle's.
    if (!a || !b || !dst)
        return;
    *dst = Rect{std::min(a->top, b->top), std::min(a->left, b->left),
        std::max(a->bottom, b->bottom), std::max(a->right, b->right)};
}

Boolean PtInRect(Point pt, const Rect* r)
{
    // The right and bottom edges lie outside, so a point on them is not in the rectangle.
    return r && pt.h >= r->left && pt.h < r->right && pt.v >= r->top && pt.v < r->bottom;
}

Boolean EqualRect(const Rect* a, const Rect* b)
{
    return a && b && a->top == b->top && a->left == b->left && a->bottom == b->bottom
        && a->right == b->right;
}

void Pt2Rect(Point a, Point b, Rect* dst)
{
    // The corners may come in any order; the result runs from the smaller to the larger coordinate
    // on each axis.
    if (dst)
        *dst = Rect{std::min(a.v, b.v), std::min(a.h, b.h), std::max(a.v, b.v),
            std::max(a.h, b.h)};
}

void SetPt(Point* pt, SInt16 h, SInt16 v)
{
    // The arguments are h then v, but Point stores v first.
    if (pt)
        *pt = Point{v, h};
}

void AddPt(Point src, Point* dst)
{
    if (dst)
        *dst = Point{SInt16(dst->v + src.v), SInt16(dst->h + src.h)};
}

void SubPt(Point src, Point* dst)
{
    if (dst)
        *dst = Point{SInt16(dst->v - src.v), SInt16(dst->h - src.h)};
}

Boolean EqualPt(Point a, Point b)
{
    return a.h == b.h && a.v == b.v;
}

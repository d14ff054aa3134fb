/*
 * Keeps a process-wide stack of painter and colour pairs, so drawing code can reach the current
 * QPainter without passing it along. push makes a painter current and sets black. setColor changes
 * the top entry and its painter's pen and brush. With the stack empty, the colour goes to an idle
 * slot instead.
 */
#include "BWClasses/BWGraphicsContext.h"

#include <QPainter>
#include <QPen>

#include <vector>

namespace {

struct State {
    QPainter* painter;
    QColor color;
};

std::vector<State>& Stack()
{
    static std::vector<State> stack;
    return stack;
}

QColor& IdleColor()
{
    static QColor color(Qt::black);
    return color;
}

void Apply(QPainter* painter, const QColor& color)
{
    QPen pen = painter->pen();
    pen.setColor(color);
    painter->setPen(pen);
    painter->setBrush(color);
}

} // namespace

QPainter* BWGraphicsContext::currentPainter()
{
    return Stack().empty() ? nullptr : Stack().back().painter;
}

QColor BWGraphicsContext::currentColor()
{
    return Stack().empty() ? IdleColor() : Stack().back().color;
}

void BWGraphicsContext::setColor(const QColor& color)
{
    if (Stack().empty()) {
        IdleColor() = color;
        return;
    }
    Stack().back().color = color;
    if (QPainter* painter = Stack().back().painter)
        Apply(painter, color);
}

void BWGraphicsContext::push(QPainter* painter)
{
    // A new entry always starts black, whatever colour the entry below it had.
    Stack().push_back({painter, QColor(Qt::black)});
    if (painter)
        Apply(painter, Qt::black);
}

void BWGraphicsContext::pop()
{
    if (!Stack().empty())
        Stack().pop_back();
}

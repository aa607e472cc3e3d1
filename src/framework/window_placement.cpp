/*
 * Sizes and places top-level windows within the available area of a screen, counting the window's
 * frame as part of its size. The three public functions choose the screen in the same way, so
 * their answers agree.
 */
#include "window_placement.h"

#include <QGuiApplication>
#include <QMargins>
#include <QScreen>
#include <QStyle>
#include <QWidget>
#include <QWindow>

namespace pcp::framework {
namespace {

const QScreen* screenOf(const QWidget& window)
{
    // The parent's screen wins even when the window itself is on another one.
    if (const QWidget* parent = window.parentWidget())
        return parent->window()->screen();
    if (const QScreen* own = window.screen())
        return own;
    return QGuiApplication::primaryScreen();
}

// The window manager tells the decoration's size only once the window is
// mapped: until then a title bar and thin borders are allowed for.
QMargins frameMargins(const QWidget& window)
{
    if (const QWindow* handle = window.windowHandle(); handle && !handle->frameMargins().isNull())
        return handle->frameMargins();
    const int border = window.style()->pixelMetric(QStyle::PM_MdiSubWindowFrameWidth, nullptr, &window);
    const int titleBar = window.style()->pixelMetric(QStyle::PM_TitleBarHeight, nullptr, &window);
    return {border, titleBar + border, border, border};
}

} // namespace

void fitOnScreen(QWidget& window, QSize wanted)
{
    const QScreen* screen = screenOf(window);
    if (!screen)
        return;
    const QRect available = screen->availableGeometry();
    const QMargins frame = frameMargins(window);
    const QSize decoration(frame.left() + frame.right(), frame.top() + frame.bottom());
    // The minimum size is applied last and wins over the screen's limit. With 1366x728 available
    // and a decoration of 8x34, the contents get at most 1358x694 unless the minimum is larger.
    const QSize size = wanted.boundedTo(available.size() - decoration).expandedTo(window.minimumSize());
    window.resize(size);
    const QSize outer = size + decoration;
    // move() places the frame's corner, hence the outer size: contents of 800x600 are 808x634
    // outside, which puts the corner 279 right and 47 down.
    window.move(available.topLeft() + QPoint((available.width() - outer.width()) / 2, (available.height() - outer.height()) / 2));
}

QRect availableArea(const QWidget& window)
{
    const QScreen* screen = screenOf(window);
    return screen ? screen->availableGeometry() : QRect();
}

bool fitsOnScreen(const QWidget& window)
{
    const QScreen* screen = screenOf(window);
    return !screen || screen->availableGeometry().contains(window.frameGeometry());
}

} // namespace pcp::framework

#pragma once

#include <QColor>
#include <QElapsedTimer>
#include <QPointF>
#include <QRect>
#include <QRectF>
#include <QRegion>
#include <QSize>
#include <QTimer>
#include <QWidget>

// Brings the static background to life: twenty motes rising through a band of the
// window and a glint sweeping across the start button's plate. Everything it paints is
// a function of the time since construction, clipped to the background's opaque area.
//
// The geometry lives in the pure functions below; paintEvent only asks them where
// things are. Each tick asks the toolkit to repaint only where the motes and the glint
// were and will be, so the form's widgets above the overlay (the news view among them)
// are not redrawn 25 times a second.
class LauncherPreviewMotion final : public QWidget
{
public:
    static constexpr int moteCount = 20;
    static constexpr int tickMsecs = 40;
    // Pixels added around each shape's pixel-aligned rectangle when asking for a
    // repaint: the antialiased edge stays inside the rectangle, so the margin is the
    // slack for the few milliseconds between a tick and the paint it causes.
    static constexpr int repaintMargin = 2;

    LauncherPreviewMotion(QWidget *parent, const QRegion &clip, const QRect &buttonRect,
                          const QColor &moteColor, bool rightBand);

    // Makes the animation time stand still at msecs (a negative value lets the clock
    // run again). Only tests need this: they compare frames painted at one known time.
    void freezeClock(qint64 msecs);

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    qint64 animationMsecs() const;

    QRegion m_clip;
    QRect m_buttonRect;
    QColor m_moteColor;
    bool m_rightBand;
    QElapsedTimer m_clock;
    QTimer m_timer;
    // Where paints since the last tick may have left motes or the glint: the next tick
    // repaints it, so nothing stale stays behind.
    QRegion m_painted;
    qint64 m_frozenMsecs = -1;
};

struct MoteShape
{
    QRectF rect; // the ellipse's bounding rectangle
    int alpha;
};

// Mote index (0 .. moteCount - 1) at the given animation time in a width × height
// overlay, its band starting at 4 % of the width, or at 60 % with rightBand.
MoteShape moteShape(int index, double seconds, int width, int height, bool rightBand);

struct GlintShape
{
    QRect rect; // the rounded rectangle filled with the gradient
    QPointF gradientStart;
    QPointF gradientStop;
};

GlintShape glintShape(const QRect &button, double seconds);

// The pixels one frame can touch: every mote's and the glint's rectangle, pixel-aligned
// and grown by LauncherPreviewMotion::repaintMargin.
QRegion motionFrameArea(double seconds, const QSize &size, const QRect &button, bool rightBand);

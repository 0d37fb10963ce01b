#include "launcherpreviewmotion.h"

#include <QBrush>
#include <QLinearGradient>
#include <QPainter>

#include <cmath>

namespace {

constexpr double leftBandStart = 0.04;
constexpr double rightBandStart = 0.6;
// (13 · i) mod 34 scatters the twenty motes over a third of the width without two of
// them sharing a column.
constexpr int spreadStep = 13;
constexpr int spreadModulus = 34;
constexpr double wobblePixels = 11.0;
constexpr int slowestRise = 17; // pixels per second; the fastest is 8 more
constexpr int riseSpeeds = 9;
constexpr double startStagger = 57.0; // pixels into the travel per mote index
constexpr double travelFraction = 0.6;
constexpr double bottomFraction = 0.69;
constexpr double peakAlpha = 155.0;
constexpr double moteWidth = 5.6;
constexpr double moteHeight = 3.0;

constexpr int glintInsetX = 12;
constexpr int glintInsetY = 7;
constexpr double sweepSeconds = 3.8;
// The sweep starts and ends off the plate, so the band enters and leaves it smoothly.
constexpr int sweepLead = 35;
constexpr int sweepOvershoot = 71;
constexpr double bandBehind = 30.0;
constexpr double bandAhead = 25.0;
constexpr double glintRadius = 8.0;
const QColor glintColor(255, 242, 180, 73);

} // namespace

MoteShape moteShape(int index, double seconds, int width, int height, bool rightBand)
{
    const double bandStart = rightBand ? rightBandStart : leftBandStart;
    const double x0 = (bandStart + ((spreadStep * index) % spreadModulus) / 100.0) * width;
    const double wobble = wobblePixels * std::sin(seconds + index);
    const double u = (((index % riseSpeeds) + slowestRise) * seconds + startStagger * index)
        / (travelFraction * height);
    const double f = u - std::floor(u);
    const int alpha = qRound(peakAlpha * std::sin(M_PI * f));
    const QRectF rect(x0 + wobble - moteWidth / 2,
                      (bottomFraction - travelFraction * f) * height - moteHeight / 2, moteWidth,
                      moteHeight);
    return {rect, alpha};
}

GlintShape glintShape(const QRect &button, double seconds)
{
    const int left = button.left() + glintInsetX;
    const int right = button.right() - glintInsetX;
    const int top = button.top() + glintInsetY;
    const int bottom = button.bottom() - glintInsetY;
    const double cycle = seconds / sweepSeconds - std::floor(seconds / sweepSeconds);
    const double sweep = (left - sweepLead) + cycle * ((right - left) + sweepOvershoot);
    return {QRect(left, top, right - left + 1, bottom - top + 1), QPointF(sweep - bandBehind, top),
            QPointF(sweep + bandAhead, bottom)};
}

QRegion motionFrameArea(double seconds, const QSize &size, const QRect &button, bool rightBand)
{
    constexpr int m = LauncherPreviewMotion::repaintMargin;
    QRegion area = glintShape(button, seconds).rect.adjusted(-m, -m, m, m);
    for (int i = 0; i < LauncherPreviewMotion::moteCount; ++i) {
        const QRectF rect = moteShape(i, seconds, size.width(), size.height(), rightBand).rect;
        area += rect.toAlignedRect().adjusted(-m, -m, m, m);
    }
    return area;
}

LauncherPreviewMotion::LauncherPreviewMotion(QWidget *parent, const QRegion &clip,
                                             const QRect &buttonRect, const QColor &moteColor,
                                             bool rightBand)
    : QWidget(parent)
    , m_clip(clip)
    , m_buttonRect(buttonRect)
    , m_moteColor(moteColor)
    , m_rightBand(rightBand)
{
    setGeometry(0, 0, parent->width(), parent->height());
    setAttribute(Qt::WA_NoSystemBackground);
    setAttribute(Qt::WA_TransparentForMouseEvents);
    m_clock.start();
    connect(&m_timer, &QTimer::timeout, this, [this] {
        // Asking for the whole overlay would redraw every widget of the form above it;
        // the old and the new places of the shapes are all that change.
        const double seconds = animationMsecs() / 1000.0;
        update(m_painted + motionFrameArea(seconds, size(), m_buttonRect, m_rightBand));
        m_painted = QRegion();
    });
    m_timer.start(tickMsecs);
}

void LauncherPreviewMotion::freezeClock(qint64 msecs)
{
    m_frozenMsecs = msecs;
}

qint64 LauncherPreviewMotion::animationMsecs() const
{
    return m_frozenMsecs >= 0 ? m_frozenMsecs : m_clock.elapsed();
}

void LauncherPreviewMotion::paintEvent(QPaintEvent *)
{
    // The event's region is left to the painter: on a widget it is already the system
    // clip, and m_clip only narrows it further.
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setClipRegion(m_clip, Qt::ReplaceClip);
    const double seconds = animationMsecs() / 1000.0;
    painter.setPen(Qt::NoPen);

    for (int i = 0; i < moteCount; ++i) {
        const MoteShape mote = moteShape(i, seconds, width(), height(), m_rightBand);
        QColor color = m_moteColor;
        color.setAlpha(mote.alpha);
        painter.setBrush(QBrush(color, Qt::SolidPattern));
        painter.drawEllipse(mote.rect);
    }

    const GlintShape glint = glintShape(m_buttonRect, seconds);
    QLinearGradient gradient(glint.gradientStart, glint.gradientStop);
    gradient.setColorAt(0.0, Qt::transparent);
    gradient.setColorAt(0.5, glintColor);
    gradient.setColorAt(1.0, Qt::transparent);
    painter.setBrush(gradient);
    painter.drawRoundedRect(glint.rect, glintRadius, glintRadius, Qt::AbsoluteSize);

    m_painted += motionFrameArea(seconds, size(), m_buttonRect, m_rightBand);
}

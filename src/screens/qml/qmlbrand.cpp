/*
 * Turns the chosen appearance and the desktop's preference into one dark flag, and resolves the
 * palette colours against it. Both setters store their input and go through update(), which
 * signals only when the flag flips. Fonts take a size and a small weight number, scaled by a
 * factor fixed at construction; the monospaced ones are cached.
 */
#include "qmlbrand.h"

#include "screens/brand.h"
#include "screens/qml/systemappearance.h"
#include "viewcontext.h"

#include <QFontDatabase>
#include <QFontInfo>
#include <QGuiApplication>
#include <QPalette>

using namespace Qt::Literals::StringLiterals;

namespace {

// Numbers outside 1 to 3 fall back to the normal weight, so 0 needs no case of its own.
QFont::Weight uiWeight(int weight)
{
    switch (weight) {
    case 1:
        return QFont::Medium;
    case 2:
        return QFont::DemiBold;
    case 3:
        return QFont::Bold;
    default:
        return QFont::Normal;
    }
}

} // namespace

QmlBrand* QmlBrand::create(QQmlEngine* engine, QJSEngine*)
{
    return ViewObjects::instance<QmlBrand>(engine);
}

QmlBrand::QmlBrand(SystemAppearance* system, QObject* parent) : QObject(parent)
{
    // QFontInfo gives pixels even when the font was set in points, where QFont::pixelSize() would
    // return -1.
    const int body = QFontInfo(QGuiApplication::font()).pixelSize();
    // Scales up only: a 16-pixel body gives about 1.23, while 13 or less stays at 1.0.
    m_textScale = body > 13 ? body / 13.0 : 1.0;
    if (system) {
        m_systemDark = system->prefersDark();
        connect(system, &SystemAppearance::changed, this,
                [this, system] { setSystemDark(system->prefersDark()); });
    }
    connect(qGuiApp, &QGuiApplication::fontDatabaseChanged, this, [this] { m_monoFonts.clear(); });
    update();
}

void QmlBrand::setAppearance(Appearance appearance)
{
    m_appearance = appearance;
    update();
}

void QmlBrand::setSystemDark(std::optional<bool> dark)
{
    m_systemDark = dark;
    update();
}

void QmlBrand::update()
{
    bool dark = false;
    switch (m_appearance) {
    case Appearance::Light:
        dark = false;
        break;
    case Appearance::Dark:
        dark = true;
        break;
    case Appearance::System:
        // The palette decides only while the desktop's preference is absent; a stored false still
        // means light.
        dark = m_systemDark.value_or(QGuiApplication::palette().color(QPalette::Window).lightness() < 128);
        break;
    }
    if (dark == m_dark)
        return;
    m_dark = dark;
    m_monoFonts.clear();
    Q_EMIT changed();
}

QColor QmlBrand::paper() const
{
    return resolve(Brand::paper);
}
QColor QmlBrand::canvas() const
{
    return resolve(Brand::canvas);
}
QColor QmlBrand::card() const
{
    return resolve(Brand::card);
}
QColor QmlBrand::ink() const
{
    return resolve(Brand::ink);
}
QColor QmlBrand::soft() const
{
    return resolve(Brand::soft);
}
QColor QmlBrand::quiet() const
{
    return resolve(Brand::quiet);
}
QColor QmlBrand::line() const
{
    return resolve(Brand::line);
}
QColor QmlBrand::rule() const
{
    return resolve(Brand::rule);
}
QColor QmlBrand::grid() const
{
    return resolve(Brand::grid);
}
QColor QmlBrand::alert() const
{
    return resolve(Brand::alert);
}
QColor QmlBrand::amber() const
{
    return resolve(Brand::amber);
}
QColor QmlBrand::link() const
{
    return resolve(Brand::link);
}
QColor QmlBrand::cyan() const
{
    return resolve(Brand::cyan);
}

QColor QmlBrand::trend(int momentum, bool dark) const
{
    // A number that matches no momentum takes the steady colour.
    const auto m = MomentumValue::fromRawValue(momentum).value_or(Momentum::steady);
    return Brand::trend(m).resolved(dark);
}

QFont QmlBrand::mono(double size, int weight) const
{
    // Unlike ui(), 3 is not bold here: anything but 1 or 2 is regular.
    const auto w = weight == 2 ? Font::MonoWeight::semibold
                               : (weight == 1 ? Font::MonoWeight::medium : Font::MonoWeight::regular);
    // Rounding comes before the key, so sizes that land on the same pixel share an entry: 11 at
    // scale 1.2 is 13.2, hence 13. The floor of 1 is there because Qt rejects a pixel size of zero
    // or less.
    const int pixels = qMax(1, qRound(size * m_textScale));
    // Multiplying by 4 leaves room for weight values 0 to 3; a larger one would collide with the
    // next pixel size.
    const int key = pixels * 4 + int(w);
    if (const auto cached = m_monoFonts.constFind(key); cached != m_monoFonts.constEnd())
        return *cached;
    QFont font = Font::mono(0, w);
    // Replaces the placeholder size 0 passed above.
    font.setPixelSize(pixels);
    m_monoFonts.insert(key, font);
    return font;
}

QFont QmlBrand::ui(double size, int weight) const
{
    QFont font = QGuiApplication::font();
    font.setWeight(uiWeight(weight));
    font.setPixelSize(qMax(1, qRound(size * m_textScale)));
    return font;
}

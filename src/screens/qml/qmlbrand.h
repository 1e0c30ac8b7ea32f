#pragma once

#include "service/preferences.h"
#include "visuals/adaptivecolor.h"

#include <optional>
#include <QColor>
#include <QFont>
#include <QHash>
#include <QObject>
#include <QQmlEngine>

class SystemAppearance;

// The palette and type as the QML sees them, resolved for the current appearance. "system"
// follows the desktop's colour scheme where the desktop says one (live), the application
// palette's lightness otherwise.
//
// The QML singleton `Brand`.
class QmlBrand : public QObject
{
    Q_OBJECT
    QML_NAMED_ELEMENT(Brand)
    QML_SINGLETON
    Q_PROPERTY(bool dark READ dark NOTIFY changed)
    Q_PROPERTY(QColor paper READ paper NOTIFY changed)
    Q_PROPERTY(QColor canvas READ canvas NOTIFY changed)
    Q_PROPERTY(QColor card READ card NOTIFY changed)
    Q_PROPERTY(QColor ink READ ink NOTIFY changed)
    Q_PROPERTY(QColor soft READ soft NOTIFY changed)
    Q_PROPERTY(QColor quiet READ quiet NOTIFY changed)
    Q_PROPERTY(QColor line READ line NOTIFY changed)
    Q_PROPERTY(QColor rule READ rule NOTIFY changed)
    Q_PROPERTY(QColor grid READ grid NOTIFY changed)
    Q_PROPERTY(QColor alert READ alert NOTIFY changed)
    Q_PROPERTY(QColor amber READ amber NOTIFY changed)
    Q_PROPERTY(QColor link READ link NOTIFY changed)
    Q_PROPERTY(QColor cyan READ cyan NOTIFY changed)
    Q_PROPERTY(double textScale READ textScale CONSTANT)

public:
    // Without `system` (tests, desktops that say nothing) "system" reads the palette only;
    // `system` must outlive the theme. No default: QML would make a singleton of its own rather
    // than take the window's.
    explicit QmlBrand(SystemAppearance* system, QObject* parent = nullptr);
    static QmlBrand* create(QQmlEngine* engine, QJSEngine*);

    void setAppearance(Appearance appearance);
    Appearance appearance() const { return m_appearance; }
    // What the desktop says, absent when it expresses no preference.
    void setSystemDark(std::optional<bool> dark);

    bool dark() const { return m_dark; }
    QColor resolve(const AdaptiveColor& colour) const { return colour.resolved(m_dark); }

    QColor paper() const;
    QColor canvas() const;
    QColor card() const;
    QColor ink() const;
    QColor soft() const;
    QColor quiet() const;
    QColor line() const;
    QColor rule() const;
    QColor grid() const;
    QColor alert() const;
    QColor amber() const;
    QColor link() const;
    QColor cyan() const;

    // A momentum's fill in one appearance. QML passes `dark` itself: a call reads no property, so
    // a binding on trend(m) alone would keep the first appearance's colour.
    Q_INVOKABLE QColor trend(int momentum, bool dark) const;
    // The monospaced face at `size` points (0 regular, 1 medium, 2 semibold), scaled with the
    // desktop's text size.
    Q_INVOKABLE QFont mono(double size, int weight = 0) const;
    // The desktop's own face at a size, for prose.
    Q_INVOKABLE QFont ui(double size, int weight = 0) const;
    // Sizes are written for a 13-pixel body text; a larger desktop font scales every style.
    double textScale() const { return m_textScale; }

Q_SIGNALS:
    void changed();

private:
    void update();

    Appearance m_appearance = Appearance::System;
    std::optional<bool> m_systemDark;
    bool m_dark = false;
    double m_textScale = 1;
    // Every figure of every row asks for a face, and finding the family asks fontconfig each time;
    // resolved once per weight and pixel size, and again after a theme or font change.
    mutable QHash<int, QFont> m_monoFonts;
};

#pragma once

#include <QColor>
#include <QtGlobal>

// A colour with one value for the light appearance and one for the dark, each 0xRRGGBB, alpha 1.
struct AdaptiveColor
{
    quint32 light = 0;
    quint32 dark = 0;

    // The dark value only for the dark appearance; light and unspecified both take the light one.
    QColor resolved(bool darkAppearance) const
    {
        return QColor::fromRgb(QRgb(0xFF000000u | ((darkAppearance ? dark : light) & 0xFFFFFFu)));
    }

    bool operator==(const AdaptiveColor&) const = default;
};

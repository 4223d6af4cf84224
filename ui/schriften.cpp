/*
 * Builds a QFont from a family name, size and weight, listing a substitute family from a fixed
 * table behind the wanted one.
 */
#include "schriften.h"

#include <QStringList>

#include <cstring>

namespace trevolin {

namespace {

struct Zwilling {
    const char* familie;
    const char* ersatz;
};

const Zwilling kZwillinge[] = {
    {"Arial", "Liberation Sans"},
    {"Courier New", "Liberation Mono"},
    {"Arial Narrow", "Liberation Sans Narrow"},
    {"MS Sans Serif", "Liberation Sans"},
};

}  // namespace

QFont Schrift(const char* familie, double punkte, bool fett) {
    QStringList familien{QString::fromLatin1(familie)};
    // The comparison is exact, including case; a name outside the table stays the only family and
    // gets the sans-serif hint without fixed pitch.
    for (const Zwilling& z : kZwillinge)
        if (std::strcmp(z.familie, familie) == 0) familien << QString::fromLatin1(z.ersatz);
    const bool festeBreite = std::strcmp(familie, "Courier New") == 0;
    QFont f;
    f.setFamilies(familien);
    f.setStyleHint(festeBreite ? QFont::TypeWriter : QFont::SansSerif);
    f.setFixedPitch(festeBreite);
    f.setPointSizeF(punkte);
    f.setBold(fett);
    return f;
}

}  // namespace trevolin

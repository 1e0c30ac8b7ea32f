#pragma once

#include <QString>
#include <span>

// What the simulated CVEs are made of. Adding a product or a flaw kind is adding a row: every
// table is read through the functions below, so no count is written anywhere else.
namespace catalog {

struct Product
{
    QString name; // "Harborline VPN gateway": the vendor's word first
};

struct FlawKind
{
    QString name; // "remote code execution", as headlines name it
    // The CVSS scores this kind of flaw gets in practice; the severity follows from the score.
    double cvssLow = 0;
    double cvssHigh = 0;
    // Title endings, each naming the flaw and where it lives.
    std::span<const QString> phrases;
    double epssWeight = 1; // how readily this kind is exploited in the wild
};

// Coverage headlines. %1 the product, %2 the flaw kind's name, %3 the CVE identifier, %4 the
// vendor (the product's first word).
std::span<const Product> products();
std::span<const FlawKind> flawKinds();
std::span<const QString> linkHeadlines();
std::span<const QString> postHeadlines();
// Headlines of the day a CVE is found exploited in the wild.
std::span<const QString> exploitedHeadlines();
std::span<const QString> publishers();
std::span<const QString> socialSources();

} // namespace catalog

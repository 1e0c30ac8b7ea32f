#pragma once

#include <QUrl>

// Hands an address to the desktop. The in-app browser of the original maps to this: nothing in
// the window presents a web page itself.
class UrlOpener
{
public:
    virtual ~UrlOpener() = default;
    // False where nothing on the desktop took the address (no browser, no handler).
    virtual bool open(const QUrl& url) = 0;

protected:
    UrlOpener() = default;
    UrlOpener(const UrlOpener&) = default;
    UrlOpener& operator=(const UrlOpener&) = default;
};

// The system browser (or whichever handler the desktop has for the scheme).
class DesktopUrlOpener final : public UrlOpener
{
public:
    bool open(const QUrl& url) override;
};

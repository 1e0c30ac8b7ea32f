/*
 * Gives callers a NullDesktop whatever clock and options they pass.
 */
#include "platform/null/nulldesktop.h"

std::unique_ptr<Desktop> Desktop::create(Clock&, Options)
{
    return std::make_unique<NullDesktop>();
}

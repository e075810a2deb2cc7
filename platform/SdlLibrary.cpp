// SPDX-FileCopyrightText: 2026 the Murkhollow 2 developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "platform/SdlLibrary.h"

#include <utility>

#include <QDebug>

// Loads SDL2 at run time and fills a table of function pointers for callers to use. Constructing
// an object loads nothing: it keeps either a library name or a ready table. The first api() call
// on a named library settles m_state for good, and later calls only hand out the table or null.
SdlLibrary &SdlLibrary::instance()
{
#if defined(Q_OS_WIN)
    static SdlLibrary sdl(QStringLiteral("SDL2"), -1);
#else
    static SdlLibrary sdl(QStringLiteral("SDL2-2.0"), 0);
#endif
    return sdl;
}

SdlLibrary::SdlLibrary(const QString &name, int version)
{
    if (version >= 0)
        m_library.setFileNameAndVersion(name, version);
    else
        m_library.setFileName(name);
}

SdlLibrary::SdlLibrary(const SdlApi &functions) : m_api(functions), m_state(State::Loaded) {}

const SdlApi *SdlLibrary::api()
{
    if (m_state == State::NotTried) {
        // Set before the attempt, so both early returns leave Failed behind and no later call
        // tries again.
        m_state = State::Failed;
        if (!m_library.load()) {
            // Sound and gamepads each hold a library: one cause, one line.
            static bool told = false;
            // The flag is shared by all SdlLibrary objects; exchange returns its old value, so
            // only the first load failure prints.
            if (!std::exchange(told, true))
                qWarning().noquote() << "Murkhollow 2: the SDL2 library cannot be loaded (" + m_library.errorString()
                                            + "); the game plays without sound and gamepads.";
            return nullptr;
        }
        QStringList lacking;
#define MURK_SDL_RESOLVE(name)                                                                                         \
    m_api.name = reinterpret_cast<decltype(m_api.name)>(m_library.resolve(#name));                                     \
    if (!m_api.name)                                                                                                   \
        lacking << QStringLiteral(#name);
        // A missing name does not end the pass, so the warning can list them all. The table may
        // then be partly filled, but Failed keeps it from being handed out.
        MURK_SDL_FUNCTIONS(MURK_SDL_RESOLVE)
#undef MURK_SDL_RESOLVE
        if (!lacking.isEmpty()) {
            qWarning().noquote() << "Murkhollow 2: the SDL2 library " + m_library.fileName() + " lacks "
                                        + lacking.join(QStringLiteral(", "))
                                        + "; the game plays without sound and gamepads.";
            return nullptr;
        }
        // Before any init: SDL must not take over SIGINT and SIGTERM.
        m_api.SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
        m_state = State::Loaded;
    }
    return m_state == State::Loaded ? &m_api : nullptr;
}

// SPDX-FileCopyrightText: 2026 the Murkhollow 2 developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Key press to pixels: how long after a key press the game's window shows it,
// timed from the X server's own events on one display. The game is started on
// a level (from its command line) and given the keyboard focus; then, at
// random moments, the bench presses Left or Right through XTest (each press
// turns the player, so each one changes the picture) and waits for the first
// DamageNotify (XDamage) on the game's window after it. It prints the median
// and the 90th percentile over all presses.
//
//   xvfb-run -a -s '-screen 0 1920x1080x24' build/bench_latency [--presses 200] [--level PATH] [--game PATH]
//
// The game's own tick (every 250 ms) also draws, so a press that happens to
// fall just before a tick is "answered" by it: a game that drew only on its
// tick would show about 125 ms at the median; one that draws at once shows
// the time of one frame.
//
// Options: --presses N (default 200), --level PATH (default: the first level
// of the build's Resources/Levels), --game PATH (default: beside this program),
// --seed N for the random pauses between presses (60 to 400 ms).

#include "XBench.h"

#include <xcb/xtest.h>

#include <dirent.h>
#include <random>
#include <set>

namespace {
using namespace xbench;

[[noreturn]] void fail(const std::string &why)
{
    xbench::fail("bench_latency", why);
}

constexpr uint32_t KeysymLeft = 0xff51;
constexpr uint32_t KeysymRight = 0xff53;

class Session {
public:
    Session()
    {
        const xcb_query_extension_reply_t *test = xcb_get_extension_data(m_x.get(), &xcb_test_id);
        if (!test || !test->present)
            fail("the X server has no XTEST extension");
        m_left = keycodeOf(KeysymLeft);
        m_right = keycodeOf(KeysymRight);
    }
    ~Session() { stopGame(); }

    // Starts the game on the level and waits for its window's first paint.
    void startGame(const std::string &game, const std::string &level)
    {
        int error = 0;
        m_pid = spawnQuietly({game, level}, error);
        if (m_pid == 0)
            fail("cannot start " + game + ": " + std::strerror(error));
        std::set<xcb_window_t> created;
        bool painted = false;
        while (!painted) {
            xcb_generic_event_t *event = m_x.waitForEvent(10000);
            if (!event)
                fail(game + " showed no window within 10 s");
            const uint8_t type = event->response_type & 0x7f;
            if (type == XCB_CREATE_NOTIFY) {
                const auto *c = reinterpret_cast<xcb_create_notify_event_t *>(event);
                created.insert(c->window);
                // Its own map events, also once a window manager has put it
                // into a frame of its own (whose map the root would report).
                const uint32_t mask = XCB_EVENT_MASK_STRUCTURE_NOTIFY;
                xcb_change_window_attributes(m_conn, c->window, XCB_CW_EVENT_MASK, &mask);
                xcb_flush(m_conn);
            } else if (type == XCB_MAP_NOTIFY) {
                const auto *mapped = reinterpret_cast<xcb_map_notify_event_t *>(event);
                // The game's first top-level window that gets mapped; a window
                // manager's frame (no WM_CLASS of the game's) is passed over.
                if (m_window == XCB_NONE && created.count(mapped->window) && isGames(mapped->window)) {
                    m_window = mapped->window;
                    m_damage = xcb_generate_id(m_conn);
                    xcb_damage_create(m_conn, m_damage, m_window, XCB_DAMAGE_REPORT_LEVEL_NON_EMPTY);
                    xcb_flush(m_conn);
                }
            } else if (m_window != XCB_NONE && m_x.damaged(event) == m_window) {
                painted = true;
            }
            free(event);
        }
    }

    // Gives the game the keyboard and lets the level start (its sound, the
    // first ticks) settle.
    void focus(int settleMs)
    {
        xcb_set_input_focus(m_conn, XCB_INPUT_FOCUS_POINTER_ROOT, m_window, XCB_CURRENT_TIME);
        xcb_flush(m_conn);
        usleep(useconds_t(settleMs) * 1000);
    }

    // One press: milliseconds from the press to the first damage, or a
    // negative value when none came within a second.
    double press(bool left)
    {
        drainAndRepair();
        const xcb_keycode_t key = left ? m_left : m_right;
        xcb_test_fake_input(m_conn, XCB_KEY_PRESS, key, XCB_CURRENT_TIME, XCB_NONE, 0, 0, 0);
        xcb_flush(m_conn);
        const Clock::time_point start = Clock::now();
        double latency = -1;
        while (latency < 0) {
            xcb_generic_event_t *event = m_x.waitForEvent(1000 - int(msSince(start)));
            if (!event)
                break;
            if (m_x.damaged(event) == m_window)
                latency = msSince(start);
            free(event);
        }
        xcb_test_fake_input(m_conn, XCB_KEY_RELEASE, key, XCB_CURRENT_TIME, XCB_NONE, 0, 0, 0);
        xcb_flush(m_conn);
        return latency;
    }

    bool gameAlive() { return m_pid > 0 && waitpid(m_pid, nullptr, WNOHANG) == 0; }

    void stopGame()
    {
        if (m_pid <= 0)
            return;
        stop(m_pid);
        m_pid = 0;
    }

private:
    // Whether a window belongs to the game: its WM_CLASS names the program.
    bool isGames(xcb_window_t window)
    {
        xcb_get_property_reply_t *reply = xcb_get_property_reply(
            m_conn, xcb_get_property(m_conn, 0, window, XCB_ATOM_WM_CLASS, XCB_ATOM_STRING, 0, 64), nullptr);
        bool games = false;
        if (reply) {
            const char *value = static_cast<const char *>(xcb_get_property_value(reply));
            const std::string cls(value, size_t(xcb_get_property_value_length(reply)));
            games = cls.find("murkhollow") != std::string::npos;
            free(reply);
        }
        return games;
    }

    xcb_keycode_t keycodeOf(uint32_t keysym)
    {
        const xcb_setup_t *setup = xcb_get_setup(m_conn);
        const int count = setup->max_keycode - setup->min_keycode + 1;
        xcb_get_keyboard_mapping_reply_t *map = xcb_get_keyboard_mapping_reply(
            m_conn, xcb_get_keyboard_mapping(m_conn, setup->min_keycode, uint8_t(count)), nullptr);
        if (!map)
            fail("cannot read the keyboard mapping");
        const xcb_keysym_t *syms = xcb_get_keyboard_mapping_keysyms(map);
        xcb_keycode_t found = 0;
        for (int k = 0; k < count && !found; ++k)
            for (int s = 0; s < map->keysyms_per_keycode; ++s)
                if (syms[k * map->keysyms_per_keycode + s] == keysym) {
                    found = xcb_keycode_t(setup->min_keycode + k);
                    break;
                }
        free(map);
        if (!found)
            fail("the keyboard has no arrow keys");
        return found;
    }

    // Forgets damage so far: the next DamageNotify is a new drawing.
    void drainAndRepair()
    {
        xcb_damage_subtract(m_conn, m_damage, XCB_NONE, XCB_NONE);
        xcb_flush(m_conn);
        m_x.drain();
    }

    Connection m_x{"bench_latency"};
    xcb_connection_t *m_conn = m_x.get();
    xcb_window_t m_window = XCB_NONE;
    xcb_damage_damage_t m_damage = 0;
    xcb_keycode_t m_left = 0, m_right = 0;
    pid_t m_pid = 0;
};

std::string firstLevelIn(const std::string &folder)
{
    std::vector<std::string> names;
    if (DIR *dir = opendir(folder.c_str())) {
        while (dirent *entry = readdir(dir)) {
            const std::string name = entry->d_name;
            if (name.size() > 4 && name.compare(name.size() - 4, 4, ".mzl") == 0)
                names.push_back(name);
        }
        closedir(dir);
    }
    if (names.empty())
        fail("no level in " + folder + " (build the game first, or pass --level)");
    std::sort(names.begin(), names.end());
    return folder + "/" + names.front();
}
} // namespace

int main(int argc, char **argv)
{
    int presses = 200;
    unsigned seed = 1;
    std::string game = besideThis("murkhollow");
    std::string level;
    for (int i = 1; i + 1 < argc; i += 2) {
        const std::string option = argv[i];
        if (option == "--presses")
            presses = std::max(1, std::atoi(argv[i + 1]));
        else if (option == "--level")
            level = argv[i + 1];
        else if (option == "--game")
            game = argv[i + 1];
        else if (option == "--seed")
            seed = unsigned(std::atoi(argv[i + 1]));
    }
    if (level.empty())
        level = firstLevelIn(besideThis("Resources/Levels"));
    // The game draws through the X server under test, whatever the caller's setting.
    unsetenv("QT_QPA_PLATFORM");

    Session session;
    session.startGame(game, level);
    session.focus(1500);

    std::mt19937 chance(seed);
    std::uniform_int_distribution<int> pauseMs(60, 400);
    std::vector<double> latencies;
    int unanswered = 0;
    for (int n = 0; n < presses && session.gameAlive(); ++n) {
        usleep(useconds_t(pauseMs(chance)) * 1000);
        const double ms = session.press(n % 2 == 0);
        if (ms < 0)
            ++unanswered;
        else
            latencies.push_back(ms);
    }
    session.stopGame();
    if (latencies.empty())
        fail("the game answered no key press");
    std::printf("key press to first damage over %zu presses (%d unanswered within 1 s)\n", latencies.size(),
                unanswered);
    std::printf("  median %.1f ms, 90th percentile %.1f ms, fastest %.1f ms, slowest %.1f ms\n",
                quantile(latencies, 0.5), quantile(latencies, 0.9), quantile(latencies, 0), quantile(latencies, 1));
    return 0;
}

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

#include <xcb/damage.h>
#include <xcb/xcb.h>
#include <xcb/xtest.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <dirent.h>
#include <fcntl.h>
#include <poll.h>
#include <random>
#include <set>
#include <signal.h>
#include <spawn.h>
#include <string>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

extern char **environ;

namespace {
using Clock = std::chrono::steady_clock;

double msSince(Clock::time_point start)
{
    return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
}

double quantile(std::vector<double> values, double fraction)
{
    if (values.empty())
        return 0;
    std::sort(values.begin(), values.end());
    const double at = fraction * double(values.size() - 1);
    const size_t below = size_t(at);
    const size_t above = std::min(below + 1, values.size() - 1);
    return values[below] + (values[above] - values[below]) * (at - double(below));
}

[[noreturn]] void fail(const std::string &why)
{
    std::fprintf(stderr, "bench_latency: %s\n", why.c_str());
    std::exit(2);
}

constexpr uint32_t KeysymLeft = 0xff51;
constexpr uint32_t KeysymRight = 0xff53;

class Session {
public:
    Session()
    {
        m_conn = xcb_connect(nullptr, nullptr);
        if (xcb_connection_has_error(m_conn))
            fail("cannot open the X display (run it under xvfb-run -a)");
        const xcb_query_extension_reply_t *damage = xcb_get_extension_data(m_conn, &xcb_damage_id);
        if (!damage || !damage->present)
            fail("the X server has no DAMAGE extension");
        const xcb_query_extension_reply_t *test = xcb_get_extension_data(m_conn, &xcb_test_id);
        if (!test || !test->present)
            fail("the X server has no XTEST extension");
        m_damageEvent = damage->first_event + XCB_DAMAGE_NOTIFY;
        free(xcb_damage_query_version_reply(m_conn, xcb_damage_query_version(m_conn, 1, 1), nullptr));
        m_root = xcb_setup_roots_iterator(xcb_get_setup(m_conn)).data->root;
        const uint32_t mask = XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY;
        xcb_change_window_attributes(m_conn, m_root, XCB_CW_EVENT_MASK, &mask);
        xcb_flush(m_conn);
        m_left = keycodeOf(KeysymLeft);
        m_right = keycodeOf(KeysymRight);
    }
    ~Session()
    {
        stopGame();
        xcb_disconnect(m_conn);
    }

    // Starts the game on the level and waits for its window's first paint.
    void startGame(const std::string &game, const std::string &level)
    {
        char *argv[] = {const_cast<char *>(game.c_str()), const_cast<char *>(level.c_str()), nullptr};
        posix_spawn_file_actions_t quiet;
        posix_spawn_file_actions_init(&quiet);
        posix_spawn_file_actions_addopen(&quiet, 1, "/dev/null", O_WRONLY, 0);
        posix_spawn_file_actions_addopen(&quiet, 2, "/dev/null", O_WRONLY, 0);
        const int spawned = posix_spawn(&m_pid, game.c_str(), &quiet, nullptr, argv, environ);
        posix_spawn_file_actions_destroy(&quiet);
        if (spawned != 0)
            fail("cannot start " + game + ": " + std::strerror(spawned));
        std::set<xcb_window_t> created;
        bool painted = false;
        while (!painted) {
            xcb_generic_event_t *event = waitForEvent(10000);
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
            } else if (type == m_damageEvent) {
                const auto *damaged = reinterpret_cast<xcb_damage_notify_event_t *>(event);
                if (damaged->drawable == m_window)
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
            xcb_generic_event_t *event = waitForEvent(1000 - int(msSince(start)));
            if (!event)
                break;
            if ((event->response_type & 0x7f) == m_damageEvent
                && reinterpret_cast<xcb_damage_notify_event_t *>(event)->drawable == m_window)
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
        kill(m_pid, SIGTERM);
        for (int i = 0; i < 300 && waitpid(m_pid, nullptr, WNOHANG) == 0; ++i)
            usleep(10000);
        if (waitpid(m_pid, nullptr, WNOHANG) == 0) {
            kill(m_pid, SIGKILL);
            waitpid(m_pid, nullptr, 0);
        }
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
        // A round trip, so a notify already on its way is in the queue.
        free(xcb_get_input_focus_reply(m_conn, xcb_get_input_focus(m_conn), nullptr));
        while (xcb_generic_event_t *event = xcb_poll_for_event(m_conn))
            free(event);
    }

    xcb_generic_event_t *waitForEvent(int timeoutMs)
    {
        const Clock::time_point start = Clock::now();
        for (;;) {
            if (xcb_generic_event_t *event = xcb_poll_for_event(m_conn))
                return event;
            const int left = timeoutMs - int(msSince(start));
            if (left <= 0 || xcb_connection_has_error(m_conn))
                return nullptr;
            pollfd fd{xcb_get_file_descriptor(m_conn), POLLIN, 0};
            poll(&fd, 1, left);
        }
    }

    xcb_connection_t *m_conn = nullptr;
    xcb_window_t m_root = XCB_NONE;
    xcb_window_t m_window = XCB_NONE;
    xcb_damage_damage_t m_damage = 0;
    uint8_t m_damageEvent = 0;
    xcb_keycode_t m_left = 0, m_right = 0;
    pid_t m_pid = 0;
};

std::string besideThis(const char *name)
{
    char self[4096];
    const ssize_t n = readlink("/proc/self/exe", self, sizeof self - 1);
    std::string dir = n > 0 ? std::string(self, size_t(n)) : std::string(".");
    dir = dir.substr(0, dir.find_last_of('/'));
    return dir + "/" + name;
}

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

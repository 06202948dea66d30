// map-probe: starts a program on the X display of $DISPLAY and prints, on one line:
//   the milliseconds from the start to the first map of a top-level window,
//   the milliseconds from the start to its first paint (the moment the pixels drawn into the
//   window since its map cover the whole window),
//   the processor time in milliseconds the program had used by its first paint (all threads),
//   and its peak resident memory in kilobytes.
// Run it on a display without a window manager, so that the program's top-level windows are
// children of the root. With -v it also lists every damaged rectangle it sees on stderr.
//
// Usage: map-probe [-v] PROGRAM [ARGUMENT...]
#include <X11/Xlib.h>
#include <X11/extensions/Xdamage.h>

#include <dirent.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstring>
#include <string>
#include <thread>
#include <vector>

namespace {

using Clock = std::chrono::steady_clock;

double MillisecondsSince(Clock::time_point start)
{
    return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
}

// The processor time of every thread of the process so far, from the scheduler's own count.
double ProcessorMilliseconds(pid_t process)
{
    const std::string tasks = "/proc/" + std::to_string(process) + "/task";
    DIR* folder = opendir(tasks.c_str());
    if (folder == nullptr) {
        return -1;
    }
    unsigned long long nanoseconds = 0;
    while (const dirent* entry = readdir(folder)) {
        if (entry->d_name[0] == '.') {
            continue;
        }
        if (FILE* file = std::fopen((tasks + "/" + entry->d_name + "/schedstat").c_str(), "r")) {
            unsigned long long running = 0;
            if (std::fscanf(file, "%llu", &running) == 1) {
                nanoseconds += running;
            }
            std::fclose(file);
        }
    }
    closedir(folder);
    return static_cast<double>(nanoseconds) / 1e6;
}

// Which pixels of the mapped window have been drawn since its map.
class Coverage {
public:
    void Start(int x, int y, int width, int height)
    {
        x_ = x;
        y_ = y;
        width_ = width;
        height_ = height;
        drawn_.assign(static_cast<size_t>(width) * static_cast<size_t>(height), 0);
        missing_ = drawn_.size();
    }

    // Marks a rectangle in root coordinates; true once every pixel of the window is drawn.
    bool Add(int x, int y, int width, int height)
    {
        for (int row = std::max(y, y_); row < std::min(y + height, y_ + height_); ++row) {
            for (int column = std::max(x, x_); column < std::min(x + width, x_ + width_); ++column) {
                unsigned char& pixel = drawn_[static_cast<size_t>(row - y_) * static_cast<size_t>(width_) +
                                              static_cast<size_t>(column - x_)];
                if (pixel == 0) {
                    pixel = 1;
                    --missing_;
                }
            }
        }
        return missing_ == 0;
    }

private:
    int x_ = 0;
    int y_ = 0;
    int width_ = 0;
    int height_ = 0;
    std::vector<unsigned char> drawn_;
    size_t missing_ = 0;
};

} // namespace

int main(int argc, char* argv[])
{
    int first = 1;
    const bool verbose = argc > 1 && std::strcmp(argv[1], "-v") == 0;
    if (verbose) {
        ++first;
    }
    if (argc <= first) {
        std::fprintf(stderr, "usage: map-probe [-v] PROGRAM [ARGUMENT...]\n");
        return 2;
    }
    Display* display = XOpenDisplay(nullptr);
    if (display == nullptr) {
        std::fprintf(stderr, "map-probe: cannot open the display\n");
        return 2;
    }
    int damageEvents = 0;
    int damageErrors = 0;
    if (!XDamageQueryExtension(display, &damageEvents, &damageErrors)) {
        std::fprintf(stderr, "map-probe: the display has no Damage extension\n");
        return 2;
    }
    // Subscribe before the program exists, so that no map and no drawing can be missed: damage on
    // the root reports the drawing into every window on it.
    const Window root = DefaultRootWindow(display);
    XSelectInput(display, root, SubstructureNotifyMask);
    XDamageCreate(display, root, XDamageReportRawRectangles);
    XSync(display, False);

    const auto start = Clock::now();
    const pid_t child = fork();
    if (child == 0) {
        execvp(argv[first], argv + first);
        std::perror("map-probe: exec");
        _exit(127);
    }

    double mapped = -1;
    double painted = -1;
    double processor = -1;
    Coverage coverage;
    while (painted < 0) {
        XEvent event;
        XNextEvent(display, &event);
        if (event.type == MapNotify && !event.xmap.override_redirect && mapped < 0) {
            mapped = MillisecondsSince(start);
            XWindowAttributes attributes;
            XGetWindowAttributes(display, event.xmap.window, &attributes);
            coverage.Start(attributes.x, attributes.y, attributes.width, attributes.height);
            if (verbose) {
                std::fprintf(stderr, "%8.1f map %dx%d+%d+%d\n", mapped, attributes.width, attributes.height,
                             attributes.x, attributes.y);
            }
        } else if (event.type == damageEvents + XDamageNotify) {
            const auto& damage = reinterpret_cast<const XDamageNotifyEvent&>(event);
            if (verbose) {
                std::fprintf(stderr, "%8.1f damage %dx%d+%d+%d\n", MillisecondsSince(start),
                             damage.area.width, damage.area.height, damage.area.x, damage.area.y);
            }
            if (mapped >= 0 &&
                coverage.Add(damage.area.x, damage.area.y, damage.area.width, damage.area.height)) {
                painted = MillisecondsSince(start);
                processor = ProcessorMilliseconds(child);
            }
        }
    }
    // Let the program settle, then take its peak memory as it ends.
    std::this_thread::sleep_for(std::chrono::milliseconds(300));
    kill(child, SIGTERM);
    int status = 0;
    rusage usage{};
    while (wait4(child, &status, 0, &usage) < 0 && errno == EINTR) {
    }
    std::printf("%.1f %.1f %.1f %ld\n", mapped, painted, processor, usage.ru_maxrss);
    XCloseDisplay(display);
    return 0;
}

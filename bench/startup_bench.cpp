// Start to first painted content, and resident memory once settled, of the
// program with both stand-in pens and an empty document, beside the smallest
// Qt Widgets program that shows a maximised window. Every start is a fresh
// process: this executable run again as the one or the other, on Qt's
// offscreen platform. A child writes the monotonic clock at its first paint
// event and once that whole paint is done, or its memory once settled, to
// standard output and ends at once.

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QTimer>
#include <QWidget>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <fcntl.h>
#include <fstream>
#include <optional>
#include <spawn.h>
#include <string>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

#include "app/my_app.h"
#include "bench/side_by_side.h"
#include "bench/standin_pens.h"

extern char** environ;

namespace {

constexpr int kSettleMilliseconds = 1500;
constexpr const char* kChildFlag = "--child";

double MonotonicSeconds() {
    timespec now{};
    clock_gettime(CLOCK_MONOTONIC, &now);
    return double(now.tv_sec) + double(now.tv_nsec) * 1e-9;
}

// Kilobytes of a /proc/self/smaps_rollup field.
long RollupKb(const std::string& field) {
    std::ifstream in("/proc/self/smaps_rollup");
    long total = 0;
    for (std::string name; in >> name;) {
        long kb = 0;
        if (name.rfind(field, 0) == 0 && in >> kb) total += kb;
        in.ignore(1 << 10, '\n');
    }
    return total;
}

// Watches every event for the first paint; then reports and ends the process.
class FirstPaint : public QObject {
public:
    explicit FirstPaint(bool settle) : settle_(settle) {}

    bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() != QEvent::Paint || seen_) return false;
        seen_ = true;
        const double at = MonotonicSeconds();
        if (settle_) {
            QTimer::singleShot(kSettleMilliseconds, [] {
                Finish(std::to_string(RollupKb("Rss:")) + " " + std::to_string(RollupKb("Private_")));
            });
            return false;
        }
        // The event loop comes back once the window's first paint is done.
        QTimer::singleShot(0, [at] { Finish(std::to_string(at) + " " + std::to_string(MonotonicSeconds())); });
        return false;
    }

private:
    static void Finish(const std::string& report) {
        std::printf("%s\n", report.c_str());
        std::fflush(stdout);
        std::_Exit(0);
    }
    bool settle_;
    bool seen_ = false;
};

int RunChild(const std::string& which, bool settle) {
    int argc = 1;
    char name[] = "kelvasha";
    char* argv[] = {name, nullptr};
    QApplication qtApp(argc, argv);
    FirstPaint watcher(settle);
    qtApp.installEventFilter(&watcher);
    if (which == "floor") {
        QWidget window;
        window.showMaximized();
        return QApplication::exec();
    }
    CMyApp app(std::vector<std::string>(argv, argv + argc));
    if (!app.InitInstance()) return 1;
    return QApplication::exec();
}

// A settings folder whose count of starts makes the program open an empty document.
std::string SettingsFolder() {
    const auto folder = bench::StandInPenRoot() / "config";
    std::filesystem::create_directories(folder / "Kelvasha");
    std::ofstream(folder / "Kelvasha" / "Kelvasha.conf") << "[kvl]\nlaunch_count=" << kFirstStartWithDocument << "\n";
    return folder.string();
}

// Runs this executable as a child in the pen folder, its warnings silenced;
// returns its one line of output, empty when it failed.
std::string RunAsChild(const std::string& which, bool settle) {
    static const std::string self = std::filesystem::read_symlink("/proc/self/exe").string();
    int out[2];
    if (::pipe(out) != 0) std::abort();
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, out[1], STDOUT_FILENO);
    posix_spawn_file_actions_addclose(&actions, out[0]);
    posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_addchdir_np(&actions, bench::StandInPenRoot().c_str());
    std::vector<std::string> args{self, kChildFlag, which};
    if (settle) args.push_back("--settle");
    std::vector<char*> argv;
    for (auto& arg : args) argv.push_back(arg.data());
    argv.push_back(nullptr);
    pid_t pid = 0;
    if (posix_spawn(&pid, self.c_str(), &actions, nullptr, argv.data(), environ) != 0) std::abort();
    posix_spawn_file_actions_destroy(&actions);
    ::close(out[1]);
    std::string line;
    char buffer[256];
    for (ssize_t n; (n = ::read(out[0], buffer, sizeof buffer)) > 0;) line.append(buffer, size_t(n));
    ::close(out[0]);
    int status = 0;
    ::waitpid(pid, &status, 0);
    return WIFEXITED(status) && WEXITSTATUS(status) == 0 ? line : std::string();
}

struct FirstPaintSeconds {
    double begun;  // from the spawn to the first paint event
    double done;   // to the end of that paint
};

// Seconds from the spawn to the first paint; nothing when the child failed.
std::optional<FirstPaintSeconds> SecondsToFirstPaint(const std::string& which) {
    const double start = MonotonicSeconds();
    const std::string report = RunAsChild(which, false);
    double begun = 0, done = 0;
    if (std::sscanf(report.c_str(), "%lf %lf", &begun, &done) != 2) return std::nullopt;
    return FirstPaintSeconds{begun - start, done - start};
}

void PrepareChildren() {
    const auto runtime = bench::StandInPenRoot() / "runtime";
    std::filesystem::create_directories(runtime);
    std::filesystem::permissions(runtime, std::filesystem::perms::owner_all);
    ::setenv("XDG_RUNTIME_DIR", runtime.c_str(), 1);
    ::setenv("QT_QPA_PLATFORM", "offscreen", 1);
    ::setenv("XDG_CONFIG_HOME", SettingsFolder().c_str(), 1);
    ::setenv("KELVASHA_DRIVE_C", bench::StandInPenRoot().c_str(), 1);
}

// The middle value; the mean of the two middle ones for an even count.
double Median(std::vector<double> values) {
    std::sort(values.begin(), values.end());
    const size_t half = values.size() / 2;
    return values.size() % 2 ? values[half] : (values[half - 1] + values[half]) / 2;
}

// Each start is timed beside a start of the smallest window; the medians
// keep a start that the machine's load delayed from setting the figure.
// ratio: the program's median start to its first paint event over the
// smallest window's; painted_ratio: the same to the end of that paint.
void BM_StartToFirstPaint(benchmark::State& state) {
    PrepareChildren();
    std::vector<double> measured, floor, measuredDone, floorDone;
    for (auto _ : state) {
        const auto floorRun = SecondsToFirstPaint("floor");
        const auto programRun = SecondsToFirstPaint("program");
        if (!floorRun || !programRun) return state.SkipWithError("a child process failed");
        floor.push_back(floorRun->begun);
        measured.push_back(programRun->begun);
        floorDone.push_back(floorRun->done);
        measuredDone.push_back(programRun->done);
    }
    state.counters["ratio"] = Median(measured) / Median(floor);
    state.counters["measured_ms"] = 1e3 * Median(measured);
    state.counters["floor_ms"] = 1e3 * Median(floor);
    state.counters["painted_ratio"] = Median(measuredDone) / Median(floorDone);
    state.counters["painted_ms"] = 1e3 * Median(measuredDone);
}
BENCHMARK(BM_StartToFirstPaint)->Unit(benchmark::kMillisecond)->Iterations(15);

// rss_ratio and private_ratio: the settled program's median resident and
// private memory over the smallest window's.
void BM_SettledMemory(benchmark::State& state) {
    PrepareChildren();
    std::vector<double> rss[2], priv[2];
    for (auto _ : state) {
        for (int i = 0; i < 2; ++i) {
            const std::string report = RunAsChild(i == 0 ? "floor" : "program", true);
            long rssKb = 0, privKb = 0;
            if (report.empty() || std::sscanf(report.c_str(), "%ld %ld", &rssKb, &privKb) != 2)
                return state.SkipWithError("a child process failed");
            rss[i].push_back(double(rssKb));
            priv[i].push_back(double(privKb));
        }
    }
    state.counters["rss_ratio"] = Median(rss[1]) / Median(rss[0]);
    state.counters["private_ratio"] = Median(priv[1]) / Median(priv[0]);
    state.counters["rss_MB"] = Median(rss[1]) / 1024;
    state.counters["floor_rss_MB"] = Median(rss[0]) / 1024;
}
BENCHMARK(BM_SettledMemory)->Unit(benchmark::kMillisecond)->Iterations(3);

}  // namespace

int main(int argc, char** argv) {
    if (argc >= 3 && std::string(argv[1]) == kChildFlag)
        return RunChild(argv[2], argc >= 4 && std::string(argv[3]) == "--settle");
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}

// SPDX-License-Identifier: MIT
// Start-up time and resident memory of programs that open a window titled "Form1".
//
//   startup_measure [--cpu EXIT_ON_MAP] RUNS NAME=PROGRAM [NAME=PROGRAM ...]
//
// Each run starts the program, waits for the X server to report the window mapped (the time
// from the start to then is the start-up time), lets the program settle for a second, reads its
// resident set size from /proc, and ends it. The programs take turns run by run, so a change of
// machine load falls on all of them alike. Prints the median and the minimum of each.
//
// With --cpu, each run also starts the program once more with EXIT_ON_MAP preloaded (the library
// bench/startup/exit_on_map.cpp builds), which ends it as it maps its window, and takes the CPU
// time it used until then (user and system, all its threads): less swayed by other work on the
// machine than the time to the map.

#include <X11/Xlib.h>

#include <signal.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/select.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <string>
#include <vector>

extern char** environ;

namespace {

using Clock = std::chrono::steady_clock;

struct TProgram {
    std::string Name;
    std::string Path;
    std::vector<double> StartupMs;
    std::vector<double> RssMiB;
    std::vector<double> CpuMs;
};

// The resident set of a process, in MiB, or -1.
double ResidentMiB(pid_t Pid) {
    std::ifstream In("/proc/" + std::to_string(Pid) + "/status");
    for (std::string Line; std::getline(In, Line);)
        if (Line.rfind("VmRSS:", 0) == 0)
            return std::atof(Line.c_str() + 6) / 1024.0;
    return -1;
}

bool IsForm1(Display* D, ::Window W) {
    char* Name = nullptr;
    bool Match = false;
    if (XFetchName(D, W, &Name) != 0 && Name != nullptr) {
        Match = std::strcmp(Name, "Form1") == 0;
        XFree(Name);
    }
    return Match;
}

// Waits for a map of a top-level window titled Form1; false after Seconds without one.
bool WaitForMap(Display* D, double Seconds) {
    const auto Deadline = Clock::now() + std::chrono::duration<double>(Seconds);
    const int Fd = ConnectionNumber(D);
    while (Clock::now() < Deadline) {
        while (XPending(D) > 0) {
            XEvent E;
            XNextEvent(D, &E);
            if (E.type == MapNotify && IsForm1(D, E.xmap.window))
                return true;
        }
        fd_set Set;
        FD_ZERO(&Set);
        FD_SET(Fd, &Set);
        timeval Wait{0, 10000};
        select(Fd + 1, &Set, nullptr, nullptr, &Wait);
    }
    return false;
}

void Drain(Display* D, double Seconds) {
    const auto End = Clock::now() + std::chrono::duration<double>(Seconds);
    while (Clock::now() < End) {
        while (XPending(D) > 0) {
            XEvent E;
            XNextEvent(D, &E);
        }
        usleep(10000);
    }
}

// The CPU time, in ms, Program uses until it maps its window and ExitOnMap ends it; -1 when it
// cannot be started or does not end normally.
double CpuToMap(const std::string& Program, const std::string& ExitOnMap) {
    std::vector<std::string> Variables = {"LD_PRELOAD=" + ExitOnMap};
    for (char** E = environ; *E != nullptr; ++E)
        if (std::strncmp(*E, "LD_PRELOAD=", 11) != 0)
            Variables.emplace_back(*E);
    std::vector<char*> Env;
    for (std::string& V : Variables)
        Env.push_back(V.data());
    Env.push_back(nullptr);
    std::string Path = Program;
    char* Argv[] = {Path.data(), nullptr};
    pid_t Pid = -1;
    if (posix_spawn(&Pid, Path.c_str(), nullptr, nullptr, Argv, Env.data()) != 0)
        return -1;
    int WaitStatus = 0;
    rusage Usage{};
    if (wait4(Pid, &WaitStatus, 0, &Usage) != Pid || !WIFEXITED(WaitStatus) ||
        WEXITSTATUS(WaitStatus) != 0)
        return -1;
    const auto Ms = [](const timeval& T) {
        return T.tv_sec * 1e3 + T.tv_usec / 1e3;
    };
    return Ms(Usage.ru_utime) + Ms(Usage.ru_stime);
}

double Median(std::vector<double> V) {
    std::sort(V.begin(), V.end());
    const size_t N = V.size();
    return N % 2 == 1 ? V[N / 2] : (V[N / 2 - 1] + V[N / 2]) / 2;
}

} // namespace

int main(int argc, char** argv) {
    std::string ExitOnMap;
    int First = 1;
    if (argc > 2 && std::strcmp(argv[1], "--cpu") == 0) {
        ExitOnMap = argv[2];
        First = 3;
    }
    if (argc < First + 2) {
        std::fprintf(stderr, "usage: %s [--cpu EXIT_ON_MAP] RUNS NAME=PROGRAM [NAME=PROGRAM ...]\n",
                     argv[0]);
        return 2;
    }
    const int Runs = std::atoi(argv[First]);
    std::vector<TProgram> Programs;
    for (int I = First + 1; I < argc; ++I) {
        const std::string Arg = argv[I];
        const auto Eq = Arg.find('=');
        if (Eq == std::string::npos) {
            std::fprintf(stderr, "expected NAME=PROGRAM, got %s\n", Arg.c_str());
            return 2;
        }
        Programs.push_back({Arg.substr(0, Eq), Arg.substr(Eq + 1), {}, {}, {}});
    }
    Display* D = XOpenDisplay(nullptr);
    if (D == nullptr) {
        std::fprintf(stderr, "cannot open the X display\n");
        return 2;
    }
    XSelectInput(D, DefaultRootWindow(D), SubstructureNotifyMask);

    for (int Run = 0; Run < Runs; ++Run) {
        for (TProgram& P : Programs) {
            Drain(D, 0.2);
            char* Argv[] = {P.Path.data(), nullptr};
            pid_t Pid = -1;
            const auto Start = Clock::now();
            if (posix_spawn(&Pid, P.Path.c_str(), nullptr, nullptr, Argv, environ) != 0) {
                std::fprintf(stderr, "cannot start %s\n", P.Path.c_str());
                return 1;
            }
            const bool Mapped = WaitForMap(D, 30);
            const auto Shown = Clock::now();
            Drain(D, 1.0);
            const double Rss = ResidentMiB(Pid);
            kill(Pid, SIGTERM);
            waitpid(Pid, nullptr, 0);
            if (!Mapped) {
                std::fprintf(stderr, "%s showed no window titled Form1\n", P.Name.c_str());
                return 1;
            }
            P.StartupMs.push_back(std::chrono::duration<double, std::milli>(Shown - Start).count());
            P.RssMiB.push_back(Rss);
            if (!ExitOnMap.empty()) {
                const double Cpu = CpuToMap(P.Path, ExitOnMap);
                if (Cpu < 0) {
                    std::fprintf(stderr, "%s did not end at its map\n", P.Name.c_str());
                    return 1;
                }
                P.CpuMs.push_back(Cpu);
            }
        }
    }
    XCloseDisplay(D);

    const bool Cpu = !ExitOnMap.empty();
    std::printf("%-10s %8s %14s %14s %14s%s\n", "program", "runs", "start-up ms", "(min)",
                "resident MiB", Cpu ? "   CPU ms to map" : "");
    for (const TProgram& P : Programs) {
        std::printf("%-10s %8d %14.1f %14.1f %14.2f", P.Name.c_str(), Runs, Median(P.StartupMs),
                    *std::min_element(P.StartupMs.begin(), P.StartupMs.end()), Median(P.RssMiB));
        if (Cpu)
            std::printf(" %16.1f", Median(P.CpuMs));
        std::printf("\n");
    }
    if (Programs.size() >= 2) {
        const TProgram& A = Programs[0];
        const TProgram& B = Programs[1];
        std::printf("%s / %s: start-up %.3f, resident memory %.3f", A.Name.c_str(), B.Name.c_str(),
                    Median(A.StartupMs) / Median(B.StartupMs), Median(A.RssMiB) / Median(B.RssMiB));
        if (Cpu)
            std::printf(", CPU time to map %.3f", Median(A.CpuMs) / Median(B.CpuMs));
        std::printf("\n");
    }
    return 0;
}

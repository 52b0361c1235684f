// SPDX-License-Identifier: MIT
#pragma once

// What the end-to-end tests share: starting and stopping programs, waiting, xdotool, and a
// private Xvfb server whose screen they read back.

#include <gtest/gtest.h>

#include <X11/Xlib.h>
#include <X11/Xutil.h>

#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <array>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <functional>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

extern char** environ;

namespace e2e {

using namespace std::chrono_literals;

inline std::string Capture(const std::string& Command) {
    std::string Out;
    if (FILE* Pipe = popen(Command.c_str(), "r")) {
        std::array<char, 256> Buffer{};
        while (fgets(Buffer.data(), Buffer.size(), Pipe) != nullptr)
            Out += Buffer.data();
        pclose(Pipe);
    }
    while (!Out.empty() && (Out.back() == '\n' || Out.back() == ' '))
        Out.pop_back();
    return Out;
}

inline void Xdotool(const std::string& Arguments) {
    ASSERT_EQ(std::system(("xdotool " + Arguments).c_str()), 0) << Arguments;
}

inline std::string ReadFile(const std::string& Path) {
    std::ifstream In(Path);
    std::stringstream S;
    S << In.rdbuf();
    return S.str();
}

// Starts Program with Args and Env added to the environment; stdout and stderr go to Log, or
// stderr to ErrorLog when there is one. ProcessGroup 0 starts a process group of its own, a
// positive one joins that group, and -1 stays in the test's.
inline pid_t Spawn(const std::vector<std::string>& Args, const std::vector<std::string>& Env,
                   const std::string& Log, const std::vector<std::string>& Unset = {},
                   pid_t ProcessGroup = -1, const std::string& ErrorLog = "") {
    std::vector<std::string> Environment;
    for (char** E = environ; *E != nullptr; ++E) {
        const std::string Entry = *E;
        bool Drop = false;
        for (const std::string& Name : Unset)
            Drop = Drop || Entry.rfind(Name + "=", 0) == 0;
        for (const std::string& Added : Env)
            Drop = Drop || Entry.rfind(Added.substr(0, Added.find('=') + 1), 0) == 0;
        if (!Drop)
            Environment.push_back(Entry);
    }
    Environment.insert(Environment.end(), Env.begin(), Env.end());
    std::vector<char*> Argv;
    for (const std::string& A : Args)
        Argv.push_back(const_cast<char*>(A.c_str()));
    Argv.push_back(nullptr);
    std::vector<char*> Envp;
    for (std::string& E : Environment)
        Envp.push_back(E.data());
    Envp.push_back(nullptr);

    posix_spawn_file_actions_t Actions;
    posix_spawn_file_actions_init(&Actions);
    posix_spawn_file_actions_addopen(&Actions, 1, Log.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    if (ErrorLog.empty())
        posix_spawn_file_actions_adddup2(&Actions, 1, 2);
    else
        posix_spawn_file_actions_addopen(&Actions, 2, ErrorLog.c_str(),
                                         O_WRONLY | O_CREAT | O_TRUNC, 0644);
    posix_spawnattr_t Attributes;
    posix_spawnattr_init(&Attributes);
    if (ProcessGroup >= 0) {
        posix_spawnattr_setflags(&Attributes, POSIX_SPAWN_SETPGROUP);
        posix_spawnattr_setpgroup(&Attributes, ProcessGroup);
    }
    pid_t Pid = -1;
    if (posix_spawnp(&Pid, Argv[0], &Actions, &Attributes, Argv.data(), Envp.data()) != 0)
        Pid = -1;
    posix_spawnattr_destroy(&Attributes);
    posix_spawn_file_actions_destroy(&Actions);
    return Pid;
}

// How a program that ran to its end ended, and what it wrote to stdout and stderr.
struct TFinished {
    int ExitCode = -1; // -1 when it did not exit
    std::string Out;
    std::string Err;
};
// Runs a program as Spawn starts it and waits for its end; its output goes through the files
// LogPrefix.out and LogPrefix.err.
inline TFinished RunToEnd(const std::vector<std::string>& Args, const std::vector<std::string>& Env,
                          const std::vector<std::string>& Unset, const std::string& LogPrefix) {
    TFinished Finished;
    const std::string Out = LogPrefix + ".out", Err = LogPrefix + ".err";
    const pid_t Pid = Spawn(Args, Env, Out, Unset, -1, Err);
    int ExitStatus = 0;
    if (Pid <= 0 || waitpid(Pid, &ExitStatus, 0) != Pid)
        return Finished;
    Finished.ExitCode = WIFEXITED(ExitStatus) ? WEXITSTATUS(ExitStatus) : -1;
    Finished.Out = ReadFile(Out);
    Finished.Err = ReadFile(Err);
    return Finished;
}

inline int Stop(pid_t Pid) {
    if (Pid <= 0)
        return -1;
    kill(Pid, SIGTERM);
    int ExitStatus = 0;
    waitpid(Pid, &ExitStatus, 0);
    return ExitStatus;
}

// Waits for Condition, giving up after a generous while; slow machines only wait longer.
inline bool WaitFor(const std::function<bool()>& Condition) {
    const auto Deadline = std::chrono::steady_clock::now() + 10s;
    while (std::chrono::steady_clock::now() < Deadline) {
        if (Condition())
            return true;
        std::this_thread::sleep_for(50ms);
    }
    return Condition();
}

// A private X server for the whole suite.
class TXServer {
public:
    bool Start() {
        int Fds[2];
        if (pipe(Fds) != 0)
            return false;
        FLog = TempPath("xvfb.log");
        // -displayfd picks a free display number and writes it to the pipe.
        FPid = Spawn({"Xvfb", "-displayfd", std::to_string(Fds[1]), "-screen", "0", "1024x768x24",
                      "-nolisten", "tcp", "-noreset"},
                     {}, FLog);
        close(Fds[1]);
        std::string Number;
        char C;
        while (read(Fds[0], &C, 1) == 1 && C != '\n')
            Number += C;
        close(Fds[0]);
        if (FPid <= 0 || Number.empty())
            return false;
        Display = ":" + Number;
        FConnection = XOpenDisplay(Display.c_str());
        return FConnection != nullptr;
    }
    ~TXServer() {
        if (FConnection != nullptr)
            XCloseDisplay(FConnection);
        Stop(FPid);
    }

    // The colour (0xRRGGBB) of every pixel of a screen area.
    std::vector<uint32_t> Grab(int X, int Y, int W, int H) const {
        std::vector<uint32_t> Pixels;
        XImage* Image =
            XGetImage(FConnection, DefaultRootWindow(FConnection), X, Y, static_cast<unsigned>(W),
                      static_cast<unsigned>(H), AllPlanes, ZPixmap);
        if (Image == nullptr)
            return Pixels;
        for (int Row = 0; Row < H; ++Row)
            for (int Col = 0; Col < W; ++Col)
                Pixels.push_back(static_cast<uint32_t>(XGetPixel(Image, Col, Row)) & 0xFFFFFF);
        XDestroyImage(Image);
        return Pixels;
    }

    // Asks a window to close, as a window manager's close button does.
    void Close(const std::string& WindowId) const {
        const ::Window W = std::stoul(WindowId);
        XEvent E{};
        E.xclient.type = ClientMessage;
        E.xclient.window = W;
        E.xclient.message_type = XInternAtom(FConnection, "WM_PROTOCOLS", False);
        E.xclient.format = 32;
        E.xclient.data.l[0] =
            static_cast<long>(XInternAtom(FConnection, "WM_DELETE_WINDOW", False));
        E.xclient.data.l[1] = CurrentTime;
        XSendEvent(FConnection, W, False, NoEventMask, &E);
        XFlush(FConnection);
    }

    // Destroys a window as any X client may, without asking its owner.
    void Destroy(const std::string& WindowId) const {
        XDestroyWindow(FConnection, std::stoul(WindowId));
        XFlush(FConnection);
    }

    static std::string TempPath(const std::string& Name) {
        static const std::string Dir = [] {
            char Template[] = "/tmp/project1-e2e-XXXXXX";
            return std::string(mkdtemp(Template));
        }();
        return Dir + "/" + Name;
    }

    std::string Display;

private:
    pid_t FPid = -1;
    std::string FLog;
    ::Display* FConnection = nullptr;
};

} // namespace e2e

// kwindow-host: see HostApp.h and docs/host-scenario.md.
#include "HostApp.h"
#include "HostInit.h"

#include <cstdio>

// Options are handled in a fixed order and the first that applies ends the run: a parse error,
// help, version, then writing a game folder. Only a command line with none of these reaches
// RunHost, whose result becomes the exit code.
int main(int argc, char** argv)
{
    std::vector<std::string> args(argv + 1, argv + argc);
    FHostOptions options;
    std::string error;
    if (!options.Parse(args, error)) {
        std::fprintf(stderr, "kwindow-host: %s\n%s", error.c_str(), HostUsage);
        return HOST_BadCommandLine;
    }
    if (options.Help) {
        std::fputs(HostUsage, stdout);
        return HOST_Ok;
    }
    if (options.Version) {
        std::printf("%s\n", HostVersion);
        return HOST_Ok;
    }
    if (!options.InitDir.empty()) {
        const int code = InitGameFolder(options.InitDir, error);
        // InitGameFolder's own code is passed on as the exit code.
        if (code != HOST_Ok) {
            std::fprintf(stderr, "kwindow-host: %s\n", error.c_str());
            return code;
        }
        std::printf("kwindow-host: wrote a game folder to %s; run it with kwindow-host --game %s\n",
                    options.InitDir.c_str(), options.InitDir.c_str());
        return HOST_Ok;
    }
    return RunHost(options);
}

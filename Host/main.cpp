// kwindow-host [--game DIR] [--scenario FILE] [--out DIR] [--convert]
#include "HostApp.h"

#include <cstdio>

int main(int argc, char** argv)
{
    std::vector<std::string> args(argv + 1, argv + argc);
    FHostOptions options;
    std::string error;
    if (!options.Parse(args, error)) {
        std::fprintf(stderr, "kwindow-host: %s\nusage: kwindow-host [--game DIR] [--scenario FILE] [--out DIR] [--convert]\n",
                     error.c_str());
        return HOST_BadCommandLine;
    }
    return RunHost(options);
}

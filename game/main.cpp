// tracetint: the game's executable. Parses the command line and starts the app shell.
#include <CLI/CLI.hpp>

#include <cstdio>

int main(int argc, char** argv) {
    CLI::App cli{"Trace & Tint"};
    bool headless = false;
    int frames = 0;
    cli.add_flag("--headless", headless, "Run without a window");
    cli.add_option("--frames", frames, "Quit after N frames");
    CLI11_PARSE(cli, argc, argv);
    std::puts("Trace & Tint");
    return 0;
}

/*
 * Passes the arguments after the program name to the parser, then the host; a bad command line
 * exits with 2.
 */
#include "app/Host.h"

#include <iostream>

int main(int argc, char** argv)
{
    const std::vector<std::string> args(argv + 1, argv + argc);
    std::string error;
    const auto options = App::ParseArguments(args, error);
    if (!options) {
        std::cerr << "qvsquad: " << error << "\n\n" << App::Usage();
        return 2;
    }
    if (options->help) {
        std::cout << App::Usage();
        return 0;
    }
    return App::RunHost(*options);
}
